/*
 * Picks at most one raised gameManager flag at creation, shows its pop-up and schedules the method
 * that hides it again. That delayed call also lowers the flag, so an object created before then
 * still finds it raised.
 */
#include "services/offlineCheck.h"

#include "platform/core/GameObject.h"
#include "state/gameManager.h"

namespace {
constexpr float kAlertSeconds = 10;

void show(const engine::Ref<engine::GameObject>& popUp, bool on) {
    // A pop-up the scene left unset is skipped, and the alert's flag is still lowered on time.
    if (popUp) popUp->setActive(on);
}
}  // namespace

void offlineCheck::onCreate() {
    // The first raised flag wins; another one waits for the next creation.
    if (gameManager::giveOfflineAlert) {
        show(youAreOffline, true);
        callLater(&offlineCheck::desableOfflineAlert, kAlertSeconds);
    } else if (gameManager::giveInternetIssueAlert) {
        show(internetIssue, true);
        callLater(&offlineCheck::desableIneterNetIssueAlert, kAlertSeconds);
    } else if (gameManager::giveSaveDataAlert) {
        show(youAreOffline, false);
        show(internetIssue, false);
        show(saveData, true);
        callLater(&offlineCheck::saveDataAlert, kAlertSeconds);
    }
}

void offlineCheck::desableOfflineAlert() {
    show(youAreOffline, false);
    gameManager::giveOfflineAlert = false;
}

void offlineCheck::desableIneterNetIssueAlert() {
    show(internetIssue, false);
    gameManager::giveInternetIssueAlert = false;
}

void offlineCheck::saveDataAlert() {
    show(saveData, false);
    gameManager::giveSaveDataAlert = false;
}
