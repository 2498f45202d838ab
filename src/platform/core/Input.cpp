#include "platform/core/Input.h"

#include <cmath>
#include <map>

namespace engine {

namespace {
struct InputState {
    float h = 0, v = 0;
    std::set<std::string> down;
    std::set<std::string> pressed;
    std::map<std::string, std::uint64_t> pressNumbers;
    std::uint64_t presses = 0;
    std::uint64_t touches = 0;
};
InputState& state() {
    static InputState s;
    return s;
}
}  // namespace

namespace {
// A broken reading (NaN from a faulty pad or script) is a stick at rest, not a stick that
// carries NaN into the ship's position.
float axis(float value) { return std::isnan(value) ? 0.0f : clampf(value, -1, 1); }
}  // namespace

void Input::setStick(float horizontal, float vertical) {
    state().h = axis(horizontal);
    state().v = axis(vertical);
}
float Input::stickHorizontal() { return state().h; }
float Input::stickVertical() { return state().v; }

void Input::setKey(const std::string& key, bool down) {
    InputState& s = state();
    if (down) {
        if (s.down.insert(key).second) {
            s.pressed.insert(key);
            s.pressNumbers[key] = ++s.presses;
        }
    } else {
        s.down.erase(key);
        // A quick tap can go down and up between two frames: its number stays until the frame
        // that saw it pressed is over, so that a panel still takes it as a fresh press.
        if (!s.pressed.count(key)) s.pressNumbers.erase(key);
    }
}

bool Input::keyDown(const std::string& key) { return state().down.count(key) > 0; }
bool Input::keyPressed(const std::string& key) { return state().pressed.count(key) > 0; }
const std::set<std::string>& Input::keysDown() { return state().down; }
const std::set<std::string>& Input::keysPressed() { return state().pressed; }
std::uint64_t Input::pressNumber(const std::string& key) {
    auto it = state().pressNumbers.find(key);
    return it == state().pressNumbers.end() ? 0 : it->second;
}
std::uint64_t Input::pressCount() { return state().presses; }
std::uint64_t Input::notePress() { return ++state().presses; }
void Input::noteTouch() { ++state().touches; }
std::uint64_t Input::touchCount() { return state().touches; }
void Input::beginFrame() {
    InputState& s = state();
    for (const std::string& key : s.pressed)
        if (!s.down.count(key)) s.pressNumbers.erase(key);
    s.pressed.clear();
}
void Input::reset() { state() = InputState{}; }

}  // namespace engine
