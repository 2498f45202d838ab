#include "platform/ui/ButtonRow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"

namespace engine {

namespace {
constexpr float kFocusScale = 1.15f;
}  // namespace

void ButtonRow::add(Button& b) { buttons_.emplace_back(&b); }

void ButtonRow::setKeys(Keys left, Keys right, Keys press) {
    left_ = std::move(left);
    right_ = std::move(right);
    press_ = std::move(press);
}

Button* ButtonRow::focused() const {
    if (focus_ < 0 || focus_ >= static_cast<int>(buttons_.size())) return nullptr;
    Button* b = buttons_[static_cast<size_t>(focus_)].get();
    return b && b->clickable() ? b : nullptr;
}

void ButtonRow::focusOn(const Button& b) {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].get() == &b && b.clickable()) {
            focus_ = static_cast<int>(i);
            show();
        }
}

void ButtonRow::onEnable() {
    focus_ = start_ - 1;
    move(1);
}

void ButtonRow::onDisable() { fresh_.reset(); }

bool ButtonRow::pressed(const Keys& keys) const {
    for (const std::string& key : keys)
        if (Input::keyPressed(key) && fresh_.takes(Input::pressNumber(key))) return true;
    return false;
}

void ButtonRow::onFrame() {
    fresh_.update(fullyShown(gameObject()));
    if (!focused()) move(1);  // the focused one was hidden or switched off
    if (pressed(left_)) move(-1);
    if (pressed(right_)) move(1);
    if (pressed(press_))
        if (Button* b = focused()) b->click();
    show();
}

// On to the next button that can be clicked, in the step's direction, wrapping round.
void ButtonRow::move(int step) {
    const int n = static_cast<int>(buttons_.size());
    for (int k = 1; k <= n; ++k) {
        const int i = ((focus_ + step * k) % n + n) % n;
        const Button* b = buttons_[static_cast<size_t>(i)].get();
        if (b && b->clickable()) {
            focus_ = i;
            show();
            return;
        }
    }
}

void ButtonRow::show() {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (Button* b = buttons_[i].get()) {
            const float s = static_cast<int>(i) == focus_ ? kFocusScale : 1.0f;
            b->transform().setLocalScale({s, s, 1});
        }
}

}  // namespace engine
