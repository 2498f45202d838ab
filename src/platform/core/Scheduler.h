#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/CallKey.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {

class Behaviour;
struct Clock;

// Runs the timed sequences and the delayed calls of every behaviour.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceId start(Behaviour& owner, Sequence sequence);
    void stop(SequenceId id);
    void stopAll(const Behaviour& owner);
    int runningFor(const Behaviour& owner) const;
    int runningTotal() const;

    // A delayed call of `key`: `run` when it has one, else the owner's operation of that name.
    // A negative rate calls once.
    void callLater(Behaviour& owner, CallKey key, std::function<void()> run, float delay, float rate);
    void cancelCall(const Behaviour& owner, const CallKey& key);
    void cancelCalls(const Behaviour& owner);
    bool isCalling(const Behaviour& owner, const CallKey& key) const;
    bool isCallingAny(const Behaviour& owner) const;

    // Resumes the sequences and runs the calls that are due this frame.
    void runDue();
    // Drops everything of a behaviour that is going away.
    void forget(const Behaviour& owner);
    void clear();

private:
    struct Running {
        SequenceId id = 0;
        const Behaviour* owner = nullptr;
        std::shared_ptr<LifeToken> life;
        Sequence::Handle handle;
        bool busy = false;
        bool stopped = false;
    };
    struct Call {
        Behaviour* owner = nullptr;
        std::shared_ptr<LifeToken> life;
        CallKey key{std::string()};
        std::function<void()> run;
        double due = 0;
        float rate = -1;
        long long askedInFrame = 0;
        bool cancelled = false;
    };

    // What one behaviour has here, in the order it was asked for, so that a behaviour that
    // goes (a bomb clears thousands at once) drops its own entries without a look at anyone else's.
    struct Owned {
        std::vector<Running*> running;
        std::vector<Call*> calls;
    };

    bool isDue(const SequenceWait& wait) const;
    void resume(Running& r);
    void finish(Running& r);
    void compact();
    const Owned* ownedBy(const Behaviour& owner) const;
    static bool ended(const Running& r);
    static bool ended(const Call& c);
    template <class Entry>
    void compactEntries(std::vector<std::unique_ptr<Entry>>& all, std::vector<Entry*> Owned::*list);

    const Clock& clock_;
    std::vector<std::unique_ptr<Running>> running_;
    std::vector<std::unique_ptr<Call>> calls_;
    std::unordered_map<const Behaviour*, Owned> owned_;
    SequenceId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
