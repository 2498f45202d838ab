#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Four marker points along a line 2.5 units below the top of the view: the two off-screen
// spawn points right and left of it, then its left and right edges. Placed at creation from
// the camera's view, so every other battle behaviour finds them in place.
class positons : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> sponPosition;
    float x = 0;  // view width in world units
    float y = 0;  // view height in world units
    float rightX = 0, rightY = 0;

    void onCreate() override;
};
