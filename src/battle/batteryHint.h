#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class ButtonRow;
class Image;
class Text;
}  // namespace engine

// On the game-over panel: with no battery left the battery button looks spent and its hint
// says where batteries come from, so that a tap on it that does nothing is no surprise.
class batteryHint : public engine::Behaviour {
public:
    engine::Ref<engine::Image> batteryButtonImage;
    engine::Ref<engine::Text> hint;
    engine::Color readyColor{1, 1, 1, 1}, spentColor{1, 1, 1, 1};
    std::string readyText, spentText;
    // With none left, the keys' focus starts on starting again instead.
    engine::Ref<engine::ButtonRow> choices;
    engine::Ref<engine::Button> startAgain;

    void onEnable() override;
};
