#include "platform/core/Random.h"

namespace engine {

namespace {
std::uint32_t g_seed = 5489u;
}

std::mt19937& Random::engine() {
    static std::mt19937 e(g_seed);
    return e;
}

void Random::seed(std::uint32_t s) {
    g_seed = s;
    engine().seed(s);
}

std::uint32_t Random::currentSeed() { return g_seed; }

int Random::range(int first, int second) {
    if (first == second) return first;
    // The draw covers the whole numbers from the lower to the upper end of the half-open span.
    long long lo = first < second ? first : static_cast<long long>(second) + 1;
    long long hi = first < second ? static_cast<long long>(second) - 1 : first;
    unsigned long long span = static_cast<unsigned long long>(hi - lo) + 1;
    // Rejection keeps every value equally likely.
    const unsigned long long limit = (1ull << 32) - ((1ull << 32) % span);
    unsigned long long draw;
    do {
        draw = engine()();
    } while (span < (1ull << 32) && draw >= limit);
    return static_cast<int>(lo + static_cast<long long>(draw % span));
}

float Random::value() { return static_cast<float>(engine()() / 4294967295.0); }

float Random::range(float first, float second) {
    float v = first + (second - first) * value();
    // Rounding must not carry the draw past either bound.
    float lo = first < second ? first : second;
    float hi = first < second ? second : first;
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace engine
