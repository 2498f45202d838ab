#pragma once

#include <string>

// The game's accounts outside itself: its id at the advertising service and its store page.
struct ServiceSettings {
    std::string androidGameId = "5304721";
    std::string storeLink = "https://play.google.com/store/apps/details?id=com.featherstorm.game";
    bool adTestMode = true;
};

// The settings in force (the defaults above unless the app changed them at start-up).
ServiceSettings& serviceSettings();
