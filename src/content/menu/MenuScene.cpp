/*
 * Builds the main menu entirely in code, as three builders that run in order and share what they
 * make through one small shared record. The first makes the lasting objects, the menu component,
 * the camera and the three themed backgrounds; the second makes the canvas with the home page, the
 * choice of mode and the upgrade screen; the third adds the panels, the loading screen, the alerts
 * and the frame-rate counter. Along the way the helpers store pointers to what they create in the
 * fields of the menu component, and bind buttons and sliders to its operations by name. Pages that
 * open later are built in full and then switched off, so opening one needs no construction.
 */
#include "content/menu/MenuScene.h"

#include <algorithm>
#include <string>
#include <memory>
#include <vector>

#include "content/art/GameArt.h"
#include "content/battle/BattleLayout.h"
#include "content/menu/MenuAnimations.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuUi.h"
#include "content/ServiceSettings.h"
#include "content/menu/UpgradeScreen.h"
#include "content/sounds/SoundManagerObject.h"
#include "menu/mainManu.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/FPSDisplay.h"
#include "services/openLink.h"
#include "services/adServiceStarter.h"
#include "services/fullScreenAdHook.h"
#include "services/offlineCheck.h"
#include "state/SaveSystemSetup.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

using engine::GameObject;
using engine::SpriteRegistry;
using engine::Text;
using engine::World;
using namespace menu_layout;
using namespace menu_ui;

