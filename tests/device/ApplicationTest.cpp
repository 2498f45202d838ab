#include "platform/device/Application.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"

TEST(Application, QuitAsksTheFrameLoopToEndAndTheRateIsASetting) {
    engine::World w;
    EXPECT_FALSE(w.quitRequested());
    engine::Application::quit();
    EXPECT_TRUE(w.quitRequested());

    const int before = engine::Application::targetFrameRate();
    engine::Application::setTargetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    engine::Application::setTargetFrameRate(before);
}
