#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one seeded random source.
class Random {
public:
    static void seed(std::uint32_t s);
    static std::uint32_t currentSeed();
    // Whole number between two bounds: the first included, the second excluded, from either
    // side (9 and 7 give 8 or 9); equal bounds give that value.
    static int range(int first, int second);
    // Uniform between two bounds, both included.
    static float range(float first, float second);
    // Uniform in 0..1, both ends included.
    static float value();

private:
    static std::mt19937& engine();
};

}  // namespace engine
