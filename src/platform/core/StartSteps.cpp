#include "platform/core/StartSteps.h"

#include <utility>

namespace engine {

void StartSteps::add(std::function<void()> step) {
    steps_.push_back([step = std::move(step)] {
        step();
        return true;
    });
}

void StartSteps::addCheck(std::function<bool()> step) { steps_.push_back(std::move(step)); }

bool StartSteps::runNext() {
    if (steps_.empty()) return false;
    // Taken off first: a step may add steps of its own behind the rest.
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    if (step()) return true;
    failed_ = true;
    steps_.clear();
    return false;
}

bool StartSteps::runAll() {
    while (runNext()) {
    }
    return !failed_;
}

}  // namespace engine
