#include "platform/core/Threads.h"

#include <system_error>

namespace engine {

bool canStartThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

bool startThread(std::thread& thread, std::function<void()> work) {
    if (!canStartThreads()) return false;
    try {
        thread = std::thread(std::move(work));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

unsigned coreCount() {
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

}  // namespace engine
