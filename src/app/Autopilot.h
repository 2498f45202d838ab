#pragma once

#include <optional>
#include <vector>

#include "app/AutopilotBoss.h"
#include "app/AutopilotCampaign.h"
#include "app/AutopilotDodge.h"
#include "app/AutopilotNovice.h"
#include "app/AutopilotPowers.h"
#include "app/AutopilotShop.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// Plays the game through the same stick and buttons a person uses: in the first scene it
// starts a battle; in a battle it drives under the nearest bird, aims up and fires, keeps
// out of the way of whatever would land on the ship (AutopilotDodge), uses slow motion when the sky gets busy, catches and uses
// powers, and revives; in the menu, between campaign battles, it shops (AutopilotShop); a boss fight it leaves to AutopilotBoss.
class Autopilot {
public:
    explicit Autopilot(engine::World& world) : world_(world), campaign_(world) {}
    // Reads the scene and sets this frame's input (call from an input hook).
    void play();

    // From the menu: kill mode instead of the campaign.
    void setPreferKillMode(bool on) { preferKillMode_ = on; }
    // Down and out of batteries: start the battle again (or leave the game-over screen be).
    void setStartAgain(bool on) { startAgain_ = on; }
    // In battle, play as a beginner does (AutopilotNovice), its aim drawn from `seed`.
    void playAsNovice(unsigned seed) { novice_.emplace(seed); }

private:
    void playBattle();
    bool press(const char* operation);
    float keepMovingUnderDrops(float shipX, float wanted, const std::vector<engine::GameObject*>& birds);

    engine::World& world_;
    AutopilotCampaign campaign_;
    AutopilotPowers powers_{world_};
    AutopilotShop shop_{world_};
    long long frame_ = 0;
    long long lastSlowMotion_ = -100000;
    bool preferKillMode_ = false;
    bool startAgain_ = true;
    float restX_ = 0;         // where the ship has stayed ...
    double restSince_ = 0;    // ... since when (game time)
    AutopilotBoss boss_;
    AutopilotDodge dodge_;
    std::optional<AutopilotNovice> novice_;
};
