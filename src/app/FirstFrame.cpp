#include "app/FirstFrame.h"

#include <chrono>
#include <cstdio>

#include "platform/core/World.h"

namespace {
// Taken as the program's globals are set up, before main() begins.
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

void tellFirstFrame(engine::World& world) {
    world.addDrawHook([told = false]() mutable {
        if (told) return;
        told = true;
        const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - kProcessStart;
        std::printf("first frame after %.1f ms\n", since.count());
        std::fflush(stdout);
    });
}
