/*
 * Builds the kill-mode screen as one object stretched over the canvas: the widgets are created
 * first to last under it, and the killMod component on it, the director, is handed pointers to the
 * ones it is to drive. Two labels go on the game-over panel instead, so they come and go with that
 * panel. Positions are centres measured from the parent's lower left corner, y upward, so half a
 * panel's size is its middle.
 */
#include "content/battle/KillModHud.h"

#include <string>

#include "content/UiKit.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/Enemies.h"
#include "modes/killMod.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "wiring/Names.h"

using engine::GameObject;
using engine::Vec2;
using engine::World;

namespace battle {

namespace {

// Under the health bar (ten bars reach x = 568) and the corner buttons: the wallet on the left,
// wide enough for ten digits at the size its pop swells to, the wave number on the right, and
// the wave bar in a row of its own below them.
constexpr Vec2 kWalletCentre{300, 1745};
// Spans x 40 to 560 and y 1703 to 1787, which leaves 220 free before the wave label starts at x
// 780.
constexpr Vec2 kWalletSize{520, 84};
constexpr Vec2 kWaveBarCentre{540, 1672};
// Reaches y 1689 at the top, 14 under the wallet's lower edge at 1703; a taller bar or a lower
// wallet eats into that gap.
constexpr Vec2 kWaveBarSize{800, 34};
constexpr Vec2 kWaveLabelCentre{890, 1745};
constexpr Vec2 kWaveLabelSize{220, 76};
constexpr Vec2 kBannerCentre{540, 1180};
constexpr Vec2 kBannerSize{760, 240};
constexpr Vec2 kStartPanelSize{820, 700};
constexpr Vec2 kStartPanelCentre{540, 1150};
constexpr engine::Color kBarBack{0, 0, 0, 0.45f};
constexpr engine::Color kBarFill{1, 0.75f, 0.25f, 1};
constexpr engine::Color kBannerBack{0.1f, 0.05f, 0.2f, 0.75f};
constexpr float kBannerFont = 120, kWaveFont = 56;
// The death bonus sits between the game-over title and the battery row.
constexpr float kBonusDrop = 200, kBonusFont = 56;

GameObject& at(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size) {
    return ui_kit::element(w, name, parent, centre, size);
}

engine::Text& text(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size,
                   const std::string& value, float font) {
    return ui_kit::text(w, name, parent, centre, size, value, font, kLabelColor);
}

}  // namespace

void buildKillModDirector(World& w, GameObject& canvas, GameObject& gameOverPanel, GameObject& healthBar) {
    GameObject& self = w.create("killMod", &canvas);
    // Filling the canvas lets the children below use canvas coordinates for their centres.
    self.addComponent<engine::RectTransform>().stretch();
    // Child 0: the running wallet; child 1: the wave bar.
    auto& wallet = text(w, "kills", self, kWalletCentre, kWalletSize, "$ 0", 50);
    wallet.setBold(true);
    GameObject& bar = at(w, "waveTimer", self, kWaveBarCentre, kWaveBarSize);
    bar.addComponent<engine::Image>(nullptr, kBarBack);
    GameObject& fill = w.create("waveFiller", &bar);
    fill.addComponent<engine::RectTransform>().stretch(4);
    auto& filler = fill.addComponent<engine::Image>(nullptr, kBarFill);
    filler.setFillMethod(engine::Image::Fill::Horizontal);

    // The component exists before its fields are filled, so killMod cannot count on them at the
    // moment it is added.
    auto& director = self.addComponent<killMod>();
    // The templates come in BirdKind order, so an index into this list is also the kind.
    director._birds = birdTemplates();
    director.waveFiller = &filler;
    // Kept as a plain address, like the widgets, so the health bar has to outlive the director.
    director.healthBar = &healthBar;

    GameObject& score = at(w, "scorePanel", self, kWaveLabelCentre, kWaveLabelSize);
    score.addComponent<engine::Image>(nullptr, kBannerBack);
    director.scorePanel = &score;
    director.waveLevelText =
        &text(w, "waveLevel", score, {kWaveLabelSize.x / 2, kWaveLabelSize.y / 2}, kWaveLabelSize, "1x", kWaveFont);
    director.waveLevelText->setBold(true);

    // In the 240 high banner the title is centred at 200 and the wave text at 100, so a 120 high
    // line reaches about 160 and stays clear of the title's lower edge at 170.
    GameObject& banner = at(w, "waveBanner", self, kBannerCentre, kBannerSize);
    banner.addComponent<engine::Image>(nullptr, kBannerBack);
    director.waveLevelBackAnimtionGO = &banner;
    text(w, "waveBannerTitle", banner, {kBannerSize.x / 2, kBannerSize.y - 40}, {kBannerSize.x, 60}, "WAVE", kHintSize);
    auto& bannerText =
        text(w, "waveBannerText", banner, {kBannerSize.x / 2, kBannerSize.y / 2 - 20}, kBannerSize, "", kBannerFont);
    bannerText.setBold(true);
    director.waveLevelBackAnimtionText = &bannerText;

    // Measured up the 700 high panel, the rows are centred at 590 (title), 450 (rules), 320
    // (wallet) and 150 (button).
    GameObject& start = at(w, "KillModStartPanel", self, kStartPanelCentre, kStartPanelSize);
    start.addComponent<engine::Image>(nullptr, kPanelColor);
    text(w, "title", start, {kStartPanelSize.x / 2, kStartPanelSize.y - 110}, {kStartPanelSize.x, 120}, "Kill mode",
         kTitleSize)
        .setBold(true);
    text(w, "rules", start, {kStartPanelSize.x / 2, kStartPanelSize.y - 250}, {kStartPanelSize.x - 80, 120},
         "Survive the waves. Each wave reached pays 50 when you fall.", kHintSize);
    director.startKillText =
        &text(w, "wallet", start, {kStartPanelSize.x / 2, kStartPanelSize.y - 380}, {500, 100}, "$ 0", kLabelSize);
    GameObject& go = at(w, "startButton", start, {kStartPanelSize.x / 2, 150}, {kPanelButton, kPanelButton});
    go.addComponent<engine::Image>(engine::SpriteRegistry::get("buttonPlay")).setPreserveAspect(true);
    auto& startButton = go.addComponent<engine::Button>();
    // The button reaches the director through the operation's name, so the name and killMod have
    // to agree.
    startButton.bind(&director, ops::killModStartButton);
    startButton.setShortcuts(kPanelKey, kPanelKey2);
    director.KillModStartPanel = &start;

    // On the game-over panel: the death bonus and the wallet counting up to it.
    const Vec2 panel = kPanelSize;
    // The bonus starts empty and ends 235 below the panel's top; the wallet begins at 355, leaving
    // 120 between them.
    director.BonenusText = &text(w, "bonus", gameOverPanel, {panel.x / 2, panel.y - kBonusDrop}, {panel.x, 70}, "", kBonusFont);
    director.afterDiekillShow =
        &text(w, "wallet", gameOverPanel, {panel.x / 2, panel.y - 400}, {panel.x, 90}, "$ 0", kLabelSize);
}

}  // namespace battle
