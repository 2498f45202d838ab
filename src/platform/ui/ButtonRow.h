#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/FreshPress.h"

namespace engine {

class Button;

// A row of buttons that keys can walk: left and right move the focus between the buttons
// that can be clicked now, and the press keys click the one in focus (each of the three has
// a few keys: the keyboard's and a gamepad's). The focused button is
// shown a little larger. The focus starts on the first clickable button each time the row
// is shown, or from the button chosen to start on. The row takes only keys pressed after it
// is fully shown: an arrow or return held from before never moves or clicks it.
class ButtonRow : public Behaviour {
public:
    void add(Button& b);
    using Keys = std::vector<std::string>;
    void setKeys(Keys left, Keys right, Keys press);
    // The button in focus, or nullptr when none can be clicked.
    Button* focused() const;
    // Puts the focus on `b` if it belongs to the row and can be clicked.
    void focusOn(const Button& b);
    // The button the focus starts from each time the row is shown (a question's safe answer).
    void startOn(int index) { start_ = index; }

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    bool pressed(const Keys& keys) const;
    void move(int step);
    void show();

    std::vector<Ref<Button>> buttons_;
    Keys left_{"left"}, right_{"right"}, press_{"return", "space"};
    int focus_ = 0;
    int start_ = 0;
    FreshPress fresh_;
};

}  // namespace engine
