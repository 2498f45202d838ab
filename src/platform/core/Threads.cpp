#include "platform/core/Threads.h"

#include <cerrno>
#include <system_error>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {

bool canStartThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

namespace {
// Linux gives each thread a niceness of its own; elsewhere the thread keeps its priority.
void yieldToTheFrameLoop() {
#if defined(__linux__)
    constexpr int kLessNice = 10;
    const pid_t self = gettid();
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, static_cast<id_t>(self));
    if (errno == 0) setpriority(PRIO_PROCESS, static_cast<id_t>(self), now + kLessNice);
#endif
}
}  // namespace

bool startThread(std::thread& thread, std::function<void()> work) {
    if (!canStartThreads()) return false;
    try {
        thread = std::thread([work = std::move(work)] {
            yieldToTheFrameLoop();
            work();
        });
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// On Linux the cores this process may run on (a container or taskset may allow fewer than
// the machine has).
unsigned coreCount() {
#if defined(__linux__)
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
#endif
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

}  // namespace engine
