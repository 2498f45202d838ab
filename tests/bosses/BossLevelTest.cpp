#include <gtest/gtest.h>

#include "BossFixture.h"
#include "app/Autopilot.h"
#include "bosses/BossStats.h"
#include "state/SaveSystem.h"
#include "wiring/Names.h"

// A campaign level that is a boss level starts that fight once its panel's start button is
// pressed, with the difficulty's hit limit and no birds; the autopilot beats it on easy, and
// the power it unlocks is saved.
namespace {

struct Level {
    int level;
    const char* boss;
    std::int32_t GC::*counter;
    const char* key;
    int hardLimit;
};
const Level kLevels[] = {
    {3, "Boss1", &GC::boss1Ball, "shildUnlock", 90},
    {7, "Boss2", &GC::boss2Ball, "boomUnlock", 120},
    {11, "Boss3", &GC::boss3Ball, "lazerUnlock", 70},
};

class BossLevel : public ::testing::TestWithParam<Level> {
protected:
    BossFixture f;
    void loadLevel(int level) {
        gameManager::currentLevel = level;
        f.world().scenes().load("gameScene1");
        f.game.stepFrames(2);
    }
};

}  // namespace

TEST_P(BossLevel, TheStartButtonBringsTheBossWithTheDifficultysLimit) {
    const Level& l = GetParam();
    gameManager::easyMod = false;
    gameManager::hardMod = true;
    loadLevel(l.level);
    EXPECT_EQ(f.world().findWithTag("boss"), nullptr) << "no boss behind the level panel";
    ASSERT_TRUE(f.game.press(ops::clickStartLevel));
    f.game.stepSeconds(0.5);
    engine::GameObject* boss = f.world().findWithTag("boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->name(), l.boss);
    EXPECT_EQ(boss->getComponent<bossBase>()->DieLimit, l.hardLimit);
    f.game.stepSeconds(2);
    EXPECT_EQ(f.count("enemy"), 0) << "no birds in a boss level";
}

TEST_P(BossLevel, TheAutopilotBeatsTheBossOnEasyAndTheUnlockIsSaved) {
    const Level& l = GetParam();
    loadLevel(l.level);  // the autopilot presses the start button itself
    GC& gc = f.gc();
    Autopilot pilot(f.world());
    f.world().addInputHook([&pilot] { pilot.play(); });
    BossStats::defeated.clear();
    const double start = f.world().clock().time;
    ASSERT_TRUE(f.game.stepUntil([&] { return gc.*l.counter > 0; }, 5 * 60 * 60));
    EXPECT_LT(f.world().clock().time - start, 300);
    EXPECT_TRUE(SaveSystem::GetBool(l.key));
    ASSERT_EQ(BossStats::defeated.size(), 1u);
    EXPECT_EQ(BossStats::defeated[0].boss, l.boss);
}

INSTANTIATE_TEST_SUITE_P(Levels, BossLevel, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& i) { return std::string(i.param.boss); });
