#pragma once

#include <cstdint>
#include <map>

#include "platform/core/Ref.h"
#include "platform/render/Vec2.h"

namespace engine {

class World;
class Button;
class Joystick;
class Slider;
class GameObject;

// Routes fingers and the mouse to the UI: a press on a button holds it down and a release
// on the same button clicks it; a press in the joystick's area drags the stick; a press on a
// slider drags its value. The topmost element under the finger takes the press, and a panel's
// picture shields what lies under it. Points are given in view coordinates (0..1 across the
// view from its bottom-left corner), so the same calls serve every backend and the tests.
// A button takes only presses (a tap, a click, its key) that begin after it is fully shown:
// nothing held from before it came, or made while its panel still pops in, presses it.
class UiInput {
public:
    explicit UiInput(World& world) : world_(world) {}

    void pointerDown(int pointer, Vec2 viewPoint);
    void pointerMove(int pointer, Vec2 viewPoint);
    void pointerUp(int pointer, Vec2 viewPoint);
    // Lets go of everything (the window lost focus).
    void releaseAll();

    // The button a press at this point would reach (the topmost element there), if any.
    Button* buttonAt(Vec2 viewPoint) const;

    // Notes which buttons are fully shown, clicks every one whose shortcut key was pressed
    // afresh this frame, and moves the joysticks' knobs to their axes. Called once a frame
    // after the input is read.
    void endOfInput();

    // Whether the button has been fully shown since before the press with this number began.
    bool takesPress(const Button& b, std::uint64_t press) const;

private:
    struct Hit {
        GameObject* object = nullptr;
        Vec2 canvasPoint;
    };
    struct Grab {
        Ref<Button> button;
        Ref<Joystick> joystick;
        Ref<Slider> slider;
        Vec2 canvasScale{1, 1};  // view point to canvas point
    };
    Hit topmostAt(Vec2 viewPoint) const;
    void noteShownButtons();
    bool freshShortcut(const Button& b) const;

    World& world_;
    std::map<int, Grab> grabs_;
    // The buttons fully shown at the last look, and the press count when each came.
    struct Shown {
        Ref<Button> button;
        std::uint64_t since = 0;
    };
    std::map<const Button*, Shown> shown_;
};

}  // namespace engine
