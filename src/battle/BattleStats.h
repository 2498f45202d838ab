#pragma once

#include <cstdint>

// What happened in the current battle, for the runner's report and the autopilot's figures.
// The behaviours keep their own state; these counters only watch.
struct BattleStats {
    static inline std::int32_t shotsFired = 0;
    static inline std::int32_t hitsTaken = 0;
    static inline std::int32_t deaths = 0;
    static inline std::int32_t batteriesUsed = 0;

    static void reset() { shotsFired = hitsTaken = deaths = batteriesUsed = 0; }
};

// Adds the "battle" section to the runner's report.
void registerBattleReport();
