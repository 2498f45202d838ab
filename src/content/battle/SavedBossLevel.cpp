/*
 * Puts one object in the world whose creation hook sets up the fight on the GC component of
 * "gameController" and then spawns a boss. Level and difficulty come from gameManager's static
 * state, so the hook loads that first if needed. The controller has to be in the world before the
 * hook runs.
 */
#include "content/battle/SavedBossLevel.h"

#include "battle/GC.h"
#include "content/battle/BossValues.h"
#include "content/battle/Bosses.h"
#include "platform/core/World.h"
#include "state/gameManager.h"

namespace battle {

namespace {

// Easy wins if several flags are set; with none set the result is 0 too.
int difficulty() {
    if (gameManager::easyMod) return 0;
    if (gameManager::hardMod) return 1;
    if (gameManager::godMod) return 2;
    return 0;
}

int bossOfLevel(int level) {
    switch (level) {
        case 3: return 0;
        case 7: return 1;
        case 11: return 2;
        default: return -1;
    }
}

class savedBossLevel : public engine::Behaviour {
public:
    void onCreate() override {
        // Started on its own, the battle has not had the saved game loaded by the menu.
        if (gameManager::firstTimeAppOpen) {
            // Cleared so that the saved game is not loaded a second time.
            gameManager::firstTimeAppOpen = false;
            gameManager::loadGameAllData();
        }
        const int boss = bossOfLevel(gameManager::currentLevel);
        engine::GameObject* controller = world().find("gameController");
        GC* gc = controller ? controller->getComponent<GC>() : nullptr;
        // Also keeps -1 from becoming an index below.
        if (boss < 0 || !gc) return;
        const size_t d = static_cast<size_t>(difficulty());
        gc->boss1DieLimit = kBoss1HitsByDifficulty[d];
        gc->boss2DieLimit = kBoss2HitsByDifficulty[d];
        gc->boss3DieLimit = kBoss3HitsByDifficulty[d];
        // The list holds one empty template rather than no entry.
        gc->birds = {engine::Template{}};
        gc->fillerAmount = 1;
        gc->boss1Ball = gc->boss2Ball = gc->boss3Ball = 0;
        world().instantiate(bossTemplates()[static_cast<size_t>(boss)]);
    }
};

}  // namespace

void startSavedBossLevel(engine::World& world) { world.create("savedBossLevel").addComponent<savedBossLevel>(); }

}  // namespace battle
