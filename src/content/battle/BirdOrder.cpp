/*
 * Puts the bird kinds, their icons and their names into the one order the directors count by, so
 * that a single index means the same bird in all three lists.
 */
#include "content/battle/BirdOrder.h"

#include "content/art/GameArt.h"
#include "content/battle/Enemies.h"
#include "platform/render/SpriteRegistry.h"

namespace battle {

namespace {

// Where each director bird sits in the battle's list of bird kinds
// (E1, E1V1, E2, E2V1, E3 ... E10).
constexpr int kDirectorOrder[12] = {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 1, 3};
constexpr const char* kAnyBirdIcon = "menuFeather";

}  // namespace

// Entry 1 takes kind 2 (E2) and entry 10 takes kind 1 (E1V1).
std::vector<engine::Template> directorBirds() {
    const auto kinds = birdTemplates();
    std::vector<engine::Template> out;
    for (int index : kDirectorOrder) out.push_back(kinds[static_cast<size_t>(index)]);
    return out;
}

std::vector<engine::Sprite> directorBirdIcons() {
    const auto& kinds = art::birdKinds();
    std::vector<engine::Sprite> out;
    // The same table indexes art::birdKinds, so that list must keep the order of birdTemplates.
    for (int index : kDirectorOrder) out.push_back(engine::SpriteRegistry::get(kinds[static_cast<size_t>(index)]));
    out.push_back(engine::SpriteRegistry::get(kAnyBirdIcon));
    return out;
}

// Written out by hand in director order, so a change to kDirectorOrder must be repeated here.
std::vector<std::string> directorBirdNames() {
    return {"red birds",   "yellow birds", "purple bats",        "orange birds",          "green birds",
            "teal birds",  "grey bats",    "pink birds",         "brown birds",           "black bats",
            "electric red birds", "electric yellow birds", "birds"};
}

}  // namespace battle
