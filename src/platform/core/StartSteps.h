#pragma once

#include <deque>
#include <functional>

namespace engine {

// The start of a run as a row of steps, each a few milliseconds of work, in the order they
// were added. The desktop runs them back to back (runAll); a page runs one a task
// (runInBrowser), so that no task of its start keeps the page from answering or drawing.
class StartSteps {
public:
    // A step that cannot fail.
    void add(std::function<void()> step);
    // A step that may fail: false ends the start, and the steps after it never run.
    void addCheck(std::function<bool()> step);

    // Runs the next step; false when none was left or it failed (the rest are dropped).
    bool runNext();
    // Runs the rest; false when a step failed.
    bool runAll();
    bool done() const { return steps_.empty(); }
    bool failed() const { return failed_; }

private:
    std::deque<std::function<bool()>> steps_;
    bool failed_ = false;
};

}  // namespace engine
