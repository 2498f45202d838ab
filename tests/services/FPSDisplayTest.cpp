/*
 * Steps a World holding a label and a counter, then compares the number and the text the counter
 * produced. The expected value is all frames so far divided by the scaled seconds so far, cut to a
 * whole number. The label has to be assigned before the first step.
 */
#include "services/FPSDisplay.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"

using namespace engine;

namespace {
struct Case {
    const char* what;
    int frames;
    float frameSeconds;
    float timeScale;
    int expected;
    const char* label;
};
}  // namespace

TEST(FPSDisplay, ShowsFramesOverScaledSecondsSinceTheStart) {
    // Worked through: 120 frames of 1/60 s at scale 0.5 are one scaled second, hence 120; 7 frames
    // of 0.15 s are 1.05 s, hence 6.
    const Case runs[] = {
        {"120 frames in 2 s", 120, 1.0f / 60, 1, 60, "60 FPS"},
        {"the very first frame", 1, 1.0f / 60, 1, 60, "60 FPS"},
        {"30 frames a second", 90, 1.0f / 30, 1, 30, "30 FPS"},
        {"slow motion counts scaled time", 120, 1.0f / 60, 0.5f, 120, "120 FPS"},
        {"uneven frames truncate", 7, 0.15f, 1, 6, "6 FPS"},   // 6.67
    };
    for (const Case& r : runs) {
        World w;
        w.setTimeScale(r.timeScale);
        Text& label = w.create("fps").addComponent<Text>();
        auto& fps = w.create("counter").addComponent<FPSDisplay>();
        fps.display_Text = &label;
        for (int i = 0; i < r.frames; ++i) w.step(r.frameSeconds);
        EXPECT_EQ(fps.avgFrameRate, r.expected) << r.what;
        EXPECT_EQ(label.text(), r.label) << r.what;
    }
}

// Before any scaled time has passed the average has no value: the label says so, and the
// last number shown is kept.
TEST(FPSDisplay, WithoutScaledTimeShowsNoNumber) {
    World w;
    Text& label = w.create("fps").addComponent<Text>();
    auto& fps = w.create("counter").addComponent<FPSDisplay>();
    fps.display_Text = &label;
    w.step(0);
    EXPECT_EQ(label.text(), "-- FPS");
    EXPECT_EQ(fps.avgFrameRate, 0);
    // A frame at scale 0 adds no scaled time but still counts, as does the zero-length one before
    // it; that is why the last step gives 3 / (1/60) = 180.
    w.setTimeScale(0);
    w.step(1.0f / 60);
    EXPECT_EQ(label.text(), "-- FPS");
    w.setTimeScale(1);
    w.step(1.0f / 60);
    EXPECT_EQ(label.text(), "180 FPS");   // three frames in one frame's time
}
