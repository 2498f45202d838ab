#pragma once

#include <string>

#include "platform/core/Behaviour.h"

// Opens the save store when its scene starts and writes it when the app quits.
class SaveSystemSetup : public engine::Behaviour {
public:
    std::string fileName = "Profile.dat";
    bool dontDestroyOnLoad = false;

    void onCreate() override;
    void onAppQuit() override;
};