namespace {

// ---- the objects of the whole run


// ---- the world behind the menu: a background per difficulty, each with its weather

engine::ParticleSettings rain(const char* sprite, engine::Color start, engine::Color end) {
    // Common base of the three weathers: the others call this and then override what differs, so a
    // change here reaches snow, fire and magic alike. With rate and lifetime in the same time
    // unit, at most about 16 x 11 = 176 particles live at once, well under the cap of 400.
    engine::ParticleSettings s;
    s.sprite = SpriteRegistry::get(sprite);
    s.looping = true;
    s.rate = 16;
    s.maxParticles = 400;
    // Particles are born along a thin, wide strip, so they enter across the width of the view
    // rather than from one point.
    s.area = engine::ParticleSettings::Area::Box;
    s.areaSize = {3.4f, 0.1f};
    // Straight down, with the spread added around it; a weather that rises has to override this.
    s.direction = -90;
    s.spread = 24;
    s.speed = {0.5f, 1.1f};
    s.lifetime = {9, 11};
    s.size = {0.06f, 0.14f};
    s.startColor = start;
    s.endColor = end;
    // One layer above the backgrounds, which theme() puts on kBackgroundLayer itself, so the
    // particles show in front of the picture and not behind it.
    s.sortingLayer = battle::kBackgroundLayer + 1;
    return s;
}

// White at both ends, with just the opacity falling from 0.85 to 0.25, so a flake is still faintly
// visible when its life ends.
engine::ParticleSettings snowRain() { return rain("particleSnow", {1, 1, 1, 0.85f}, {1, 1, 1, 0.25f}); }

engine::ParticleSettings fireRain() {
    // The end colour has zero opacity, so an ember fades out completely instead of popping away.
    auto s = rain("particleSpark", {1, 0.75f, 0.3f, 1}, {1, 0.3f, 0.1f, 0});
    s.direction = 90;   // embers rise from the lava
    s.speed = {0.6f, 1.4f};
    // Embers are faster than snow, so a shorter life still carries them a similar way: 0.6 x 8 =
    // 4.8 units for a slow, long-lived one against 0.5 x 11 = 5.5 for such a flake.
    s.lifetime = {5, 8};
    s.spin = {-90, 90};
    return s;
}

engine::ParticleSettings magicRain() {
    // Drifts down like the snow, since the direction is left as the base sets it; slower speed, a
    // spin and larger sizes make the difference.
    auto s = rain("menuSparkle", {0.85f, 0.75f, 1, 1}, {0.45f, 0.95f, 1, 0});
    s.speed = {0.25f, 0.6f};
    s.spin = {-60, 60};
    s.size = {0.08f, 0.2f};
    return s;
}

// Makes one background and its weather, returns the background and hands the particle effect back
// through `effect`. `fromBelow` places the emitter and does not turn the particles, so it has to
// agree with the direction in `weather`: true goes with the rising fire, false with the two that
// fall.
GameObject& theme(World& w, const char* name, const char* sprite, engine::ParticleSettings weather, bool fromBelow,
                  engine::Ref<engine::ParticleEffect>& effect) {
    GameObject& bg = w.create(name);
    auto& sr = bg.addComponent<engine::SpriteRenderer>(SpriteRegistry::get(sprite));
    sr.setSorting(battle::kBackgroundLayer);
    // With no sprite there is no size to divide by, and the background keeps its default scale.
    if (const auto& s = sr.sprite()) {
        // The larger of the two ratios makes the picture cover the view in both directions,
        // cropping what sticks out; the smaller would leave bare strips. For example, a view 5
        // wide and 10 high with a sprite of 4 by 5 gives 1.25 and 2: k is 2 and the picture
        // becomes 8 by 10.
        const float k = std::max(2 * battle::kCameraSize * battle::kAspect / s->worldWidth(),
                                 2 * battle::kCameraSize / s->worldHeight());
        bg.transform().setLocalScale({k, k, 1});
    }
    // The weather is its own object: only the theme's own weather is ever started.
    GameObject& fall = w.create(std::string(name) + "Weather");
    // Just outside the view, 0.3 under the bottom edge or 0.5 over the top one, so particles drift
    // in instead of appearing in sight.
    fall.transform().setPosition({0, fromBelow ? -battle::kCameraSize - 0.3f : battle::kCameraSize + 0.5f, 0});
    // The caller's reference is the way to this effect later; the returned background does not
    // lead to it, because the weather is not its child.
    effect = &fall.addComponent<engine::ParticleEffect>(std::move(weather));
    return bg;
}

// Makes the camera and the three themes, with snow as the one left active. The view set here uses
// the same size and aspect constants that theme() scales and places by, so the two have to change
// together.
void world(World& w, mainManu& m) {
    GameObject& cam = w.create("Main Camera");
    cam.setTag(tags::MainCamera);
    auto& camera = cam.addComponent<engine::Camera>();
    camera.setOrthographicSize(battle::kCameraSize);
    camera.setAspect(battle::kAspect);
    camera.setBackgroundColor(battle::kSkyColor);
    m.snowBG = &theme(w, "snowBG", "bgSnow", snowRain(), false, m.snowRain);
    m.fireBG = &theme(w, "fireBG", "bgFire", fireRain(), true, m.fireRain);
    m.magicBG = &theme(w, "magicBG", "bgMagic", magicRain(), false, m.magicRain);
    // Switches off the background pictures alone. The weather objects stand beside them, not under
    // them, and are reached through the menu's rain fields.
    m.fireBG->setActive(false);
    m.magicBG->setActive(false);
}

// ---- home page and the choice of mode

engine::Text& bold(engine::Text& t) {
    // Returns the text it was given, so a call can wrap a creation and still be stored or chained.
    t.setBold(true);
    return t;
}

// The title hangs directly under the menu root and is not entered in either group, so its path is
// not among the elements handed to the animations.
void title(World& w, GameObject& root) {
    GameObject& t = stretched(w, "title", root);
    picture(w, "band", t, kTitleBandCentre, kTitleBandSize, "menuBand");
    picture(w, "feather", t, kFeatherCentre, {kFeatherSize, kFeatherSize}, "menuFeather");
    bold(text(w, "name", t, kTitleCentre, {1040, 170}, "featherstorm", kTitleFont, kTitleColor));
    text(w, "tagline", t, kSubtitleCentre, {1000, 70}, "shoot down the storm", kSubtitleFont, kTextColor);
}

// A line of text on a dark chip, readable over every background.
GameObject& chip(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size, const std::string& words,
                 float font) {
    GameObject& c = picture(w, name, parent, centre, size, "menuChipDark", kChipTint).gameObject();
    // Positions count from the parent's bottom-left corner, so half the size is the middle of the
    // chip: on a chip of 300 by 80 the label is centred at (150, 40) and covers it exactly.
    text(w, "label", c, {size.x / 2, size.y / 2}, size, words, font, kTextColor);
    return c;
}

// Adds a button or caption to a group of the home page; its path is what the animations move.
struct Group {
    GameObject& object;
    std::string name;
    std::vector<std::string> elements;
    // Gives a path relative to the menu root, where the animator sits, such as "home/playButton".
    // Renaming an element changes its path too, but moving it deeper in the tree would leave the
    // path wrong.
    void add(const GameObject& o) { elements.push_back(name + "/" + o.name()); }
};

// Fills the home page and records each button and caption in the group in the order they are made,
// which is the order the animation controller receives them in.
void homeButtons(World& w, Group& home, mainManu& m, engine::Animator& homeAnimator) {
    GameObject& g = home.object;
    home.add(button(w, "playButton", g, kPlayCentre, kPlaySize, "menuPillGreen", &m, ops::clickOnPlay, {}, "PLAY",
                    kBigButtonFont).gameObject());
    // Kept in a variable because this button does two things when pressed: it runs the bound
    // operation of the menu, and the listener below starts the animation.
    auto& upgrades = button(w, "upgradesButton", g, kUpgradesCentre, kWideButton, "menuPillOrange", &m, ops::upgrade, {},
                            "UPGRADES", kButtonFont);
    // The upgrade screen rises over the home page when the shop opens.
    upgrades.addListener([anim = engine::Ref<engine::Animator>(&homeAnimator)] {
        // The listener lives on after this function returns, so it holds a Ref and tests it before
        // playing rather than relying on the parameter.
        if (anim) anim->play("upgradeEnter");
    });
    home.add(upgrades.gameObject());
    // The same operation opens and closes the panel: true is passed here, false by the panel's own
    // close button.
    home.add(button(w, "statsButton", g, kStatsCentre, kWideButton, "menuPillBlue", &m, ops::stats, true, "STATISTICS",
                    kButtonFont).gameObject());

    // One entry of the bottom row. An empty argument means the operation is bound without one, as
    // for quit.
    struct Round {
        const char* name;
        const char* sprite;
        const char* operation;
        engine::OpArg arg;
        const char* caption;
    };
    // Quit has to stay last: the touch layout drops it by shortening the loop, not by looking at
    // the names.
    const Round row[3] = {{"settingsButton", "buttonSettings", ops::settingSection, 1, "settings"},
                          {"aboutButton", "menuAbout", ops::aboutSection, 1, "about"},
                          {"quitButton", "menuQuit", ops::appClose, {}, "quit"}};
    // A page cannot be closed by the game: on a phone's page the row has no quit.
    const bool touchOnly = engine::Application::touchOnly();
    const int shown = touchOnly ? 2 : 3;
    for (int i = 0; i < shown; ++i) {
        // Two buttons need other positions than three to stay evenly set, so the touch layout has
        // its own table, read here for i = 0 and 1.
        const float x = touchOnly ? kRoundRowTouchX[i] : kRoundRowX[i];
        home.add(button(w, row[i].name, g, {x, kRoundRowY}, {kRoundButton, kRoundButton}, row[i].sprite, &m,
                        row[i].operation, row[i].arg).gameObject());
        // The caption is a separate element beside the button and is recorded in the group too, so
        // button and caption can be animated alike. The first one is named "settingsCaption".
        home.add(chip(w, std::string(row[i].caption) + "Caption", g, {x, kRoundCaptionY}, kCaptionChip,
                      row[i].caption, kCaptionFont));
    }
    // The help line describes the controls and is left out where the application reports touch
    // alone.
    if (!touchOnly)
        home.add(chip(w, "controlsHelp", g, kControlsHelpCentre, kControlsHelpChip, kControlsHelp, kCaptionFont));
}

// Builds the page behind PLAY: two large buttons, each with a hint beneath it, and a way back.
// Like the home page it records its elements for the animations, so a new element that should move
// with the rest must go through add().
void modeChoice(World& w, Group& modes, mainManu& m) {
    GameObject& g = modes.object;
    modes.add(chip(w, "modeCaption", g, kModeCaptionCentre, kHintChip, "choose your fight", kBodyFont));
    modes.add(button(w, "campaignButton", g, kCampaignCentre, kPlaySize, "menuPillGreen", &m, ops::loadGame, {}, "CAMPAIGN",
                     kBigButtonFont).gameObject());
    // Placed relative to its button, so moving the button takes the hint along. Y grows upwards,
    // hence the minus: a centre at 900 and a drop of 130 put the hint at 770.
    modes.add(chip(w, "campaignHint", g, {kCampaignCentre.x, kCampaignCentre.y - kModeHintDrop}, kHintChip,
                   "twelve levels, three bosses", kSmallFont));
    modes.add(button(w, "killModeButton", g, kKillModeCentre, kPlaySize, "menuPillRed", &m, ops::loadKillerMod, {},
                     "KILL MODE", kBigButtonFont).gameObject());
    modes.add(chip(w, "killModeHint", g, {kKillModeCentre.x, kKillModeCentre.y - kModeHintDrop}, kHintChip,
                   "endless waves: how far can you go?", kSmallFont));
    modes.add(button(w, "backButton", g, kModeBackCentre, {kBackButton, kBackButton}, "buttonBack", &m, ops::clickOnPlayBack)
                  .gameObject());
}

// The order matters here. The animator is added first because the upgrades button captures it, and
// its controller is set last because it needs the element paths that the two groups collect while
// they are filled.
void menuRoot(World& w, GameObject& canvas, mainManu& m) {
    GameObject& root = stretched(w, "menuRoot", canvas);
    auto& animator = root.addComponent<engine::Animator>();
    m.homePageButtonEnter = &animator;
    title(w, root);
    // The name is given twice, once for the object and once for the paths, and both must be the
    // same.
    Group home{stretched(w, "home", root), "home", {}};
    homeButtons(w, home, m, animator);
    Group modes{stretched(w, "modeChoice", root), "modeChoice", {}};
    modeChoice(w, modes, m);
    // The menu starts on the home page; this group is complete but hidden.
    modes.object.setActive(false);
    buildUpgradeScreen(w, root, m);
    // These names are looked up under the root, so they must match the objects created above and
    // the "upgradeScreen" that buildUpgradeScreen names itself.
    animator.setController(menu_animations::homePage({"home", "modeChoice", "upgradeScreen", home.elements, modes.elements}));
}

// ---- panels over the home page

engine::Button& closeButton(World& w, GameObject& panel, mainManu& m, const char* operation, engine::OpArg arg) {
    // The argument is what makes the operation close instead of open, so it has to suit the
    // operation: 0 for settings and about, false for statistics and replays.
    return button(w, "closeButton", panel, {kCanvasWidth / 2, kCloseY}, {kBackButton, kBackButton}, "buttonClose", &m,
                  operation, std::move(arg));
}

// Here x is the left edge of the line, not its centre. The box is 600 wide and centred 300 further
// right, so x = 100 gives a box from 100 to 700 with the words starting at 100.
engine::Text& leftText(World& w, const std::string& name, GameObject& parent, float x, float y, const std::string& words,
                       float font, engine::Color c) {
    auto& t = text(w, name, parent, {x + 300, y}, {600, 70}, words, font, c);
    t.setAlignment(Text::Align::Left);
    return t;
}

void settings(World& w, GameObject& canvas, mainManu& m) {
    // Children 3 and 4 are the two sliders: the menu finds them there.
    GameObject& p = panel(w, "settingPanel", canvas, "SETTINGS");
    // The card is child 0 of the panel and these captions are 1 and 2, which makes the sliders 3
    // and 4. The panel's title does not count, since it hangs under the card. Anything new must be
    // added after the sliders or their indexes shift.
    leftText(w, "musicCaption", p, kCaptionLeftX, kMusicCaptionY, "music", kCardTitleFont, kTextColor);
    leftText(w, "effectsCaption", p, kCaptionLeftX, kEffectsCaptionY, "effects", kCardTitleFont, kTextColor);
    // Bound here as well as by the menu, so that a replay that moves a slider finds it.
    slider(w, "musicSlider", p, {kCanvasWidth / 2, kMusicSliderY}, kSliderSize, kMusicMax, true)
        .bind(&m, ops::musicSliderChanged);
    slider(w, "sfxSlider", p, {kCanvasWidth / 2, kEffectsSliderY}, kSliderSize, kEffectsMax, true)
        .bind(&m, ops::sfxSliderChanged);
    // The mirror image of leftText(): a box 300 wide centred 150 left of kVolumeRightX ends
    // exactly there, so the number grows leftwards from "0%" to "100%" and its right edge stays
    // put.
    auto volume = [&](const char* name, float y) -> engine::Text& {
        auto& t = text(w, name, p, {kVolumeRightX - 150, y}, {300, 70}, "0%", kCardTitleFont, kGold);
        t.setAlignment(Text::Align::Right);
        return bold(t);
    };
    m.musicVolumeText = &volume("musicVolumeText", kMusicCaptionY);
    m.sfxVolumeText = &volume("sfxVolumeText", kEffectsCaptionY);
    text(w, "fpsCaption", p, {kCanvasWidth / 2, kFpsCaptionY}, {800, 70}, "frames per second", kCardTitleFont, kTextColor);
    // Each value serves as the button's name, its argument and its caption, so changing one here
    // changes all three together.
    const int choices[4] = {30, 45, 60, 90};
    for (size_t k = 0; k < 4; ++k) {
        auto& b = button(w, "fps" + std::to_string(choices[k]), p, {kFpsX[k], kFpsY}, kFpsChip, "menuChipLight", &m,
                         ops::fpsSelection, choices[k], std::to_string(choices[k]), kCardTitleFont);
        // The default label colour is meant for dark backgrounds; these chips are light.
        labelOf(b).setColor(battle::kSkyColor);
        // Stored at the index of the choice, so entry 0 is the chip for 30 and entry 3 the one for
        // 90.
        m.settingFpsImage[k] = b.gameObject().getComponent<engine::Image>();
    }
    closeButton(w, p, m, ops::settingSection, 0);
    m.settingPanel = &p;
    // Hidden last, once the fields of the menu point at the finished parts.
    p.setActive(false);
}

// Builds the panel with placeholder values such as "$ 0" and "0x" and leaves the texts and level
// dots in the menu's fields, through which they can be filled in later.
void statistics(World& w, GameObject& canvas, mainManu& m) {
    GameObject& p = panel(w, "statsPanel", canvas, "STATISTICS");
    m.statsDifficultyModText = &bold(text(w, "difficulty", p, {kCanvasWidth / 2, kDifficultyY}, {800, 80}, "difficulty :",
                                          kCardTitleFont, kTextColor));
    for (int k = 0; k < kCampaignLevels; ++k) {
        // Six dots to a row. Index 7 gives row 1 and column 1, the second dot of the second row,
        // named "level8". More levels than the rows hold would read past kLevelDotsRowY.
        const int row = k / 6, column = k % 6;
        auto& dot = picture(w, "level" + std::to_string(k + 1), p,
                            {kLevelDotsFirstX + kLevelDotsStep * static_cast<float>(column), kLevelDotsRowY[row]},
                            {kLevelDot, kLevelDot}, "menuLevelDot", kLevelNotReached);
        bold(text(w, "number", dot.gameObject(), {kLevelDot / 2, kLevelDot / 2}, {kLevelDot, kLevelDot},
                  std::to_string(k + 1), kBodyFont, battle::kSkyColor));
        // Pushed in level order, so entry k belongs to level k + 1. Each starts in the colour for
        // a level not reached.
        m.statsLevelImage.push_back(&dot);
    }
    text(w, "killPointsCaption", p, {kCanvasWidth / 2, kKillPointsCaptionY}, {800, 60}, "kill points", kBodyFont, kDimText);
    m.statsKillPoints = &bold(text(w, "killPoints", p, {kCanvasWidth / 2, kKillPointsY}, {800, 90}, "$ 0", kHeadingFont, kGold));
    text(w, "bestWaveCaption", p, {kCanvasWidth / 2, kBestWaveCaptionY}, {800, 60}, "best kill-mode wave", kBodyFont,
         kDimText);
    m.killModScore = &bold(text(w, "bestWave", p, {kCanvasWidth / 2, kBestWaveY}, {800, 90}, "0x", kHeadingFont, kGold));
    closeButton(w, p, m, ops::stats, false);
    // Opens the replays panel from within this one, by the same operation that the replays panel
    // closes itself with.
    button(w, "replaysButton", p, kReplaysButtonCentre, kReplaysButton, "menuPillBlue", &m, ops::replays, true, "REPLAYS",
           kSmallFont);
    m.statsPanel = &p;
    p.setActive(false);
}

// Makes a fixed number of empty rows rather than one per replay; row k's text and its watch button
// go into two lists at the same index, which must be kept in step.
void replays(World& w, GameObject& canvas, mainManu& m) {
    GameObject& p = panel(w, "replaysPanel", canvas, "REPLAYS");
    for (int k = 0; k < kReplayRows; ++k) {
        // Rows run downwards, so y falls with each: a first row at 1200 and a step of 100 put the
        // third at 1000.
        const float y = kReplayFirstRowY - kReplayRowStep * static_cast<float>(k);
        auto& t = text(w, "replay" + std::to_string(k + 1), p, {kReplayTextX, y}, kReplayTextSize, "", kSmallFont, kTextColor);
        t.setAlignment(Text::Align::Left);
        m.replayRows.push_back(&t);
        // The object names count from 1, but the argument counts from 0 and so matches the index
        // in both lists: "watch1" passes 0.
        auto& watch = button(w, "watch" + std::to_string(k + 1), p, {kReplayWatchX, y}, kReplayWatch, "menuPillGreen", &m,
                             ops::watchReplay, k, "WATCH", kSmallFont);
        m.replayWatchButtons.push_back(&watch.gameObject());
    }
    m.noReplaysText = &text(w, "noReplays", p, {kCanvasWidth / 2, kNoReplaysY}, {800, 140},
                            "no replays yet: every battle you play is kept here", kBodyFont, kDimText);
    closeButton(w, p, m, ops::replays, false);
    m.replaysPanel = &p;
    p.setActive(false);
}

void about(World& w, GameObject& canvas, mainManu& m) {
    GameObject& p = panel(w, "aboutPanel", canvas, "ABOUT");
    picture(w, "feather", p, kAboutFeatherCentre, {kFeatherSize, kFeatherSize}, "menuFeather");
    text(w, "story", p, kAboutTextCentre, kAboutTextSize,
         "featherstorm is a small arcade shooter about one brave ship and a sky full of angry birds.\n\n"
         "It is made by a tiny independent studio: every sprite, every sound and every tune is drawn "
         "and played by the game itself.\n\nThank you for playing!",
         kBodyFont, kTextColor);
    // Made without a target at first, because the component it calls is added to the button's own
    // object and cannot exist before it. The real binding follows two steps down.
    auto& rate = button(w, "rateButton", p, kRateCentre, kRateSize, "menuPillGreen", nullptr, "", {}, "RATE US",
                        kCardTitleFont);
    auto& link = rate.gameObject().addComponent<openLink>(serviceSettings().storeLink);
    rate.bind(&link, ops::openPlayStoreLink);
    closeButton(w, p, m, ops::aboutSection, 0);
    m.aboutPanel = &p;
    p.setActive(false);
}

// Three cards under one shade, of which one is meant to be seen at a time. The words come from one
// of two tables, depending on whether the device has touch alone; layout, names and operations are
// the same for both.
void tutorial(World& w, GameObject& canvas, mainManu& m) {
    GameObject& t = stretched(w, "tutorial", canvas);
    t.addComponent<engine::Image>(nullptr, kShade);
    struct Step {
        const char* title;
        const char* icon;
        const char* words;
        const char* next;
    };
    // Also the source of the last touch step, so it has to be declared before that table.
    const Step withKeys[3] = {
        {"steer", "joystickBase",
         "Drag the stick low to fly, push it up to stop and aim the gun. On a keyboard: the arrows, up to aim.", "NEXT"},
        {"shoot", "buttonFire",
         "Tap fire to shoot (space). Slow motion (X) buys a calm second; a caught power waits on its button (C).",
         "NEXT"},
        {"grow", "buttonShop", "Kill points are your money: spend them on upgrades and new ships.", "LET'S GO"}};
    // With no keyboard to speak of, only the stick and the buttons under the thumbs.
    const Step withTouch[3] = {
        {"steer", "joystickBase",
         "Drag the stick low with your thumb to fly; push it up to stop and aim the gun.", "NEXT"},
        {"shoot", "buttonFire",
         "Tap the fire button to shoot. The slow-motion button buys a calm second; a caught power waits on its "
         "button until you tap it.",
         "NEXT"},
        withKeys[2]};
    // Points into a local array, which is fine while the loop below uses it inside this function.
    const Step* steps = engine::Application::touchOnly() ? withTouch : withKeys;
    for (int k = 0; k < 3; ++k) {
        GameObject& s = stretched(w, "step" + std::to_string(k + 1), t);
        picture(w, "card", s, kCardCentre, kTutorialCardSize, "menuCard");
        text(w, "counter", s, {kCanvasWidth / 2, kTutorialStepY}, {400, 60}, std::to_string(k + 1) + " / 3", kSmallFont,
             kDimText);
        bold(text(w, "title", s, {kCanvasWidth / 2, kTutorialTitleY}, {800, 100}, steps[k].title, kHeadingFont, kTitleColor));
        picture(w, "icon", s, {kCanvasWidth / 2, kTutorialIconY}, {kTutorialIcon, kTutorialIcon}, steps[k].icon)
            .setPreserveAspect(true);
        text(w, "words", s, {kCanvasWidth / 2, kTutorialTextY}, kTutorialTextSize, steps[k].words, kBodyFont, kTextColor);
        // The argument is the index of the step that follows: the first card passes 1, the second
        // 2. The last passes 3, one past the end of the steps, which marks the end of the
        // tutorial.
        button(w, "nextButton", s, kTutorialNextCentre, kTutorialNext, "menuPillGreen", &m, ops::tutorialNextButton, k + 1,
               steps[k].next, kButtonFont);
        m.tutorial_Step[static_cast<size_t>(k)] = &s;
        // The first step stays active inside the hidden tutorial, so activating the tutorial alone
        // is enough to show it.
        if (k > 0) s.setActive(false);
    }
    m.tutorial = &t;
    t.setActive(false);   // the first launch of the app shows it
}

void loadingScreen(World& w, GameObject& canvas, mainManu& m) {
    GameObject& l = stretched(w, names::loadingScreen, canvas);
    // Takes the screen colour but forces full opacity, so nothing of the menu shows through while
    // loading.
    l.addComponent<engine::Image>(nullptr, engine::Color{kScreenColor.r, kScreenColor.g, kScreenColor.b, 1});
    picture(w, "feather", l, {kCanvasWidth / 2, kLoadingTextCentre.y + 220}, {kFeatherSize, kFeatherSize}, "menuFeather");
    bold(text(w, "loadingText", l, kLoadingTextCentre, {800, 100}, "loading...", kHeadingFont, kTitleColor));
    auto& bar = slider(w, "loadingBar", l, kLoadingBarCentre, kLoadingBar, 1, false);
    // slider() makes sliders that stop at whole numbers. With a range of 0 to 1 that would leave
    // just empty and full, so loading progress needs it turned off.
    bar.setWholeNumbers(false);
    // The bar shows progress and takes no input, which is also why it has no knob.
    bar.setInteractable(false);
    m._loadingSlider = &bar;
    m.loadingScreen = &l;
    l.setActive(false);
}

// ---- what the battle left to say, and the frame-rate counter

void alerts(World& w, GameObject& canvas) {
    GameObject& holder = stretched(w, "alerts", canvas);
    auto toast = [&](const char* name, const char* words) {
        auto& img = picture(w, name, holder, kAlertCentre, kAlertSize, "menuToast");
        bold(text(w, "text", img.gameObject(), {kAlertSize.x / 2, kAlertSize.y / 2}, kAlertSize, words, kBodyFont, kTextColor));
        img.gameObject().setActive(false);
        return &img.gameObject();
    };
    GameObject* offline = toast("youAreOffline", "you are offline");
    GameObject* trouble = toast("internetIssue", "internet trouble: try again later");
    GameObject* saved = toast("saveData", "progress saved");
    // The component sits on the holder, which stays active, and not on a toast, because those are
    // switched off until needed.
    auto& check = holder.addComponent<offlineCheck>();
    check.youAreOffline = offline;
    check.internetIssue = trouble;
    check.saveData = saved;
}

// Puts the chip, the text and the component that gets the text on a single object, so switching
// that object off removes the whole counter.
void frameRateCounter(World& w, GameObject& canvas) {
    // On a dark chip of its own: the sky behind it is light.
    GameObject& o = element(w, "fpsCounter", canvas, kFpsCounterCentre, kFpsCounterSize);
    o.addComponent<engine::Image>(nullptr, kFpsCounterChip);
    auto& t = o.addComponent<engine::Text>("", kCaptionFont * 0.8f, kFpsCounterText);
    o.addComponent<FPSDisplay>().display_Text = &t;
}

// Gives the menu its palette from the layout constants. It is called straight after the menu
// component is made, before any page exists.
void colours(mainManu& m) {
    m.yelloColor = kYellow;
    m.redColor = kRed;
    m.greenColor = kGreen;
    m.lightBlueColor = kLightBlue;
    m.lightGreenColor = kLightGreen;
}

}  // namespace

