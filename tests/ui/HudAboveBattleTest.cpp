#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "battle/BattleFixture.h"
#include "modes/CampaignFixture.h"
#include "modes/levels.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"

// However high a bird is sorted, the battle is drawn first and the HUD over it: a big sprite
// on top of the first health bar leaves the bar's pixels as they were.
TEST(HudAboveBattle, ASpriteOverTheHealthBarDoesNotCoverIt) {
    BattleFixture b;
    b.ship()._health->totalGreenBar = b.ship()._health->greenBar = 10;
    b.game.stepFrames(2);
    engine::OffscreenRenderer r(540, 960);
    ASSERT_TRUE(r.ok());
    // The first bar's middle: canvas (60, 1830) of 1080 x 1920, so pixel (30, 45).
    const int x = 30, y = 45;
    r.render(b.world());
    const engine::Color bare = r.pixel(x, y);

    auto* shipArt = b.world().findWithTag("player")->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(shipArt, nullptr);
    engine::GameObject& bird = b.world().create("birdOverTheHud");
    // 96 pixels to a unit, the camera's middle at pixel (270, 480).
    bird.transform().setPosition({(x - 270) / 96.0f, (480 - y) / 96.0f, 0});
    bird.transform().setLocalScale({4, 4, 1});
    bird.addComponent<engine::SpriteRenderer>(shipArt->sprite()).setSorting(1000, 1000);
    b.game.stepFrames(1);
    r.render(b.world());
    EXPECT_EQ(r.pixel(x, y), bare);

    // And the sprite is really there: next to the bars it shows.
    const engine::Color besideBars = r.pixel(x, y + 60);
    bird.setActive(false);
    r.render(b.world());
    EXPECT_NE(r.pixel(x, y + 60), besideBars);
}

