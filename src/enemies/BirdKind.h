#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Template.h"

// The twelve kinds of bird, numbered as the campaign, kill mode, the level panel and the report
// count them: the plain kinds by their number, then the two electric variants.
enum class BirdKind { E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E1V1, E2V1 };

inline constexpr int kBirdKindCount = 12;

constexpr int number(BirdKind kind) { return static_cast<int>(kind); }

// The birds of `kinds` out of a list in the kinds' order; an empty template for a kind the list
// does not reach (a director that was never given its birds spawns none).
inline std::vector<engine::Template> birdsOf(const std::vector<engine::Template>& byKind,
                                             std::initializer_list<BirdKind> kinds) {
    std::vector<engine::Template> out;
    for (BirdKind k : kinds) {
        const auto at = static_cast<size_t>(number(k));
        out.push_back(at < byKind.size() ? byKind[at] : engine::Template{});
    }
    return out;
}
