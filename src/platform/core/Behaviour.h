#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/core/CallKey.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace engine {

class Collider;

// The argument a UI control or a script passes to a named operation.
using OpArg = std::variant<std::monostate, int, float, bool, std::string>;

// Game logic attached to an object. The engine calls the handlers below; everything else
// is the game's own operations, some of them exposed by name for buttons and delayed calls.
class Behaviour : public Component {
public:
    Behaviour() { behaviour_ = this; }

    // Engine calls, in the order an object lives through them.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // A behaviour without its own per-frame or physics-step handler lands in these; they note
    // it, so the frame loop does not ask it again (most objects have one of the two at most).
    // An override must not call them.
    virtual void onFrame() { wantsFrame_ = false; }
    virtual void onPhysicsStep() { wantsPhysicsStep_ = false; }
    virtual void onTriggerBegin(Collider& /*other*/) {}
    virtual void onDisable() {}
    virtual void onAppQuit() {}

    // Timed sequences. A started sequence runs at once up to its first wait.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();
    int runningSequences() const;

    // Named operations: buttons, sliders and delayed calls reach the behaviour through them.
    using Operation = std::function<void(const OpArg&)>;
    void expose(const std::string& name, Operation op);
    void expose(const std::string& name, std::function<void()> op);
    bool hasOperation(const std::string& name) const;
    // Calls an exposed operation now; false when the behaviour has none of that name.
    bool callOperation(const std::string& name, const OpArg& arg = {});

    // Delayed calls in scaled seconds of an exposed operation, by name (as a scene binds it),
    // cancelled by name or all at once. isCalling("") asks for any delayed call at all.
    void callLater(const std::string& name, float delay);
    void callRepeating(const std::string& name, float delay, float rate);
    void cancelCall(const std::string& name);
    void cancelCalls();
    bool isCalling(const std::string& name) const;

    // The same with one of the behaviour's own member functions, which the compiler checks:
    // callLater(&E3::wiaitFornextFire, 0.2f), cancelled by the same function.
    template <class B>
    void callLater(void (B::*method)(), float delay) { callMember(method, delay, -1); }
    template <class B>
    void callRepeating(void (B::*method)(), float delay, float rate) { callMember(method, delay, rate < 0 ? 0 : rate); }
    template <class B>
    void cancelCall(void (B::*method)()) { cancelCallKey(CallKey(method)); }
    template <class B>
    bool isCalling(void (B::*method)()) const { return isCallingKey(CallKey(method)); }

    bool started() const { return started_; }

    // While the game is paused only behaviours that run while paused get their per-frame call.
    bool runsWhilePaused() const { return runsWhilePaused_; }
    void setRunsWhilePaused(bool on) { runsWhilePaused_ = on; }

private:
    friend class World;
    template <class B>
    void callMember(void (B::*method)(), float delay, float rate) {
        static_assert(std::is_base_of_v<Behaviour, B>, "a delayed call runs a member function of a behaviour");
        B* self = dynamic_cast<B*>(this);
        if (!self) {
            noteForeignMethod();
            return;
        }
        scheduleCall(CallKey(method), [self, method] { (self->*method)(); }, delay, rate);
    }
    void scheduleCall(CallKey key, std::function<void()> run, float delay, float rate);
    void cancelCallKey(const CallKey& key);
    bool isCallingKey(const CallKey& key) const;
    void noteForeignMethod() const;
    // In a recorded world, notes whether the operation a delayed call names exists.
    void noteDelayedCall(const std::string& name) const;

    std::map<std::string, Operation> operations_;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool queuedForStart_ = false;
    bool wantsFrame_ = true;
    bool wantsPhysicsStep_ = true;
    bool runsWhilePaused_ = false;
};

}  // namespace engine
