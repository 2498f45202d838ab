#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

// Shows the average frame rate over the whole run: frames so far over scaled seconds so far.
class FPSDisplay : public engine::Behaviour {
public:
    int avgFrameRate = 0;
    engine::Text* display_Text = nullptr;   // set on the scene object

    void onFrame() override;
};
