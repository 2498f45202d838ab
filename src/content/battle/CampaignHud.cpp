/*
 * Creates the campaign's director object and the interface it drives, then hands it pointers to
 * the pieces. The director component comes first, because the helpers that build the counters, the
 * boss bar and the level panel store their results straight into it. Lists of birds, icons, words
 * and bosses are filled in alongside. The start button calls back into the director, while the
 * buttons of the end panels call the HUD. Panels and bars live on the canvas, the particle effects
 * in the world.
 */
#include "content/battle/CampaignHud.h"

#include <memory>
#include <string>

#include "content/UiKit.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/Bosses.h"
#include "content/battle/CampaignEffects.h"
#include "content/battle/Enemies.h"
#include "modes/levels.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "wiring/Names.h"

using engine::GameObject;
using engine::Vec2;
using engine::World;
using Property = engine::AnimationClip::Property;

namespace battle {

namespace {

// The target counters, under the health bar: icon and number, the second pair to the right.
constexpr Vec2 kFirstIcon{110, 1660}, kFirstNumber{270, 1660};
constexpr Vec2 kSecondIcon{560, 1660}, kSecondNumber{790, 1660};
constexpr float kIconSize = 110;
// A box reaches half its width to each side of its centre: the first number spans x 160 to 380,
// the second 530 to 1050, which leaves more room for the second.
constexpr Vec2 kFirstNumberSize{220, 110}, kSecondNumberSize{520, 110};
constexpr float kCounterFont = 80;
constexpr Vec2 kDifficultyCentre{540, 1760};
constexpr float kDifficultyFont = 40;

// The same height as the target counters. At 800 wide the bar spans x 140 to 940 and so lies
// across their row; it starts hidden.
constexpr Vec2 kBossBarCentre{540, 1660};
constexpr Vec2 kBossBarSize{800, 54};
// Opaque: a boss that wanders up under its own bar does not show through what is left of it.
constexpr engine::Color kBossBarBack{0.04f, 0.04f, 0.08f, 1};
constexpr engine::Color kBossBarFill{0.9f, 0.18f, 0.2f, 1};

constexpr Vec2 kLevelPanelCentre{540, 1050};
constexpr Vec2 kLevelPanelSize{820, 900};
constexpr float kLevelFont = 96;
// With this centre and height the goal spans y 272 to 382, just below the kill points, whose box
// ends at y 400. A taller box would run into them.
constexpr float kGoalLineY = 327, kGoalLineHeight = 110;  // two lines between the kill points and the button
// The first two are the lengths of the pop-in and the leaving animation, the third is the scale at
// which the pop-in starts.
constexpr float kPanelPop = 0.25f, kPanelLeave = 0.3f, kPanelSmall = 0.7f;

constexpr Vec2 kEndPanelCentre{540, 1050};
constexpr Vec2 kEndPanelSize{860, 900};

constexpr engine::Color kPurple{0.72f, 0.35f, 1, 1};
// White with alpha 0: something drawn in it is present but cannot be seen.
constexpr engine::Color kHidden{1, 1, 1, 0};

// World places of the effects: over the counters, above the field, over the panel.
constexpr engine::Vec3 kFirstShine{-1.5f, 3.6f, 0}, kSecondShine{1.0f, 3.6f, 0};
constexpr engine::Vec3 kRockRainLeft{-1.4f, 5.4f, 0}, kRockRainRight{1.4f, 5.4f, 0};
constexpr engine::Vec3 kFireworks{0, 3.0f, 0};

// Centres are measured from the parent's lower left corner with y growing upwards, which is why
// the panels below write s.y - 120 for a line near the top.
GameObject& at(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size) {
    return ui_kit::element(w, name, parent, centre, size);
}

engine::Text& text(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size,
                   const std::string& value, float font) {
    return ui_kit::text(w, name, parent, centre, size, value, font, kLabelColor);
}

// The operation is bound by name, so the text must match one that the target knows, and the target
// must live as long as the button can be pressed.
engine::Button& button(World& w, const std::string& name, GameObject& parent, Vec2 centre, const char* sprite,
                       engine::Behaviour* target, const char* operation) {
    GameObject& o = at(w, name, parent, centre, {kPanelButton, kPanelButton});
    o.addComponent<engine::Image>(engine::SpriteRegistry::get(sprite)).setPreserveAspect(true);
    auto& b = o.addComponent<engine::Button>();
    b.bind(target, operation);
    return b;
}

// Takes the settings by value and moves them into the component, so two effects made from the same
// function share nothing. The object has no parent, and its place is in world units, not canvas
// units.
engine::ParticleEffect& effect(World& w, const char* name, engine::ParticleSettings s, engine::Vec3 where) {
    GameObject& o = w.create(name);
    o.transform().setPosition(where);
    return o.addComponent<engine::ParticleEffect>(std::move(s));
}

// The panel pops in while "levelComplete" is true and shrinks away when it turns false.
std::shared_ptr<engine::AnimatorController> levelPanelAnimation() {
    auto shown = std::make_shared<engine::AnimationClip>();
    shown->name = "levelPanelIn";
    shown->length = kPanelPop;
    // Overshoots a little before settling: scale 0.7 at the start, 1.05 at 0.175 seconds, 1 at
    // 0.25 seconds.
    shown->tracks.push_back({"", Property::Scale, {{0, kPanelSmall}, {kPanelPop * 0.7f, 1.05f}, {kPanelPop, 1}}, false});
    auto leaving = std::make_shared<engine::AnimationClip>();
    leaving->name = "levelPanelOut";
    leaving->length = kPanelLeave;
    leaving->tracks.push_back({"", Property::Scale, {{0, 1}, {kPanelLeave, 0.2f}}, false});
    auto c = std::make_shared<engine::AnimatorController>();
    c->states = {{"shown", shown, 1}, {"leaving", leaving, 1}};
    // The first flag in each row is the value levelComplete must have for the change, so the two
    // rows are opposites and the panel can go back and forth. The state names must match those in
    // the list above.
    c->transitions = {{"shown", "leaving", "levelComplete", false, false},
                      {"leaving", "shown", "levelComplete", true, false}};
    c->defaultState = "shown";
    return c;
}

// The order in which the children are made matters, because two of them are found by position. New
// elements belong after killLevelComplete; one put in earlier would shift the numbers 0 and 3.
GameObject& levelPanel(World& w, GameObject& canvas, levels& director) {
    GameObject& panel = at(w, "levelCompaletPanel", canvas, kLevelPanelCentre, kLevelPanelSize);
    panel.addComponent<engine::Image>(nullptr, kPanelColor);
    const Vec2 s = kLevelPanelSize;
    // Child 0: the level number; child 3: the kill points banked so far.
    text(w, "currentLevelNo", panel, {s.x / 2, s.y - 120}, {s.x, 140}, "LEVEL: 0-11", kLevelFont).setBold(true);
    text(w, "caption", panel, {s.x / 2, s.y - 250}, {s.x, 70}, "get ready", kHintSize);
    text(w, "bankCaption", panel, {s.x / 2, s.y - 370}, {s.x, 60}, "kill points", kHintSize);
    text(w, "killLevelComplete", panel, {s.x / 2, s.y - 450}, {s.x, 100}, "$ 0", kLabelSize).setBold(true);
    // Bound to the director, not to the HUD, and it can be pressed with either of two keys as
    // well.
    button(w, "startLevelButton", panel, {s.x / 2, 170}, "buttonPlay", &director, ops::clickStartLevel)
        .setShortcuts(kPanelKey, kPanelKey2);
    // Under the rest, what wins the level, in words.
    director.levelGoal = &text(w, "levelGoal", panel, {s.x / 2, kGoalLineY}, {s.x - 60, kGoalLineHeight}, "", kHintSize);
    auto& animator = panel.addComponent<engine::Animator>(levelPanelAnimation());
    // Keeps the panel moving at normal speed when game time is slowed or stopped.
    animator.setRealTime(true);
    return panel;
}

// Both helper lambdas capture by reference, which is fine as they are used up before this function
// returns. The pictures start without a sprite and the numbers at 0. The director keeps the
// number's object, but for the difficulty label it keeps the Text itself.
void counters(World& w, GameObject& canvas, levels& director) {
    auto icon = [&](const char* name, Vec2 centre) -> GameObject& {
        GameObject& o = at(w, name, canvas, centre, {kIconSize, kIconSize});
        o.addComponent<engine::Image>(nullptr).setPreserveAspect(true);
        return o;
    };
    auto number = [&](const char* name, Vec2 centre, Vec2 size) -> GameObject& {
        engine::Text& t = text(w, name, canvas, centre, size, "0", kCounterFont);
        t.setBold(true);
        return t.gameObject();
    };
    director.leftEnemyIcon = &icon("leftEnemyIcon", kFirstIcon);
    director.leftEnemyNumber = &number("leftEnemyNumber", kFirstNumber, kFirstNumberSize);
    director.two_leftEnemyIcon = &icon("two_leftEnemyIcon", kSecondIcon);
    director.two_leftEnemyNumber = &number("two_leftEnemyNumber", kSecondNumber, kSecondNumberSize);
    director.difficultyMod = &text(w, "difficultyMod", canvas, kDifficultyCentre, {300, 60}, "easy", kDifficultyFont);
}

// The director gets two handles: the whole display, to show or hide it, and the coloured image, to
// set how full it is. The fill is a child of the dark backing, so hiding the display hides both.
void bossHealth(World& w, GameObject& canvas, levels& director) {
    GameObject& display = at(w, "bossHealthSystem", canvas, kBossBarCentre, kBossBarSize);
    display.addComponent<engine::Image>(nullptr, kBossBarBack);
    GameObject& fill = w.create("bossHealthBar", &display);
    fill.addComponent<engine::RectTransform>().stretch(6);
    auto& bar = fill.addComponent<engine::Image>(nullptr, kBossBarFill);
    // Lets the bar shorten sideways through its fill amount, without resizing its rectangle.
    bar.setFillMethod(engine::Image::Fill::Horizontal);
    display.setActive(false);
    director.bossHealthSystem = &display;
    director.bossHealthBar = &bar;
}

// An end panel: a title, a line, the name of what comes next (on the first panel) and the
// HUD's ways on: a fresh campaign or the menu.
GameObject& endPanel(World& w, GameObject& canvas, engine::Behaviour& hud, const char* name, const char* title,
                     const char* line, engine::Text** nextName) {
    // The panel is filled first and switched off last, so it stands complete but unseen until
    // someone activates it.
    GameObject& panel = at(w, name, canvas, kEndPanelCentre, kEndPanelSize);
    panel.addComponent<engine::Image>(nullptr, kPanelColor);
    const Vec2 s = kEndPanelSize;
    text(w, "title", panel, {s.x / 2, s.y - 130}, {s.x, 140}, title, kTitleSize).setBold(true);
    text(w, "line", panel, {s.x / 2, s.y - 300}, {s.x - 60, 80}, line, kHintSize);
    // A caller that wants no name of a next mode passes null and the line is left out. Otherwise
    // the caller's pointer is set to the new text.
    if (nextName) {
        *nextName = &text(w, "EndPanelModText", panel, {s.x / 2, s.y - 430}, {s.x, 140}, "Hard", kLevelFont);
        (*nextName)->setBold(true);
    }
    // The two buttons stand 130 to either side of the middle: on a panel 860 wide, at x 300 and
    // 560. Just this one gets the keys, so a key press plays on and does not leave for the menu.
    button(w, "playOnButton", panel, {s.x / 2 - 130, 190}, "buttonPlay", &hud, ops::startAgain)
        .setShortcuts(kPanelKey, kPanelKey2);
    button(w, "menuButton", panel, {s.x / 2 + 130, 190}, "buttonMenu", &hud, ops::mainManu);
    panel.setActive(false);
    return panel;
}

}  // namespace

// The canvas, the HUD and the slow-motion button must exist beforehand, since their addresses are
// stored. The returned director belongs to the object created here in the world.
levels& buildCampaignDirector(World& w, GameObject& canvas, engine::Behaviour& hud, GameObject& slowMoButton) {
    GameObject& self = w.create(names::levels);
    auto& director = self.addComponent<levels>();
    // These three lists run in the same order of bird kinds, so one index fits them all. The icons
    // and the words have one entry more at the end, which stands for any bird.
    director._birds = birdTemplates();
    director.enemyIcon = birdIcons();
    director.birdNames = birdLooks();
    // The words in braces are places for numbers and bird names. The entries carry no key, just
    // their position, so keep the order when a text is changed.
    director.goalTexts = {"shoot down {n} {bird}", "shoot down {n} {bird} and {n2} {bird2}", "survive {n} seconds",
                          "shoot down {n} birds and let none escape", "defeat the boss"};
    // Boss1, Boss2 and Boss3 in that order; with BossesPending.cpp linked in, all three entries
    // are empty templates.
    director.bosses = bossTemplates();
    director.electricLaser = electricLaserTemplate();
    director.perpal = kPurple;
    director.transparent = kHidden;
    director.textOrignalColor = kLabelColor;
    director.slowMoButton = &slowMoButton;

    counters(w, canvas, director);
    bossHealth(w, canvas, director);
    // Receives the mode text from the first end panel and is then passed to the director. The
    // final panel has no such text and gets null.
    engine::Text* nextName = nullptr;
    director.theEndPanel = &endPanel(w, canvas, hud, "theEndPanel", "Campaign won!",
                                     "twelve levels and three bosses behind you. Now try", &nextName);
    director.EndPanelModText = nextName;
    director.finalTheEndPanel = &endPanel(w, canvas, hud, "finalTheEndPanel", "God beaten!",
                                          "nothing flies that you cannot bring down. Back to easy?", nullptr);
    director.levelCompaletPanel = &levelPanel(w, canvas, director);

    // The rain needs two objects, one to the left and one to the right, because an effect falls
    // from the place of its own object. The two counter flashes are split for the same reason.
    director.rockRainPartical = &effect(w, "rockRainPartical", rockRain(), kRockRainLeft);
    director.rockRainPartical2 = &effect(w, "rockRainPartical2", rockRain(), kRockRainRight);
    director.shinePartical = &effect(w, "shinePartical", counterShine(), kFirstShine);
    director.shinePartical2 = &effect(w, "shinePartical2", counterShine(), kSecondShine);
    director.fireCraker = &effect(w, "fireCraker", fireworks(), kFireworks);
    return director;
}

}  // namespace battle
