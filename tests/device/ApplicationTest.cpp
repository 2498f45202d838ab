#include "platform/device/Application.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"

TEST(Application, QuitAsksTheFrameLoopToEndAndTheRateIsASetting) {
    engine::World w;
    EXPECT_FALSE(w.quitRequested());
    {
        engine::World::Scope inAFrame(w);  // the game asks to quit from inside a frame
        engine::Application::quit();
    }
    EXPECT_TRUE(w.quitRequested());
    engine::World other;
    engine::Application::quit();  // between frames no world is asked
    EXPECT_FALSE(other.quitRequested());

    const int before = engine::Application::targetFrameRate();
    engine::Application::setTargetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    engine::Application::setTargetFrameRate(before);
}
