#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"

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

    // A key that clicks this button too ("space" for fire, say); empty for none.
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string key) { shortcut_ = std::move(key); }

    const std::string& operation() const { return operation_; }
    const OpArg& argument() const { return argument_; }
    Behaviour* target() const { return target_.get(); }

    bool clickable() const { return interactable_ && isActiveAndEnabled(); }
    // Clicks the button as a person would; false (and nothing happens) when it cannot be clicked.
    bool click();

private:
    Ref<Behaviour> target_;
    std::string operation_;
    OpArg argument_;
    std::vector<std::function<void()>> listeners_;
    std::string shortcut_;
    bool interactable_ = true;
};

}  // namespace engine
