#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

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
class Sequence {
public:
    struct promise_type {
        SequenceWait wait;
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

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
// Waits this many seconds of real time, whatever the time scale.
inline SequenceAwaiter waitRealSeconds(float seconds) { return {SequenceWait::Kind::Real, seconds, {}}; }
// Waits until the next frame.
inline SequenceAwaiter nextFrame() { return {SequenceWait::Kind::Frame, 0, {}}; }
// Checks the condition once per frame and goes on when it holds.
inline SequenceAwaiter waitUntil(std::function<bool()> condition) {
    return {SequenceWait::Kind::Until, 0, std::move(condition)};
}

}  // namespace engine
