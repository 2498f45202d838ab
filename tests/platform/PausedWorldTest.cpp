// The engine's pause: what stands still and what goes on.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/HeadlessGame.h"

using testing_support::HeadlessGame;

namespace {

class Counter : public engine::Behaviour {
public:
    int frames = 0, physicsSteps = 0, calls = 0;
    Counter() { expose("tick", [this] { ++calls; }); }
    void onFrame() override { ++frames; }
    void onPhysicsStep() override { ++physicsSteps; }
};

}  // namespace

TEST(PausedWorld, OnlyWhatRunsWhilePausedGoesOnAndNothingIsLostOnResume) {
    HeadlessGame game;
    Counter* game_ = nullptr;
    Counter* panel = nullptr;
    game.loadScene([&](engine::World& w) {
        game_ = &w.create("game").addComponent<Counter>();
        panel = &w.create("panel").addComponent<Counter>();
        panel->setRunsWhilePaused(true);
    });
    game.stepFrames(2);
    game_->callRepeating("tick", 0.1f, 0.1f);
    engine::Time::setTimeScale(0.5f);
    engine::Time::setFixedDeltaTime(0.01f);
    game.world().setPaused(true);
    struct { int frames, physicsSteps; } before{game_->frames, game_->physicsSteps};
    const double time = game.world().clock().time, play = game.world().clock().playRealtime;
    const double real = game.world().clock().realtime;
    const int panelFrames = panel->frames;
    game.stepSeconds(2);

    EXPECT_EQ(game_->frames, before.frames);
    EXPECT_EQ(game_->physicsSteps, before.physicsSteps);
    EXPECT_EQ(game_->calls, 0);
    EXPECT_EQ(panel->frames, panelFrames + 120);
    EXPECT_DOUBLE_EQ(game.world().clock().time, time);
    EXPECT_DOUBLE_EQ(game.world().clock().playRealtime, play);
    EXPECT_NEAR(game.world().clock().realtime, real + 2, 1e-6);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.0f);

    game.world().setPaused(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    game.stepSeconds(0.5);
    EXPECT_GT(game_->frames, before.frames);
    EXPECT_GT(game_->physicsSteps, before.physicsSteps);
    EXPECT_EQ(game_->calls, 2) << "0.25 scaled seconds after the pause: the calls at 0.1 and 0.2";
    engine::Time::setTimeScale(1);
}

TEST(PausedWorld, ASceneLoadStartsUnpaused) {
    HeadlessGame game;
    game.loadScene([](engine::World& w) { w.create("a"); });
    game.world().setPaused(true);
    game.loadScene([](engine::World& w) { w.create("b"); });
    EXPECT_FALSE(game.world().paused());
}
