#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

SequenceId Behaviour::startSequence(Sequence sequence) {
    return world().scheduler().start(*this, std::move(sequence));
}

void Behaviour::stopSequence(SequenceId id) { world().scheduler().stop(id); }
void Behaviour::stopAllSequences() { world().scheduler().stopAll(*this); }
int Behaviour::runningSequences() const { return world().scheduler().runningFor(*this); }

void Behaviour::expose(const std::string& name, Operation op) { operations_[name] = std::move(op); }

void Behaviour::expose(const std::string& name, std::function<void()> op) {
    operations_[name] = [op = std::move(op)](const OpArg&) { op(); };
}

bool Behaviour::hasOperation(const std::string& name) const { return operations_.count(name) > 0; }

bool Behaviour::callOperation(const std::string& name, const OpArg& arg) {
    auto it = operations_.find(name);
    if (it == operations_.end()) return false;
    Operation op = it->second;  // the operation may replace itself while it runs
    op(arg);
    return true;
}

void Behaviour::callLater(const std::string& name, float delay) {
    world().scheduler().callLater(*this, name, delay, -1);
}

void Behaviour::callRepeating(const std::string& name, float delay, float rate) {
    world().scheduler().callLater(*this, name, delay, rate < 0 ? 0 : rate);
}

void Behaviour::cancelCall(const std::string& name) { world().scheduler().cancelCall(*this, name); }
void Behaviour::cancelCalls() { world().scheduler().cancelCalls(*this); }
bool Behaviour::isCalling(const std::string& name) const { return world().scheduler().isCalling(*this, name); }

}  // namespace engine
