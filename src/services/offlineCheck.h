#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

// Shows the alert the battle left for the menu (no internet, internet trouble, progress saved)
// for 10 seconds, one alert per creation.
class offlineCheck : public engine::Behaviour {
public:
    // Set on the scene object: the three pop-ups.
    engine::Ref<engine::GameObject> youAreOffline;
    engine::Ref<engine::GameObject> internetIssue;
    engine::Ref<engine::GameObject> saveData;

    void onCreate() override;

private:
    void desableOfflineAlert();
    void desableIneterNetIssueAlert();
    void saveDataAlert();
};
