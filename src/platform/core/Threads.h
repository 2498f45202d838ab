#pragma once

#include <functional>
#include <thread>

namespace engine {

// Threads of the engine's own, for work that can run beside the frame loop (painting the
// sprites, making the music). Where no thread can be had (a browser build made without
// them, a machine out of threads) that work is done by the thread that needs it instead.
bool canStartThreads();

// Starts `work` on a new thread; false, with `thread` left empty, when none can be had. The
// thread runs at a lower priority than the one that started it, so that it takes the cores
// the frame loop (and the window system) leave free and never slows them down.
bool startThread(std::thread& thread, std::function<void()> work);

// How many threads the machine runs at once for this process (1 when it does not say).
unsigned coreCount();

}  // namespace engine
