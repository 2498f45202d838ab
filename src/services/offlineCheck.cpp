#include "services/offlineCheck.h"

#include "platform/core/GameObject.h"
#include "state/gameManager.h"

namespace {
constexpr float kAlertSeconds = 10;

void show(const engine::Ref<engine::GameObject>& popUp, bool on) {
    if (popUp) popUp->setActive(on);
}
}  // namespace

void offlineCheck::onCreate() {
    expose("desableOfflineAlert", [this] { desableOfflineAlert(); });
    expose("desableIneterNetIssueAlert", [this] { desableIneterNetIssueAlert(); });
    expose("saveDataAlert", [this] { saveDataAlert(); });

    // The first raised flag wins; another one waits for the next creation.
    if (gameManager::giveOfflineAlert) {
        show(youAreOffline, true);
        callLater("desableOfflineAlert", kAlertSeconds);
    } else if (gameManager::giveInternetIssueAlert) {
        show(internetIssue, true);
        callLater("desableIneterNetIssueAlert", kAlertSeconds);
    } else if (gameManager::giveSaveDataAlert) {
        show(youAreOffline, false);
        show(internetIssue, false);
        show(saveData, true);
        callLater("saveDataAlert", kAlertSeconds);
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
