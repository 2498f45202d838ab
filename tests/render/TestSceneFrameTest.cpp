/*
 * Draws one seeded scene three ways, as an offscreen PNG, in a wide offscreen target and in a real
 * window, and holds each to the same known pixels. The two tests that save a picture write it to a
 * folder of this process, read it back through expectPng and then delete the folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/Scenes.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "render/PngFile.h"
#include "render/TestFrameChecks.h"
#include "render/XvfbDisplay.h"

namespace {

std::string outputPath(const std::string& name) {
    // One folder per test process: two runs of the suite at once must not share a picture.
    auto dir = std::filesystem::temp_directory_path() / ("featherstorm-render-tests-" + std::to_string(getpid()));
    // Makes the folder anew after an earlier test removed it, and accepts one that is already
    // there.
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

void loadTestScene(engine::World& w) {
    // Seeded before the scene loads, so that random draws while loading and stepping repeat from
    // run to run.
    engine::Random::seed(7);
    registerGameScenes(w.scenes());
    const int index = w.scenes().indexOf("renderTest");
    ASSERT_GE(index, 0) << "the render test scene is registered";
    w.scenes().loadNow(index);
    for (int i = 0; i < 5; ++i) w.step(1.0f / 60);
}

void expectPng(const std::string& path) {
    PngFile png(path);
    ASSERT_TRUE(png.ok()) << path;
    // The size comes first, as the known pixels are placed for a frame of just this size.
    ASSERT_EQ(png.width(), frame_checks::kWidth);
    ASSERT_EQ(png.height(), frame_checks::kHeight);
    frame_checks::expectTestScenePixels([&](int x, int y) { return png.pixel(x, y); });
}

TEST(TestSceneFrame, HeadlessPngShowsTheSceneAtKnownPixels) {
    engine::World w;
    loadTestScene(w);
    const std::string path = outputPath("headless.png");
    ASSERT_TRUE(engine::renderFrameToPng(w, path, frame_checks::kWidth, frame_checks::kHeight));
    expectPng(path);
    // Removes the whole folder, so only once the picture has been read.
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST(TestSceneFrame, HeadlessFrameIsLetterboxedInAWideTarget) {
    engine::World w;
    loadTestScene(w);
    engine::OffscreenRenderer r(1000, 960);  // wider than 9:16: bars left and right
    ASSERT_TRUE(r.ok());
    r.render(w);
    EXPECT_EQ(r.pixel(5, 480), engine::Color::black());
    EXPECT_EQ(r.pixel(994, 480), engine::Color::black());
    // (1000 - 540) / 2 = 230: the view covers columns 230 to 769, so columns 5 and 994 lie in the
    // bars, and column 0 of the checks is read at 230.
    const int left = (1000 - frame_checks::kWidth) / 2;
    frame_checks::expectTestScenePixels([&](int x, int y) { return r.pixel(left + x, y); });
}

TEST(TestSceneFrame, WindowShowsTheSameSceneAtKnownPixels) {
    const std::string why = testing_support::ensureDisplay();
    if (!why.empty()) GTEST_SKIP() << "no display for a window: " << why;
    engine::World w;
    engine::SdlBackend sdl;
    engine::WindowOptions options;
    options.width = frame_checks::kWidth;
    options.height = frame_checks::kHeight;
    options.vsync = false;
    ASSERT_TRUE(sdl.open(options));
    // Attached before the scene loads and steps, so the window is there for those frames and the
    // screenshot has them to show.
    sdl.attach(w);
    loadTestScene(w);
    ASSERT_TRUE(sdl.running());
    const std::string path = outputPath("window.png");
    ASSERT_TRUE(sdl.saveScreenshot(path));
    expectPng(path);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

}  // namespace
