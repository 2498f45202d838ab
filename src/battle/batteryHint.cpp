/*
 * Matches the battery button, its hint and the keys' focus to the battery count whenever the
 * object is enabled; a count that changes while it is shown is not picked up.
 */
#include "battle/batteryHint.h"

#include "platform/ui/Button.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/gameManager.h"

void batteryHint::onEnable() {
    const bool spent = gameManager::currentNoOfBattery <= 0;
    if (batteryButtonImage) batteryButtonImage->setColor(spent ? spentColor : readyColor);
    if (hint) hint->setText(spent ? spentText : readyText);
    if (spent && choices && startAgain) choices->focusOn(*startAgain);
}
