#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void Button::bind(Behaviour* target, std::string operation, OpArg argument) {
    target_ = target ? Ref<Behaviour>(target) : Ref<Behaviour>();
    operation_ = std::move(operation);
    argument_ = std::move(argument);
}

bool Button::click() {
    if (!clickable()) return false;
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

}  // namespace engine
