#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "wiring/Names.h"

// The menu's "rate us" button: opens the game's page in the app store.
class openLink : public engine::Behaviour {
public:
    std::string storeLink;   // the page to open, given by the scene that places the button

    explicit openLink(std::string link) : storeLink(std::move(link)) {
        expose(ops::openPlayStoreLink, [this] { openPlayStoreLink(); });
    }

    void openPlayStoreLink();
};
