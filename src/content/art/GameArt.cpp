#include "content/art/GameArt.h"

#include "platform/render/SpriteRegistry.h"

void registerGameArt() {
    // The ship sprites come first: when they are there, so is everything else.
    if (engine::SpriteRegistry::has("blueBody3")) return;
    art::registerBackgrounds();
    art::registerShips();
    art::registerBirds();
    art::registerShots();
    art::registerEffects();
    art::registerPowers();
    art::registerBombArt();
    art::registerButtons();
    art::registerMenu();
    art::registerBosses();
}

namespace art {

const std::vector<std::string>& shipColours() {
    static const std::vector<std::string> v = {"blue", "brown", "green", "lightBlue"};
    return v;
}

const std::vector<std::string>& birdBullets() {
    static const std::vector<std::string> v = {"E1bullet", "E1V1bullet", "E2Bullet", "E2V1bullet", "E3Bullet",
                                               "E4Bullet", "E5Bullet",   "E7Bullet", "E8Bullet"};
    return v;
}

const std::vector<std::string>& powerNames() {
    static const std::vector<std::string> v = {"Meteor", "Shield", "Bomb", "Laser"};
    return v;
}

}  // namespace art
