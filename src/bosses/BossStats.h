#pragma once

#include <string>
#include <vector>

// What the run's report tells about the boss fights: the bosses beaten, with when.
struct BossStats {
    struct Defeat {
        std::string boss;
        long long frame;
        double seconds;  // game time since the start of the run
    };
    static inline std::vector<Defeat> defeated;
};

// Adds the report section "boss" (the boss alive, its hits, its attack, the bosses beaten).
void registerBossReport();
