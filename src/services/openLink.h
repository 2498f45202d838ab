#pragma once

#include "platform/core/Behaviour.h"

// The menu's "rate us" button: opens the game's page in the app store.
class openLink : public engine::Behaviour {
public:
    void onCreate() override;
    void openPlayStoreLink();
};
