#include "platform/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
    if (parent) {
        failure = std::current_exception();  // the awaiting sequence fails with it
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("timed sequence ended by an exception: ") + e.what());
    } catch (...) {
        Log::error("timed sequence ended by an exception");
    }
}

void SequenceAwaiter::await_suspend(Sequence::Handle h) const {
    const Clock& clock = *h.promise().clock;
    SequenceWait& w = h.promise().wait;
    w.kind = kind;
    w.suspendedInFrame = clock.frameCount;
    w.predicate = predicate;
    switch (kind) {
        case SequenceWait::Kind::Scaled: w.until = clock.time + amount; break;
        case SequenceWait::Kind::Real: w.until = clock.playRealtime + amount; break;
        default: w.until = 0; break;
    }
}

Scheduler::~Scheduler() { clear(); }

SequenceId Scheduler::start(Behaviour& owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return 0;
    if (!owner.gameObject().activeInHierarchy() || owner.destroyed()) {
        // An inactive object runs no sequences.
        h.destroy();
        return 0;
    }
    auto r = std::make_unique<Running>();
    r->id = nextId_++;
    r->owner = &owner;
    r->life = owner.lifeToken();
    r->handle = h;
    h.promise().clock = &clock_;
    Running& ref = *r;
    owned_[&owner].running.push_back(&ref);
    running_.push_back(std::move(r));
    SequenceId id = ref.id;
    resume(ref);
    return id;
}

void Scheduler::resume(Running& r) {
    r.busy = true;
    ++depth_;
    Sequence::innermost(r.handle).resume();
    --depth_;
    r.busy = false;
    if (r.stopped || r.handle.done()) finish(r);
}

void Scheduler::finish(Running& r) {
    r.stopped = true;
    if (r.busy) return;  // a sequence that stops itself ends when it next suspends
    if (r.handle) {
        r.handle.destroy();
        r.handle = {};
    }
}

void Scheduler::stop(SequenceId id) {
    for (auto& r : running_)
        if (r->id == id && !r->stopped) finish(*r);
}

const Scheduler::Owned* Scheduler::ownedBy(const Behaviour& owner) const {
    auto it = owned_.find(&owner);
    return it == owned_.end() ? nullptr : &it->second;
}

void Scheduler::stopAll(const Behaviour& owner) {
    const Owned* mine = ownedBy(owner);
    if (!mine) return;
    // By place, not by iterator: a sequence's end may start another of the same owner.
    for (size_t i = 0; i < mine->running.size(); ++i) {
        Running& r = *mine->running[i];
        if (!r.stopped) finish(r);
    }
}

int Scheduler::runningFor(const Behaviour& owner) const {
    const Owned* mine = ownedBy(owner);
    if (!mine) return 0;
    int n = 0;
    for (const Running* r : mine->running)
        if (!r->stopped) ++n;
    return n;
}

int Scheduler::runningTotal() const {
    int n = 0;
    for (const auto& r : running_)
        if (!r->stopped) ++n;
    return n;
}

bool Scheduler::isDue(const SequenceWait& w) const {
    if (clock_.frameCount <= w.suspendedInFrame) return false;
    switch (w.kind) {
        case SequenceWait::Kind::Frame: return true;
        case SequenceWait::Kind::Scaled: return clock_.time >= w.until;
        case SequenceWait::Kind::Real: return clock_.playRealtime >= w.until;
        case SequenceWait::Kind::Until: return !w.predicate || w.predicate();
    }
    return true;
}

void Scheduler::callLater(Behaviour& owner, CallKey key, std::function<void()> run, float delay, float rate) {
    auto c = std::make_unique<Call>();
    c->owner = &owner;
    c->life = owner.lifeToken();
    c->key = std::move(key);
    c->run = std::move(run);
    c->due = clock_.time + delay;
    c->rate = rate;
    c->askedInFrame = clock_.frameCount;
    owned_[&owner].calls.push_back(c.get());
    calls_.push_back(std::move(c));
}

void Scheduler::cancelCall(const Behaviour& owner, const CallKey& key) {
    if (const Owned* mine = ownedBy(owner))
        for (Call* c : mine->calls)
            if (c->key == key) c->cancelled = true;
}

void Scheduler::cancelCalls(const Behaviour& owner) {
    if (const Owned* mine = ownedBy(owner))
        for (Call* c : mine->calls) c->cancelled = true;
}

bool Scheduler::isCalling(const Behaviour& owner, const CallKey& key) const {
    if (const Owned* mine = ownedBy(owner))
        for (const Call* c : mine->calls)
            if (!c->cancelled && c->life->alive && c->key == key) return true;
    return false;
}

bool Scheduler::isCallingAny(const Behaviour& owner) const {
    if (const Owned* mine = ownedBy(owner))
        for (const Call* c : mine->calls)
            if (!c->cancelled && c->life->alive) return true;
    return false;
}

void Scheduler::runDue() {
    const size_t sequences = running_.size();
    for (size_t i = 0; i < sequences; ++i) {
        Running& r = *running_[i];
        if (r.stopped) continue;
        if (!r.life->alive) {
            finish(r);
            continue;
        }
        if (isDue(Sequence::innermost(r.handle).promise().wait)) resume(r);
    }
    const size_t calls = calls_.size();
    for (size_t i = 0; i < calls; ++i) {
        Call& c = *calls_[i];
        if (c.cancelled) continue;
        if (!c.life->alive) {
            c.cancelled = true;
            continue;
        }
        if (clock_.frameCount <= c.askedInFrame || clock_.time < c.due) continue;
        if (c.rate >= 0) {
            c.due += c.rate;
            c.askedInFrame = clock_.frameCount;
        } else {
            c.cancelled = true;
        }
        // The call may cancel itself and be compacted later: run copies of what it holds.
        if (c.run) {
            std::function<void()> run = c.run;
            run();
            continue;
        }
        Behaviour* owner = c.owner;
        const std::string name = c.key.name();
        if (!owner->callOperation(name))
            Log::error("delayed call of an unknown operation \"" + name + "\"");
    }
    compact();
}

bool Scheduler::ended(const Running& r) { return r.stopped && !r.busy && !r.handle; }
bool Scheduler::ended(const Call& c) { return c.cancelled; }

void Scheduler::compact() {
    if (depth_ > 0) return;
    compactEntries(running_, &Owned::running);
    compactEntries(calls_, &Owned::calls);
}

// Ended entries leave their owners' lists, then the list of all, in one pass each.
template <class Entry>
void Scheduler::compactEntries(std::vector<std::unique_ptr<Entry>>& all, std::vector<Entry*> Owned::*list) {
    std::vector<const Behaviour*> owners;
    for (const auto& e : all)
        if (ended(*e) && (owners.empty() || owners.back() != e->owner)) owners.push_back(e->owner);
    if (owners.empty()) return;
    for (const Behaviour* owner : owners) {
        auto it = owned_.find(owner);
        if (it == owned_.end()) continue;
        std::erase_if(it->second.*list, [](const Entry* e) { return ended(*e); });
        if (it->second.running.empty() && it->second.calls.empty()) owned_.erase(it);
    }
    std::erase_if(all, [](const auto& e) { return ended(*e); });
}

void Scheduler::forget(const Behaviour& owner) {
    stopAll(owner);
    cancelCalls(owner);
}

void Scheduler::clear() {
    for (auto& r : running_) {
        r->busy = false;
        finish(*r);
    }
    running_.clear();
    calls_.clear();
    owned_.clear();
}

}  // namespace engine
