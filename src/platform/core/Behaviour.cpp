#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Wiring.h"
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
    noteDelayedCall(name);
    scheduleCall(CallKey(name), {}, delay, -1);
}

void Behaviour::callRepeating(const std::string& name, float delay, float rate) {
    noteDelayedCall(name);
    scheduleCall(CallKey(name), {}, delay, rate < 0 ? 0 : rate);
}

void Behaviour::cancelCall(const std::string& name) { cancelCallKey(CallKey(name)); }
void Behaviour::cancelCalls() { world().scheduler().cancelCalls(*this); }

bool Behaviour::isCalling(const std::string& name) const {
    return name.empty() ? world().scheduler().isCallingAny(*this) : isCallingKey(CallKey(name));
}

void Behaviour::scheduleCall(CallKey key, std::function<void()> run, float delay, float rate) {
    world().scheduler().callLater(*this, std::move(key), std::move(run), delay, rate);
}

void Behaviour::cancelCallKey(const CallKey& key) { world().scheduler().cancelCall(*this, key); }
bool Behaviour::isCallingKey(const CallKey& key) const { return world().scheduler().isCalling(*this, key); }

void Behaviour::noteForeignMethod() const {
    Log::error("a delayed call on \"" + gameObject().name() + "\" names a member function of another kind of behaviour");
}

void Behaviour::noteDelayedCall(const std::string& name) const {
    if (WiringLog* log = world().wiringLog())
        log->noteRequest(WiringLog::Kind::DelayedCall, name, gameObject().name(), hasOperation(name));
}

}  // namespace engine