std::vector<engine::SceneManager::Builder> mainMenuSceneParts() {
    // What a part makes that the parts after it build on, anew at each load.
    struct Made {
        mainManu* menu = nullptr;
        GameObject* canvas = nullptr;
    };
    // The builders run after this function has returned, so they cannot refer to its locals; each
    // holds a share of this record, which keeps it alive as long as any builder is.
    auto made = std::make_shared<Made>();
    return {
        [made](World& w) {
            // Comes first because the backgrounds and pictures below look their sprites up by
            // name.
            registerGameArt();
            buildLastingObjects(w);
            // Both later parts dereference this pointer and the canvas, so the parts must run in
            // the order of the list.
            made->menu = &w.create("mainManu").addComponent<mainManu>();
            colours(*made->menu);
            world(w, *made->menu);
        },
        [made](World& w) {
            // Stored before it is used, since the third part hangs its pages on the same canvas.
            made->canvas = &w.create("Canvas");
            made->canvas->addComponent<engine::Canvas>(kCanvasWidth, kCanvasHeight);
            menuRoot(w, *made->canvas, *made->menu);
        },
        [made](World& w) {
            GameObject& canvas = *made->canvas;
            mainManu& m = *made->menu;
            // The order here is the order of the canvas's children: pages first, then the loading
            // screen, then the alerts and the counter, which belong on top of the rest.
            statistics(w, canvas, m);
            replays(w, canvas, m);
            settings(w, canvas, m);
            about(w, canvas, m);
            tutorial(w, canvas, m);
            loadingScreen(w, canvas, m);
            alerts(w, canvas);
            frameRateCounter(w, canvas);
        },
    };
}

// Makes the manager object with the save setup, the global state and the two advertisement
// components, then the sound manager. It has to run before the menu component is created.
void buildLastingObjects(World& w) {
    // The global state comes first: the menu's start-up loads the save into it.
    GameObject& manager = w.create("gameManager");
    manager.addComponent<SaveSystemSetup>();
    auto& gm = manager.addComponent<gameManager>();
    const ServiceSettings& services = serviceSettings();
    // The global state holds pointers to components on its own object, so they share its lifetime.
    // The game id and the test mode come from the service settings.
    gm._adServiceStarter = &manager.addComponent<adServiceStarter>(services.androidGameId, services.adTestMode);
    gm._fullScreenAdHook = &manager.addComponent<fullScreenAdHook>();
    createSoundManager(w);
}
