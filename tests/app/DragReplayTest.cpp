// A finger's drags, on the stick and on a slider, are recorded so that the run replays the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "battle/BattleFixture.h"
#include "platform/backend/headless/InputRecorder.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/core/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiInput.h"
#include "wiring/Names.h"

namespace {

constexpr int kFrames = 150;

// Where a canvas point lies in the view (0..1 from the bottom-left corner).
engine::Vec2 viewPointOf(engine::World& w, engine::Vec2 canvasPoint) {
    const auto* canvas = w.findComponent<engine::Canvas>();
    return {canvasPoint.x / canvas->referenceWidth(), canvasPoint.y / canvas->referenceHeight()};
}

// A finger on `scene`: it holds the stick over to the right for a second, then, in the menu,
// drags the music slider. `hands` runs at each frame's input.
using Hands = std::function<void(engine::World&, engine::UiInput&, long long frame)>;

void dragStick(engine::World& w, engine::UiInput& ui, long long frame) {
    auto* stick = w.findComponent<engine::Joystick>();
    if (!stick) return;
    const engine::Vec2 c = stick->getComponent<engine::RectTransform>()->rect().centre();
    if (frame == 20) ui.pointerDown(1, viewPointOf(w, c));
    if (frame > 20 && frame < 80) ui.pointerMove(1, viewPointOf(w, {c.x + 4.0f * (frame - 20), c.y}));
    if (frame == 80) ui.pointerUp(1, viewPointOf(w, {c.x + 240, c.y}));
}

void dragSlider(engine::World& w, engine::UiInput& ui, long long frame) {
    engine::Slider* slider = nullptr;
    for (engine::Slider* s : w.findComponents<engine::Slider>())
        if (s->gameObject().name() == "musicSlider") slider = s;
    if (!slider || !slider->isActiveAndEnabled()) return;
    const engine::Rect r = slider->getComponent<engine::RectTransform>()->rect();
    if (frame == 40) ui.pointerDown(1, viewPointOf(w, r.centre()));
    if (frame > 40 && frame < 60) ui.pointerMove(1, viewPointOf(w, {r.centre().x - 10.0f * (frame - 40), r.centre().y}));
    if (frame == 60) ui.pointerUp(1, viewPointOf(w, {r.centre().x - 200, r.centre().y}));
}

// Runs `scene` for kFrames, with the finger or with the script; the world's digest per frame.
std::vector<std::uint64_t> run(const char* scene, const Hands& hands, const std::filesystem::path& script,
                               bool recording, std::function<void(BattleFixture&)> setUp = {}) {
    engine::Random::seed(3);
    BattleFixture b(scene);
    if (setUp) setUp(b);
    engine::World& w = b.world();
    engine::UiInput ui(w);
    std::optional<engine::InputRecorder> recorder;
    std::optional<engine::InputScript> replay;
    if (recording) {
        w.addInputHook([&] {
            hands(w, ui, w.clock().frameCount);
            ui.endOfInput();
        });
        recorder.emplace(w, script.string(), 3u, scene);
        recorder->attach();
    } else {
        std::string error;
        replay = engine::InputScript::load(script.string(), error);
        EXPECT_TRUE(replay) << error;
        w.addInputHook([&] { replay->apply(w); });
    }
    std::vector<std::uint64_t> digests;
    for (int f = 0; f < kFrames; ++f) {
        b.game.stepFrames(1);
        digests.push_back(engine::stateDigest(w));
    }
    return digests;
}

std::string text(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(DragReplay, AStickDraggedByAFingerReplaysAsTheSameRun) {
    testing_support::HeadlessGame scratch;
    const auto file = scratch.dataDir() / "stick.txt";
    const auto recorded = run("battleField", dragStick, file, true);
    EXPECT_NE(text(file).find(" stick 1 "), std::string::npos) << text(file);
    const auto replayed = run("battleField", dragStick, file, false);
    EXPECT_EQ(replayed, recorded);
}

TEST(DragReplay, ASliderDraggedByAFingerReplaysAsTheSameRun) {
    testing_support::HeadlessGame scratch;
    const auto file = scratch.dataDir() / "slider.txt";
    // Back in the menu with its settings open, the slider under the finger.
    auto openSettings = [](BattleFixture& b) {
        b.world().scenes().load("mainManu");
        b.game.stepFrames(2);
        for (int step = 1; step <= 3; ++step) b.game.press(ops::tutorialNextButton, step);
        b.game.stepFrames(2);
        ASSERT_TRUE(b.game.press(ops::settingSection, 1));
        b.game.stepFrames(10);
    };
    const auto recorded = run("battleField", dragSlider, file, true, openSettings);
    EXPECT_NE(text(file).find(" slide "), std::string::npos) << text(file);
    const auto replayed = run("battleField", dragSlider, file, false, openSettings);
    EXPECT_EQ(replayed, recorded);
}
