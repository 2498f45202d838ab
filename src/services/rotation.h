#pragma once

#include "platform/core/Behaviour.h"

// Spins its object step by step while it is switched on (menu decorations).
class rotation : public engine::Behaviour {
public:
    // Set on the scene object: degrees added about each axis per step.
    float xRotation = 0;
    float yRotation = 0;
    float zRotation = 0;

    rotation();

    void onStart() override;
    void onDisable() override;

    void clickOn();
    void clickOff();
    void rotate();
};
