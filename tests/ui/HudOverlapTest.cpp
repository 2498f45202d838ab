#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "wiring/Names.h"
#include "battle/BattleFixture.h"
#include "menu/MenuFixture.h"
#include "modes/CampaignFixture.h"
#include "modes/killMod.h"
#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/backend/sdl/TextMeasure.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Each HUD with its longest values, laid out at the pixel sizes the game's window shapes
// give: no label may run past its own box, and no label may cover another label or picture.
namespace {

using engine::GameObject;
using engine::Rect;

constexpr int kTenBars = 10;
constexpr std::int32_t kTenDigitWallet = 2147483647;
constexpr float kSlack = 1;  // canvas units: a pixel's rounding on the smallest window

struct Piece {
    std::string name;
    Rect box;
    const GameObject* object;
    bool label;
    bool opaque = false;
    bool backdrop = false;  // a picture over the whole canvas: what the rest stands on
};

std::string pathOf(const GameObject& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

bool within(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

bool overlap(const Rect& a, const Rect& b) {
    const Rect i = a.intersect(b);
    return i.w > kSlack && i.h > kSlack;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// A piece is out of sight under an opaque picture drawn after it that covers it whole (the
// upgrade screen over the home page), unless that picture is its own backdrop.
bool hidden(const Piece& p, const std::vector<Piece>& drawOrder) {
    bool after = false;
    for (const Piece& q : drawOrder) {
        if (&q == &p) {
            after = true;
            continue;
        }
        if (after && q.opaque && !within(*p.object, *q.object) && inside(p.box, q.box)) return true;
    }
    return false;
}

// A panel: a picture with labels on it.
bool holdsLabel(const Piece& picture, const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces)
        if (p.label && p.object != picture.object && within(*p.object, *picture.object)) return true;
    return false;
}

std::string describe(const Rect& r) {
    std::ostringstream out;  // not a chain of string sums: GCC 12's optimiser warns falsely on those
    out << '[' << int(r.x) << ',' << int(r.y) << ' ' << int(r.w) << 'x' << int(r.h) << ']';
    return out.str();
}

// What the frame shows of the HUD, as the screen lays it out in a window of that size.
std::vector<std::string> layoutFaults(engine::World& w, int windowWidth, int windowHeight) {
    const SDL_Rect view = engine::SceneRenderer::viewRect(windowWidth, windowHeight, engine::SceneRenderer::viewAspect(&w));
    std::vector<Piece> pieces;
    std::vector<std::string> faults;
    for (const engine::Canvas::Node& n : engine::Canvas::drawOrder(w)) {
        auto* rt = n.object->getComponent<engine::RectTransform>();
        if (!rt || n.clip.w <= 0 || n.clip.h <= 0) continue;
        const Rect box = rt->rect();
        const Rect whole{0, 0, n.canvas->referenceWidth(), n.canvas->referenceHeight()};
        const float kx = view.w / n.canvas->referenceWidth(), ky = view.h / n.canvas->referenceHeight();
        for (const auto& c : n.object->components()) {
            if (c->destroyed() || !c->enabled()) continue;
            if (auto* img = dynamic_cast<const engine::Image*>(c.get()); img && img->color().a > 0) {
                const Rect seen = box.intersect(n.clip);
                if (seen.w > 0 && seen.h > 0) pieces.push_back({pathOf(*n.object), seen, n.object, false, img->color().a >= 1,
                                                   inside(whole, seen)});
            } else if (auto* t = dynamic_cast<const engine::Text*>(c.get()); t && t->color().a > 0 && !t->text().empty()) {
                const engine::TextExtent e = engine::measureText(*t, box, kx, ky);
                EXPECT_GT(e.lines, 0) << "no font to measure \"" << t->text() << "\" with";
                const Rect seen = e.box.intersect(n.clip);
                if (seen.w <= 0 || seen.h <= 0) continue;
                if (!inside(e.box, box))
                    faults.push_back("\"" + t->text() + "\" (" + pathOf(*n.object) + ") " + describe(e.box) + " in " +
                                     std::to_string(e.lines) + " line(s) runs past its box " + describe(box));
                pieces.push_back({"\"" + t->text() + "\" (" + pathOf(*n.object) + ")", seen, n.object, true});
            }
        }
    }
    std::erase_if(pieces, [&](const Piece& p) { return hidden(p, pieces); });
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            const Piece &a = pieces[i], &b = pieces[j];
            if (a.backdrop || b.backdrop) continue;
            if (within(*a.object, *b.object) || within(*b.object, *a.object)) continue;
            // Two pictures meet only as panels: one whole over the other, or a panel half over
            // another one, which reads as both at once.
            if (!a.label && !b.label && (!holdsLabel(a, pieces) || !holdsLabel(b, pieces) || inside(a.box, b.box) ||
                                         inside(b.box, a.box)))
                continue;
            if (overlap(a.box, b.box))
                faults.push_back(a.name + " " + describe(a.box) + " overlaps " + b.name + " " + describe(b.box));
        }
    return faults;
}

// The window shapes: the phone's, the tallest and the widest a desktop window takes, and a
// small and a large one; the view is always letterboxed to 9:16, so only the pixel size of
// the fonts changes.
const std::vector<std::pair<int, int>> kWindows = {{540, 960}, {540, 2000}, {2400, 960}, {360, 640}, {1080, 1920}};

void expectNoFaults(engine::World& w) {
    for (auto [width, height] : kWindows)
        for (const std::string& fault : layoutFaults(w, width, height))
            ADD_FAILURE() << width << " x " << height << ": " << fault;
}

void killModeLongest() {
    BattleFixture b("killMod");
    killMod& k = *b.world().findComponent<killMod>();
    ASSERT_TRUE(b.game.press("killModStartButton"));
    b.gc().ShildOn = true;
    b.ship()._health->totalGreenBar = b.ship()._health->greenBar = kTenBars;
    b.game.stepFrames(2);
    k.waveLevelText->setText("999x");
    // The wallet swells while it counts: let it count up to ten digits and catch its biggest.
    b.gc().killPoint = kTenDigitWallet;
    float biggest = 0;
    for (int f = 0; f < 120; ++f) {
        b.game.stepFrames(1);
        biggest = std::max(biggest, k.kills->fontSize());
    }
    k.kills->setText(killMod::walletText(kTenDigitWallet));
    k.kills->setFontSize(biggest);
    expectNoFaults(b.world());
}

// In play, and on the game-over panel with no battery left (its button then says where
// batteries come from).
void freeBattleLongest(bool gameOver) {
    BattleFixture b;
    b.ship()._health->totalGreenBar = b.ship()._health->greenBar = kTenBars;
    b.game.stepFrames(2);
    if (gameOver) {
        gameManager::currentNoOfBattery = 0;
        b.downShip(3);
        ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
    }
    expectNoFaults(b.world());
}

// Before the first wave (the start panel) and after the last (the game-over panel), with a
// wallet of ten digits and a three-digit death bonus.
void killModePanels(bool gameOver, int batteries = 1) {
    BattleFixture b("killMod");
    gameManager::currentNoOfBattery = batteries;
    killMod& k = *b.world().findComponent<killMod>();
    b.gc().killPoint = kTenDigitWallet;
    b.game.stepFrames(2);
    k.startKillText->setText(killMod::walletText(kTenDigitWallet));
    if (gameOver) {
        ASSERT_TRUE(b.game.press("killModStartButton"));
        b.downShip(3);
        ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
        k.BonenusText->setText("999x Bones");
        k.afterDiekillShow->setText(killMod::walletText(kTenDigitWallet));
    }
    expectNoFaults(b.world());
    // The question before leaving, over the start panel or the game-over panel.
    ASSERT_TRUE(b.game.press("askLeave"));
    b.game.stepFrames(1);
    expectNoFaults(b.world());
}

void campaignLongest(bool levelPanel) {
    CampaignFixture f(Mode::god, 11);
    if (!levelPanel) f.start();
    f.ship()._health->totalGreenBar = f.ship()._health->greenBar = kTenBars;
    f.game.stepSeconds(0.5);  // the level panel has popped in
    levels& d = f.director();
    auto* first = d.leftEnemyNumber->getComponent<engine::Text>();
    first->setText("99/99");
    first->setFontSize(70);  // a no-escape level's count
    d.two_leftEnemyNumber->getComponent<engine::Text>()->setText("TIME: 999");
    expectNoFaults(f.world());
}

// Steps frame by frame while `going` holds (at most `frames` frames), the layout checked on
// every one: a panel's pop and shrink pass through every size in between.
template <class Going>
void expectNoFaultsEachFrame(testing_support::HeadlessGame& game, int frames, Going going) {
    for (int k = 0; k < frames && going(); ++k) {
        game.stepFrames(1);
        SCOPED_TRACE("frame " + std::to_string(k + 1));
        expectNoFaults(game.world());
    }
}

// The campaign's questions before leaving and before starting again, each over what is up.
void expectEachQuestionFits(testing_support::HeadlessGame& game) {
    for (auto [ask, no] : {std::pair{"askLeave", "leaveNo"}, std::pair{"askRestart", "restartNo"}}) {
        SCOPED_TRACE(ask);
        ASSERT_TRUE(game.press(ask));
        game.stepFrames(1);
        expectNoFaults(game.world());
        ASSERT_TRUE(game.press(no));
        game.stepFrames(1);
    }
}

// The campaign's game-over panel, with the longest wallet, and then the question before
// leaving over it.
void campaignGameOver(int batteries) {
    CampaignFixture f(Mode::god, 1);
    f.start();
    gameManager::currentNoOfBattery = batteries;
    f.gc().killPoint = kTenDigitWallet;
    f.ship().playerTheEnd();
    ASSERT_TRUE(f.game.stepUntil([&] { return CampaignFixture::shown(f.gc().gameOverPannel); }, 300));
    expectNoFaultsEachFrame(f.game, 10, [] { return true; });
    expectEachQuestionFits(f.game);
}

// A level won: its panel pops in with the longest title and bank, then shrinks away when the
// next level starts; every frame of both.
void levelPanelFrames() {
    CampaignFixture f(Mode::god, 1);
    f.start();
    levels& d = f.director();
    f.gc().killPoint = kTenDigitWallet;
    f.gc().E2V1Ball = d.counter;
    f.gc().E1V1Ball = d.two_Counter;
    ASSERT_TRUE(f.game.stepUntil([&] { return CampaignFixture::shown(d.levelCompaletPanel); }, 60));
    d.currentLevelNo->setText("LEVEL: 11-11");
    d.levelGoal->setText("shoot down 99 electric yellow birds and 99 electric red birds");  // the longest goal
    expectNoFaults(f.world());
    expectNoFaultsEachFrame(f.game, 40, [] { return true; });
    ASSERT_TRUE(f.game.press("clickStartLevel"));
    expectNoFaultsEachFrame(f.game, 120, [&] { return CampaignFixture::shown(d.levelCompaletPanel); });
    EXPECT_FALSE(CampaignFixture::shown(d.levelCompaletPanel));
}

// The pause and the questions over the level panel, and over the battle.
void pauseOverLevelPanel(bool levelPanel) {
    CampaignFixture f(Mode::god, 1);
    if (!levelPanel) f.start();
    f.game.stepSeconds(0.5);
    ASSERT_EQ(CampaignFixture::shown(f.director().levelCompaletPanel), levelPanel);
    expectEachQuestionFits(f.game);
    ASSERT_TRUE(f.game.press("pauseGame"));
    f.game.stepFrames(1);
    expectNoFaults(f.world());
    ASSERT_TRUE(f.game.press("askLeave"));
    f.game.stepFrames(1);
    expectNoFaults(f.world());
}

// The panel after the last boss: the easy campaign's (what comes next) and god's.
void endPanel(Mode mode) {
    CampaignFixture f(mode, 11);
    f.start();
    f.gc().killPoint = kTenDigitWallet;
    f.gc().boss3Ball = 1;
    f.game.stepFrames(3);
    levels& d = f.director();
    ASSERT_TRUE(CampaignFixture::shown(mode == Mode::god ? d.finalTheEndPanel : d.theEndPanel));
    expectNoFaultsEachFrame(f.game, 5, [] { return true; });
    expectEachQuestionFits(f.game);
}

void upgradePage(int page) {
    MenuFixture f;
    f.startPastTutorial();
    gameManager::killPointGameManager = kTenDigitWallet;
    f.openUpgradePage(page);
    expectNoFaults(f.world());
}

// A menu panel on its own: the home page under its shade is seen through it, dimmed, and is
// laid out by itself; the panel's card is what everything on the panel stands on.
void expectNoFaultsOnPanel(MenuFixture& f, const std::string& panel) {
    f.world().find("menuRoot")->setActive(false);
    const std::string card = "Canvas/" + panel + "/card [";
    for (auto [width, height] : kWindows)
        for (const std::string& fault : layoutFaults(f.world(), width, height))
            if (fault.rfind(card, 0) != 0 && fault.find(" overlaps " + card) == std::string::npos)
                ADD_FAILURE() << width << " x " << height << ": " << fault;
}

// The replays page with every row taken by the longest values: a ten-digit wallet, the
// highest level, a battle of more than an hour.
void replaysPage() {
    MenuFixture f;
    const auto folder = f.game.dataDir() / "replays";
    std::filesystem::create_directories(folder);
    std::ofstream kept(folder / "20261225-214000-001.replay");
    kept << "1 version \"x\"\n";
    for (long long k = 0; k < 6; ++k)
        kept << k * 300000 + 1 << " note battle gameScene1 2026-12-25T21:40Z " << k * 300000 + 2 << "\n"
             << k * 300000 + 299999 << " note result 11 " << kTenDigitWallet << " 359999\n";
    kept.close();
    f.startPastTutorial();
    ASSERT_TRUE(f.press("stats", true));
    ASSERT_TRUE(f.press(ops::replays, true));
    expectNoFaultsOnPanel(f, "replaysPanel");
}

// The statistics with the longest wallet and best wave, and the way to the replays.
void statisticsPage() {
    MenuFixture f;
    f.startPastTutorial();
    gameManager::killPointGameManager = kTenDigitWallet;
    gameManager::killModScore = 9999;
    ASSERT_TRUE(f.press("stats", true));
    expectNoFaultsOnPanel(f, "statsPanel");
}

struct HudState {
    const char* name;
    std::function<void()> build;
};
void PrintTo(const HudState& s, std::ostream* os) { *os << s.name; }

}  // namespace

class HudLayout : public testing::TestWithParam<HudState> {};

TEST_P(HudLayout, LongestValuesFitTheirBoxesAndOverlapNothing) { GetParam().build(); }

INSTANTIATE_TEST_SUITE_P(EveryHud, HudLayout,
                         testing::Values(HudState{"FreeBattleTenBars", [] { freeBattleLongest(false); }},
                                         HudState{"FreeBattleGameOverNoBattery", [] { freeBattleLongest(true); }},
                                         HudState{"KillModeTenBarsTenDigitWallet", killModeLongest},
                                         HudState{"KillModeStartPanel", [] { killModePanels(false); }},
                                         HudState{"KillModeGameOver", [] { killModePanels(true); }},
                                         HudState{"KillModeGameOverNoBattery", [] { killModePanels(true, 0); }},
                                         HudState{"CampaignGameOver", [] { campaignGameOver(1); }},
                                         HudState{"CampaignGameOverNoBattery", [] { campaignGameOver(0); }},
                                         HudState{"CampaignLevelPanelEveryFrame", levelPanelFrames},
                                         HudState{"PauseAndLeaveOverTheLevelPanel", [] { pauseOverLevelPanel(true); }},
                                         HudState{"PauseAndLeaveInBattle", [] { pauseOverLevelPanel(false); }},
                                         HudState{"CampaignEndPanel", [] { endPanel(Mode::easy); }},
                                         HudState{"GodEndPanel", [] { endPanel(Mode::god); }},
                                         HudState{"CampaignCounters", [] { campaignLongest(false); }},
                                         HudState{"CampaignLevelPanel", [] { campaignLongest(true); }},
                                         HudState{"UpgradePage1", [] { upgradePage(1); }},
                                         HudState{"UpgradePage2", [] { upgradePage(2); }},
                                         HudState{"UpgradePage3", [] { upgradePage(3); }},
                                         HudState{"UpgradePage4", [] { upgradePage(4); }},
                                         HudState{"StatisticsPage", statisticsPage},
                                         HudState{"ReplaysPage", replaysPage}),
                         [](const testing::TestParamInfo<HudState>& i) { return std::string(i.param.name); });
