#pragma once

#include "platform/core/Coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Clock;
using SequenceId = std::uint64_t;

// What a suspended timed sequence waits for. It never resumes in the frame it suspended in.
struct SequenceWait {
    enum class Kind { Frame, Scaled, Real, Until };
    Kind kind = Kind::Frame;
    double until = 0;
    long long suspendedInFrame = 0;
    std::function<bool()> predicate;
};

// The return type of a timed sequence: a coroutine that waits with co_await on
// waitSeconds(s) (scaled time), waitRealSeconds(s) (real time), nextFrame() or waitUntil(pred).
//
// A sequence may also co_await another sequence: the inner one runs at once up to its first
// wait, the outer one goes on when the inner one has ended. The inner sequence belongs to the
// outer one, so whatever ends the outer sequence (a stop, or its object destroyed or switched
// off) ends the inner one too, and neither runs another step. A failure (an exception) inside
// the inner sequence goes on in the outer one at its co_await, as from a call, so that the
// outer sequence ends with it instead of running its remaining steps.
class Sequence {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // At its end an inner sequence hands control straight back to the sequence awaiting it.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        SequenceWait wait;
        Handle parent;  // the sequence awaiting this one, if any
        Handle child;   // the sequence this one awaits, if any
        // The clocks of the world that runs the sequence: its waits count in them, whichever
        // world is current when it suspends.
        const Clock* clock = nullptr;
        std::exception_ptr failure;  // an inner sequence's, handed to the one awaiting it
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    // Awaiting a sequence: keeps it alive inside the awaiting sequence until it has ended.
    struct Join {
        Handle inner;
        Join(Join&& o) noexcept : inner(std::exchange(o.inner, {})) {}
        explicit Join(Handle h) : inner(h) {}
        Join(const Join&) = delete;
        ~Join() {
            if (inner) inner.destroy();
        }
        bool await_ready() const noexcept { return !inner; }
        coro::coroutine_handle<> await_suspend(Handle outer) noexcept {
            inner.promise().parent = outer;
            inner.promise().clock = outer.promise().clock;
            outer.promise().child = inner;
            return inner;
        }
        void await_resume() const {
            if (inner && inner.promise().failure) std::rethrow_exception(inner.promise().failure);
        }
    };
    Join operator co_await() && { return Join(release()); }

    // The innermost sequence that `root` is waiting on (root itself when it awaits none).
    static Handle innermost(Handle root) {
        while (root && root.promise().child) root = root.promise().child;
        return root;
    }

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

inline coro::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle self) noexcept {
    Handle parent = self.promise().parent;
    if (!parent) return coro::noop_coroutine();
    parent.promise().child = {};
    return parent;
}

struct SequenceAwaiter {
    SequenceWait::Kind kind;
    double amount = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled time (stretched by slow motion).
inline SequenceAwaiter waitSeconds(float seconds) { return {SequenceWait::Kind::Scaled, seconds, {}}; }
// Waits this many seconds of real time, whatever the time scale; a pause does not count.
inline SequenceAwaiter waitRealSeconds(float seconds) { return {SequenceWait::Kind::Real, seconds, {}}; }
// Waits until the next frame.
inline SequenceAwaiter nextFrame() { return {SequenceWait::Kind::Frame, 0, {}}; }
// Checks the condition once per frame and goes on when it holds.
inline SequenceAwaiter waitUntil(std::function<bool()> condition) {
    return {SequenceWait::Kind::Until, 0, std::move(condition)};
}

}  // namespace engine
