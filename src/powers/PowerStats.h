#pragma once

#include <array>
#include <cstdint>

// What the powers did in the current battle, for the runner's report and the autopilot's
// figures. The behaviours keep their own state; these counters only watch.
struct PowerStats {
    static inline std::int32_t dropsCreated = 0;
    static inline std::int32_t dropsCaught = 0;
    static inline std::int32_t dropsLost = 0;
    static inline std::int32_t bombBursts = 0;  // thrown bombs that burst (not cancelled)
    // By power number: meteor shower, shield, bomb, laser.
    static inline std::array<std::int32_t, 4> used{};

    static void reset() {
        dropsCreated = dropsCaught = dropsLost = bombBursts = 0;
        used = {};
    }
};

// The powers' names by number, as the report and the log write them.
const char* powerName(int power);

// Adds the "powers" section to the runner's report.
void registerPowersReport();
