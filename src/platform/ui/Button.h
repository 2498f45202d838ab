#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Vec2.h"

namespace engine {

// A pressable control. A click runs its bound operation (an operation a behaviour exposed by
// name, with the argument set on the button) and then its listeners. Only an active,
// enabled and interactable button can be clicked.
class Button : public Component {
public:
    void bind(Behaviour* target, std::string operation, OpArg argument = {});
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    // A key that clicks this button too ("space" for fire, say); empty for none. A second
    // key may click it as well (a panel's main button takes return and space).
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string key) { shortcut_ = std::move(key); }
    const std::string& secondShortcut() const { return secondShortcut_; }
    void setShortcuts(std::string key, std::string second) {
        shortcut_ = std::move(key);
        secondShortcut_ = std::move(second);
    }
    bool shortcutPressed() const;

    const std::string& operation() const { return operation_; }
    const OpArg& argument() const { return argument_; }
    Behaviour* target() const { return target_.get(); }

    bool clickable() const { return interactable_ && isActiveAndEnabled(); }
    // Clicks the button as a person would; false (and nothing happens) when it cannot be clicked.
    bool click();
    // Told of every click before it runs, whoever makes it: a recording of the run listens.
    static void setClickObserver(std::function<void(const Button&)> observer);

    // A finger or the mouse is held down on the button (set by the pointer input).
    bool pressed() const { return pressed_; }
    void setPressed(bool on) { pressed_ = on; }
    // Whether a point of the canvas lies on the button (its object's rectangle).
    bool hitTest(Vec2 canvasPoint) const;

    // The tint laid over the button's picture: normal, held down, not clickable.
    void setTints(Color normal, Color pressed, Color disabled);
    Color tint() const;

private:
    Ref<Behaviour> target_;
    std::string operation_;
    OpArg argument_;
    std::vector<std::function<void()>> listeners_;
    std::string shortcut_, secondShortcut_;
    bool interactable_ = true;
    bool pressed_ = false;
    Color normalTint_ = Color::white();
    Color pressedTint_{0.72f, 0.72f, 0.72f, 1};
    Color disabledTint_{0.6f, 0.6f, 0.6f, 0.55f};
};

}  // namespace engine
