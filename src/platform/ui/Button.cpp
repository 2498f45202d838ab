#include "platform/ui/Button.h"

#include "platform/core/Input.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Button::bind(Behaviour* target, std::string operation, OpArg argument) {
    target_ = target ? Ref<Behaviour>(target) : Ref<Behaviour>();
    operation_ = std::move(operation);
    argument_ = std::move(argument);
}

namespace {
std::function<void(const Button&)>& clickObserver() {
    static std::function<void(const Button&)> observer;
    return observer;
}
}  // namespace

void Button::setClickObserver(std::function<void(const Button&)> observer) { clickObserver() = std::move(observer); }

bool Button::shortcutPressed() const {
    return (!shortcut_.empty() && Input::keyPressed(shortcut_)) ||
           (!secondShortcut_.empty() && Input::keyPressed(secondShortcut_));
}

bool Button::click() {
    if (!clickable()) return false;
    if (clickObserver()) clickObserver()(*this);
    if (!operation_.empty()) {
        if (!target_)
            Log::error("button \"" + gameObject().name() + "\" has lost its target");
        else if (!target_->callOperation(operation_, argument_))
            Log::error("button \"" + gameObject().name() + "\" calls an unknown operation \"" + operation_ + "\"");
    }
    auto listeners = listeners_;  // a listener may change the button's listeners
    for (auto& l : listeners) l();
    return true;
}

bool Button::hitTest(Vec2 p) const {
    auto* rt = getComponent<RectTransform>();
    return rt && rt->rect().contains(p);
}

void Button::setTints(Color normal, Color pressed, Color disabled) {
    normalTint_ = normal;
    pressedTint_ = pressed;
    disabledTint_ = disabled;
}

Color Button::tint() const {
    if (!interactable_) return disabledTint_;
    return pressed_ ? pressedTint_ : normalTint_;
}

}  // namespace engine