// Nothing of the battle shows through a panel or the boss's health bar: a big bright sprite
// under each, sorted over everything else in the world, leaves every one of its pixels as it
// was. (A boss that flies up under its bar, or the ship under the level panel, once showed.)
namespace {

// A scene with a panel up, and the panel (or bar) to look at.
struct PanelScene {
    std::function<testing_support::HeadlessGame&()> game;
    std::function<engine::GameObject*()> panel;
    std::shared_ptr<void> keep;
};

struct PanelCase {
    const char* name;
    std::function<PanelScene()> make;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

template <class Fixture>
PanelScene holding(std::shared_ptr<Fixture> f, std::function<engine::GameObject*(Fixture&)> panel) {
    return {[f]() -> testing_support::HeadlessGame& { return f->game; }, [f, panel] { return panel(*f); }, f};
}

engine::GameObject* gameOverPanel(GC& gc) {
    return gc.gameOverPannel && gc.gameOverPannel->activeInHierarchy() ? gc.gameOverPannel.get() : nullptr;
}

PanelScene campaignGameOver() {
    auto f = std::make_shared<CampaignFixture>(Mode::easy, 1);
    f->start();
    f->ship().playerTheEnd();
    f->game.stepUntil([&] { return CampaignFixture::shown(f->gc().gameOverPannel); }, 300);
    return holding<CampaignFixture>(f, [](CampaignFixture& c) { return gameOverPanel(c.gc()); });
}

PanelScene killModeGameOver() {
    auto f = std::make_shared<BattleFixture>("killMod");
    f->game.press("killModStartButton");
    f->ship()._health->greenBar = 1;
    f->hitShip();
    f->game.stepSeconds(3);
    return holding<BattleFixture>(f, [](BattleFixture& b) { return gameOverPanel(b.gc()); });
}

PanelScene killModeStart() {
    auto f = std::make_shared<BattleFixture>("killMod");
    return holding<BattleFixture>(f, [](BattleFixture& b) { return b.world().find("KillModStartPanel"); });
}

PanelScene levelPanel() {
    auto f = std::make_shared<CampaignFixture>(Mode::easy, 1);
    f->game.stepSeconds(0.5);
    return holding<CampaignFixture>(f, [](CampaignFixture& c) { return c.director().levelCompaletPanel.get(); });
}

PanelScene endPanel() {
    auto f = std::make_shared<CampaignFixture>(Mode::easy, 11);
    f->start();
    f->gc().boss3Ball = 1;
    f->game.stepFrames(3);
    return holding<CampaignFixture>(f, [](CampaignFixture& c) { return c.director().theEndPanel.get(); });
}

// The pause's or the question's box, over the battle.
PanelScene pauseBox(const char* press, const char* holder) {
    auto f = std::make_shared<CampaignFixture>(Mode::easy, 1);
    f->start();
    f->game.press(press);
    f->game.stepFrames(1);
    const std::string name = holder;
    return holding<CampaignFixture>(f, [name](CampaignFixture& c) -> engine::GameObject* {
        engine::GameObject* shade = c.world().find(name);
        return shade && shade->activeInHierarchy() && shade->childCount() > 0 ? &shade->child(0) : nullptr;
    });
}

PanelScene bossBar() {
    auto f = std::make_shared<CampaignFixture>(Mode::easy, 3);
    f->start();
    f->game.stepSeconds(0.5);
    return holding<CampaignFixture>(f, [](CampaignFixture& c) { return c.director().bossHealthSystem.get(); });
}

class PanelAboveBattle : public testing::TestWithParam<PanelCase> {};

}  // namespace

TEST_P(PanelAboveBattle, NoSpriteUnderItShowsThrough) {
    PanelScene s = GetParam().make();
    testing_support::HeadlessGame& game = s.game();
    engine::GameObject* panel = s.panel();
    ASSERT_NE(panel, nullptr) << "the panel is up";
    ASSERT_TRUE(panel->activeInHierarchy());
    const engine::Rect box = panel->getComponent<engine::RectTransform>()->rect();

    constexpr int kWidth = 540, kHeight = 960;
    engine::OffscreenRenderer r(kWidth, kHeight);
    ASSERT_TRUE(r.ok());
    // The panel's pixels, 3 in from its edges (its corners land on fractions of a pixel).
    const float k = kWidth / 1080.0f;
    const int left = static_cast<int>(box.x * k) + 3, right = static_cast<int>((box.x + box.w) * k) - 3;
    const int top = kHeight - static_cast<int>((box.y + box.h) * k) + 3, bottom = kHeight - static_cast<int>(box.y * k) - 3;
    ASSERT_LT(left, right);
    ASSERT_LT(top, bottom);
    r.render(game.world());
    std::vector<engine::Color> bare;
    for (int y = top; y <= bottom; y += 2)
        for (int x = left; x <= right; x += 2) bare.push_back(r.pixel(x, y));

    // A white sprite over the panel's whole place in the world, sorted over every other sprite.
    engine::GameObject* ship = game.world().findWithTag("player");
    ASSERT_NE(ship, nullptr);
    engine::GameObject& cover = game.world().create("spriteUnderThePanel");
    const engine::Vec2 c = box.centre();
    cover.transform().setPosition({(c.x / 1080 - 0.5f) * 5.625f, (c.y / 1920 - 0.5f) * 10, 0});
    const auto& art = ship->getComponent<engine::SpriteRenderer>()->sprite();
    const float scale = 2 * std::max(box.w / 1080 * 5.625f / art->worldWidth(), box.h / 1920 * 10 / art->worldHeight());
    cover.transform().setLocalScale({scale, scale, 1});
    cover.addComponent<engine::SpriteRenderer>(art).setSorting(1000, 1000);
    r.render(game.world());
    size_t i = 0, changed = 0;
    for (int y = top; y <= bottom; y += 2)
        for (int x = left; x <= right; x += 2)
            if (!(r.pixel(x, y) == bare[i++])) ++changed;
    EXPECT_EQ(changed, 0u) << "of " << bare.size() << " pixels of " << panel->name();

    // The sprite really is there: past the panel's edge it shows.
    cover.setActive(false);
    r.render(game.world());
    const engine::Color without = r.pixel(left - 6, (top + bottom) / 2);
    cover.setActive(true);
    r.render(game.world());
    EXPECT_FALSE(r.pixel(left - 6, (top + bottom) / 2) == without) << "the sprite reaches past the panel";
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, PanelAboveBattle,
                         testing::Values(PanelCase{"CampaignGameOver", campaignGameOver},
                                         PanelCase{"KillModeGameOver", killModeGameOver},
                                         PanelCase{"KillModeStart", killModeStart},
                                         PanelCase{"LevelPanel", levelPanel}, PanelCase{"EndPanel", endPanel},
                                         PanelCase{"Pause", [] { return pauseBox("pauseGame", "pausePannel"); }},
                                         PanelCase{"Leave", [] { return pauseBox("askLeave", "leavePannel"); }},
                                         PanelCase{"Restart", [] { return pauseBox("askRestart", "restartPannel"); }},
                                         PanelCase{"BossBar", bossBar}),
                         [](const testing::TestParamInfo<PanelCase>& i) { return std::string(i.param.name); });
