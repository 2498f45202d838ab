/*
 * Assembles a battle in a World: the objects, their components and the pointers that join them.
 * buildBattle makes the camera, backgrounds and canvas first; hud() then adds the controls and
 * returns their handles, which controller(), the directors and the pause panel take. References
 * are handed over by plain field assignment, so a part must exist before the line that passes it
 * on. Creation order on the canvas is also drawing order: what is made later lies on top. The mode
 * decides which buttons, birds and director a battle gets.
 */
#include "content/battle/BattleScene.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "battle/GC.h"
#include "battle/UIcontroler.h"
#include "battle/batteryHint.h"
#include "battle/cameraBoundray.h"
#include "battle/health.h"
#include "battle/positons.h"
#include "content/UiKit.h"
#include "content/art/GameArt.h"
#include "content/battle/BattleEffects.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/CampaignHud.h"
#include "content/battle/Enemies.h"
#include "content/battle/KillModHud.h"
#include "content/battle/PausePanel.h"
#include "content/battle/PowerTemplates.h"
#include "content/battle/PowerValues.h"
#include "content/battle/ShipTemplates.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/SaveSystemSetup.h"
#include "wiring/Names.h"

using engine::GameObject;
using engine::SpriteRegistry;
using engine::Vec2;
using engine::World;

namespace battle {

namespace {

// The campaign with its director; the same battle without one, sending every bird kind
// (a free fight for trying things out, tests and benchmarks); kill mode.
enum class Mode { Campaign, Field, KillMode };

using ui_kit::stretched;

// The centre is measured from the parent's bottom-left corner, not from its middle: the joystick's
// base sits at {580 / 2, 540 / 2} = {290, 270} to be centred in its area.
GameObject& uiObject(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size) {
    return ui_kit::element(w, name, parent, centre, size);
}

// The operation is bound by name and called on the target, so the name must be one that the target
// answers to. Size is a square's side; the aspect is preserved so that a picture that is not
// square is not stretched to fill it.
engine::Button& button(World& w, const std::string& name, GameObject& parent, Vec2 centre, float size,
                       const char* sprite, engine::Behaviour* target, const char* operation) {
    GameObject& o = uiObject(w, name, parent, centre, {size, size});
    o.addComponent<engine::Image>(SpriteRegistry::get(sprite)).setPreserveAspect(true);
    auto& b = o.addComponent<engine::Button>();
    b.bind(target, operation);
    return b;
}

engine::Text& label(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size,
                    const std::string& text, float fontSize) {
    return ui_kit::text(w, name, parent, centre, size, text, fontSize, kLabelColor);
}

GameObject& camera(World& w) {
    GameObject& cam = w.create("Main Camera");
    cam.setTag(tags::MainCamera);
    auto& c = cam.addComponent<engine::Camera>();
    c.setOrthographicSize(kCameraSize);
    c.setAspect(kAspect);
    c.setBackgroundColor(kSkyColor);
    // The background overscan is reckoned from these two limits, so raising them means checking
    // kBackgroundOverscan too.
    cam.addComponent<engine::CameraShake>().setLimits(kShakeMaxOffset, kShakeMaxTurn);
    return cam;
}

// Makes a background at the root of the world, without a parent; backgroundBounds counts on that
// when it reads the local scale as the real one.
GameObject& background(World& w, const char* name, const char* sprite) {
    GameObject& bg = w.create(name);
    auto& sr = bg.addComponent<engine::SpriteRenderer>(SpriteRegistry::get(sprite));
    sr.setSorting(kBackgroundLayer);
    // Cover the whole view whatever the picture's own size.
    if (const auto& s = sr.sprite()) {
        // The larger of the two ratios covers the view on both axes; the smaller would leave a
        // strip bare. The view is 2 x 5 x 9/16 = 5.625 wide and 10 high, so a picture of 10 x 10
        // units gives max(0.5625, 1) = 1, and with the overscan a scale of 1.55.
        const float k = kBackgroundOverscan *
                        std::max(2 * kCameraSize * kAspect / s->worldWidth(), 2 * kCameraSize / s->worldHeight());
        bg.transform().setLocalScale({k, k, 1});
    }
    // Each background starts switched off, and nothing in this file turns one on: UIcontroler gets
    // the pointers to all three.
    bg.setActive(false);
    return bg;
}

// Where every background reaches, so that a close-up shows only what all of them cover.
void backgroundBounds(GC& gc, std::initializer_list<const GameObject*> backgrounds) {
    // The first background with a picture sets the bounds and each later one can only shrink them,
    // so whatever the controller's fields held before plays no part. If none has a picture, the
    // fields stay as they were.
    bool first = true;
    for (const GameObject* bg : backgrounds) {
        const auto* sr = bg->getComponent<engine::SpriteRenderer>();
        if (!sr || !sr->sprite()) continue;
        const engine::Vec3 at = bg->transform().position(), s = bg->transform().localScale();
        // Half the drawn size; the absolute value keeps it positive for a background mirrored by a
        // negative scale.
        const Vec2 half{sr->sprite()->worldWidth() * std::fabs(s.x) / 2, sr->sprite()->worldHeight() * std::fabs(s.y) / 2};
        const Vec2 low{at.x - half.x, at.y - half.y}, high{at.x + half.x, at.y + half.y};
        // Keeps the overlap of the rectangles: the highest low corner here, the lowest high corner
        // below. With half widths of 7.75 and 4.36, both centred on 0, the bounds run from -4.36
        // to 4.36.
        gc.backgroundMin = first ? low : Vec2{std::max(gc.backgroundMin.x, low.x), std::max(gc.backgroundMin.y, low.y)};
        gc.backgroundMax = first ? high : Vec2{std::min(gc.backgroundMax.x, high.x), std::min(gc.backgroundMax.y, high.y)};
        first = false;
    }
}

positons& spawnPoints(World& w) {
    GameObject& holder = w.create(names::position);
    auto& p = holder.addComponent<positons>();
    // The four points are children of the holder and keep this order in the list. No position is
    // set for them here.
    for (int i = 0; i < 4; ++i) p.sponPosition.push_back(&w.create("sponPosition" + std::to_string(i), &holder));
    return p;
}

void border(World& w) {
    GameObject& b = w.create("border");
    b.setTag(tags::cameraBorder);
    // The edge gets no points here; this function only puts the collider and cameraBoundray on the
    // same tagged object.
    b.addComponent<engine::EdgeCollider>();
    b.addComponent<cameraBoundray>();
}

// The HUD: controls, health bar, slow-motion indicator, power button, game-over panel, exits.
struct Hud {
    // Plain handles to objects that live in the world: Hud owns none of them. They are null until
    // hud() has made the part, and hud() fills each of these single handles before it returns.
    GameObject* fire = nullptr;
    GameObject* slow = nullptr;
    GameObject* stick = nullptr;
    GameObject* gameOver = nullptr;
    GameObject* health = nullptr;
    // The ways out that lose the level, and so ask first: to the menu, and starting again.
    std::vector<GameObject*> leaveButtons, restartButtons;
    engine::Text* batteries = nullptr;
};

// Builds the canvas from back to front, wires the parts UIcontroler drives straight into its
// fields, and returns the rest for the later steps of buildBattle.
Hud hud(World& w, UIcontroler& ui, GameObject& canvas, Mode mode) {
    Hud h;
    auto& overlay = stretched(w, "slomoBlackScreen", canvas).addComponent<engine::Image>(nullptr, kOverlayColor);
    // This picture spans the whole canvas, so it is kept out of hit tests; otherwise a touch that
    // misses the controls would land on it.
    overlay.setRaycastTarget(false);
    ui.slomoBlackScreen = &overlay;
    // The controller's copy of the colour starts equal to the picture's own, with alpha 0, so the
    // overlay is unseen until something changes it.
    ui.slomoBlackScreenColor = kOverlayColor;

    // The stick: its area takes a drag anywhere; base and knob show where it is.
    GameObject& stick = uiObject(w, "joystick", canvas, kJoystickCentre, kJoystickArea);
    stick.setTag(tags::joyStick);
    auto& js = stick.addComponent<engine::Joystick>();
    js.setRadius(kJoystickRadius);
    uiObject(w, "joystickBase", stick, {kJoystickArea.x / 2, kJoystickArea.y / 2}, {kJoystickBase, kJoystickBase})
        .addComponent<engine::Image>(SpriteRegistry::get("joystickBase"));
    GameObject& knob =
        uiObject(w, "joystickKnob", stick, {kJoystickArea.x / 2, kJoystickArea.y / 2}, {kJoystickKnob, kJoystickKnob});
    knob.addComponent<engine::Image>(SpriteRegistry::get("joystickKnob"));
    // The handle is the knob's rectangle, which moves inside the stick's area; the base is a
    // separate picture and stays where it is.
    js.setHandle(knob.getComponent<engine::RectTransform>());
    ui._snapX = &js;
    h.stick = &stick;

    auto& fire = button(w, "fireButton", canvas, kFireCentre, kFireSize, "buttonFire", &ui, ops::playerFire);
    fire.setShortcut(kFireKey);
    h.fire = &fire.gameObject();

    // Slow motion: the mask's top padding hides the button's face while it recharges.
    GameObject& slow = uiObject(w, "slomoButton", canvas, kSlowCentre, {kSlowSize, kSlowSize});
    auto& slowButton = slow.addComponent<engine::Button>();
    slowButton.bind(&ui, ops::slowButtonDown);
    slowButton.setShortcut(kSlowKey);
    // This faint copy sits outside the mask, so the button's outline stays visible while the
    // bright face inside the mask is hidden.
    stretched(w, "slomoBack", slow).addComponent<engine::Image>(SpriteRegistry::get("buttonSlowMotion"), engine::Color{1, 1, 1, 0.35f});
    GameObject& maskObject = stretched(w, "slowMoMask", slow);
    ui.slowMoMask = &maskObject.addComponent<engine::Mask>();
    stretched(w, "slomoFace", maskObject).addComponent<engine::Image>(SpriteRegistry::get("buttonSlowMotion"));
    ui.slomoButton = &slow;
    h.slow = &slow;

    // Takes the slow button's exact place and size and is made after it, so it lies on top when
    // shown. It starts switched off, which leaves the slow button in view. The meteor is only the
    // first picture: the image is handed to the controller below.
    auto& power = button(w, "powerButton", canvas, kSlowCentre, kSlowSize, "buttonMeteor", &ui, ops::powerUse);
    power.setShortcut(kPowerKey);
    power.gameObject().setActive(false);
    ui.powerButton = &power.gameObject();
    ui.powerButtonImage = power.gameObject().getComponent<engine::Image>();
    const char* powerButtons[4] = {"buttonMeteor", "buttonShield", "buttonBomb", "buttonLaser"};
    const char* powerDrops[4] = {"dropMeteor", "dropShield", "dropBomb", "dropLaser"};
    // Both tables share one index: 0 meteor, 1 shield, 2 bomb, 3 laser. Reorder them together, or
    // a drop will show one power and the button another.
    for (size_t k = 0; k < 4; ++k) {
        ui.powerSpriteForButton[k] = SpriteRegistry::get(powerButtons[k]);
        ui.powerSpriteForDroper[k] = SpriteRegistry::get(powerDrops[k]);
    }

    // Health: ten bar images; the ship shows as many as it has.
    GameObject& bars = w.create(names::health, &canvas);
    bars.addComponent<engine::RectTransform>().stretch();
    auto& hp = bars.addComponent<health>();
    h.health = &bars;
    hp.fullHealth = SpriteRegistry::get("healthFull");
    hp.emptyHealth = SpriteRegistry::get("healthEmpty");
    for (int k = 0; k < kHealthBars; ++k) {
        // Each step is 44 + 10 = 54 units, so bar 0 is centred at x = 60 and bar 9 at 60 + 9 x 54
        // = 546. The list runs left to right.
        const Vec2 at{kHealthStart.x + k * (kHealthBar.x + kHealthGap), kHealthStart.y};
        hp._greenBar.push_back(&uiObject(w, "bar" + std::to_string(k), bars, at, kHealthBar)
                                    .addComponent<engine::Image>(hp.fullHealth));
    }

    // The free battle takes the campaign's buttons as well. Kill mode has no save or restart here,
    // and its home button stands in the save button's corner.
    if (mode != Mode::KillMode) {
        button(w, "saveButton", canvas, kSaveCentre, kCornerButton, "buttonSave", &ui, ops::saveGame);
        h.leaveButtons.push_back(
            &button(w, "menuButton", canvas, kMenuCentre, kCornerButton, "buttonMenu", &ui, ops::mainManu).gameObject());
        h.restartButtons.push_back(
            &button(w, "restartButton", canvas, kRestartCentre, kCornerButton, "buttonRestart", &ui, ops::startAgain)
                 .gameObject());
    } else {
        h.leaveButtons.push_back(
            &button(w, "homeButton", canvas, kSaveCentre, kCornerButton, "buttonMenu", &ui, ops::killModHomeWithoutAd)
                 .gameObject());
    }

    // Game over: the battery count, revive with a battery, and the ways out.
    GameObject& panel = uiObject(w, "gameOverPannel", canvas, {kCanvasWidth / 2, kCanvasHeight / 2}, kPanelSize);
    panel.addComponent<engine::Image>(nullptr, kPanelColor);
    label(w, "title", panel, {kPanelSize.x / 2, kPanelSize.y - 110}, {kPanelSize.x, 120}, "Ship down", kTitleSize)
        .setBold(true);
    h.batteries = &label(w, "noOfBattery", panel, {kPanelSize.x / 2 + 90, kPanelSize.y - 290}, {300, 110}, "0X",
                         kLabelSize);
    uiObject(w, "batteryIcon", panel, {kPanelSize.x / 2 - 90, kPanelSize.y - 290}, {110, 110})
        .addComponent<engine::Image>(SpriteRegistry::get("buttonBattery"));
    GameObject& watch = uiObject(w, "watchButton", panel, kWatchCentre, kWatchSize);
    watch.addComponent<engine::Image>(SpriteRegistry::get("menuPillBlue"));
    auto& watchButton = watch.addComponent<engine::Button>();
    watchButton.bind(&ui, ops::watchReplay);
    label(w, "label", watch, {kWatchSize.x / 2, kWatchSize.y / 2}, kWatchSize, "WATCH", kWatchFont).setBold(true);
    // Kill mode: the battery, start again, the menu. The campaign also revives in place without
    // a battery, beside the battery revive, and keeps the level either way.
    const bool killMode = mode == Mode::KillMode;
    const std::vector<PanelChoice> shape = killMode ? killModeChoices() : campaignChoices();
    auto& choices = panel.addComponent<engine::ButtonRow>();
    std::map<std::string, engine::Button*> made;
    const float gap = killMode ? kPanelChoiceGap3 : kPanelChoiceGap4;
    for (size_t k = 0; k < shape.size(); ++k) {
        // Spreads the row evenly about the panel's middle, 410. Four choices stand at 110, 310,
        // 510 and 710; three, with the wider gap, at 200, 410 and 620. The casts matter:
        // whole-number division would turn (4 - 1) / 2 into 1 and shift the row, and unsigned
        // subtraction would wrap for the first choice.
        const float x = kPanelSize.x / 2 + (static_cast<float>(k) - (static_cast<float>(shape.size()) - 1) / 2) * gap;
        auto& b = button(w, shape[k].name, panel, {x, kPanelChoiceRow}, kPanelButton, shape[k].sprite, &ui,
                         shape[k].operation);
        // Ten units narrower than the gap, so that the words of neighbouring choices cannot run
        // into each other's boxes.
        label(w, std::string("hint") + shape[k].hint, panel, {x, kPanelHintRow}, {gap - 10, 60}, shape[k].hint,
              kHintSize);
        // The arrows walk the choices and return or space takes the one in focus.
        choices.add(b);
        // The lookups below use these names as written in BattleLayout.h. A name missing from the
        // table would give a null pointer there, so rename a choice in both places.
        made[shape[k].name] = &b;
    }
    // WATCH comes last in the keys' walk, after the ways on: one step left of the first choice.
    choices.add(watchButton);
    choices.setKeys(kPanelLeftKeys, kPanelRightKeys, kPanelChoiceKeys);
    // A run of kill mode is over once the ship is down; the campaign's level is not.
    if (!killMode) {
        // These join the corner buttons, so each list now holds two. The battery and revive
        // choices stay out, as they keep the level and need no question.
        h.leaveButtons.push_back(&made["menuButton"]->gameObject());
        h.restartButtons.push_back(&made["restartButton"]->gameObject());
    }
    engine::Button& battery = *made["batteryButton"];
    // With no battery left the keys' focus starts on the way on that keeps the most.
    engine::Button& withoutBattery = *made[killMode ? "restartButton" : "reviveButton"];
    auto& spent = panel.addComponent<batteryHint>();
    spent.batteryButtonImage = battery.getComponent<engine::Image>();
    spent.hint = &label(w, "noBatteryHint", panel, {kPanelSize.x / 2, kNoBatteryHintY}, {kPanelSize.x - 60, 60}, "",
                        kHintSize);
    spent.spentColor = kSpentButtonColor;
    spent.spentText = kNoBatteryHint;
    spent.choices = &choices;
    spent.startAgain = &withoutBattery;
    h.gameOver = &panel;

    // Made last in hud(), so it covers the controls and the game-over panel alike.
    GameObject& loading = stretched(w, "loadingScene", canvas);
    loading.addComponent<engine::Image>(nullptr, engine::Color{0, 0, 0, 0.85f});
    label(w, "loadingText", loading, {kCanvasWidth / 2, kCanvasHeight / 2}, {800, 120}, "Loading...", kLabelSize);
    ui.loadingScene = &loading;
    return h;
}

// Needs a finished Hud and a camera that already carries its CameraShake, since it copies pointers
// from both.
GC& controller(World& w, const Hud& h, GameObject& cam, Mode mode) {
    GameObject& o = w.create(names::gameController);
    auto& gc = o.addComponent<GC>();
    gc.globleEnemyBulletSpeed = kEnemyBulletSpeed;
    gc.enemyMinSpeed = kEnemyMinSpeed;
    gc.enemyMaxSpeed = kEnemyMaxSpeed;
    gc.enemyLowMagnitude = kEnemyLowMagnitude;
    gc.enemyHighMagnitude = kEnemyHighMagnitude;
    gc.enemyLowAmplitude = kEnemyLowAmplitude;
    gc.enemyHighAmplitude = kEnemyHighAmplitude;
    gc.noOfCircleOnScreen = kBirdsOnScreen;
    gc.boss1DieLimit = kBoss1Hits;
    gc.boss2DieLimit = kBoss2Hits;
    gc.boss3DieLimit = kBoss3Hits;
    gc.gameOverPannel = h.gameOver;
    gc.noOfBattery_GOP = h.batteries;
    gc.fireButton = h.fire;
    gc.slowmoBullton = h.slow;
    gc.joystickButton = h.stick;
    // The bodies come first: the next two lines write through this pointer, and shipTemplates is
    // given it.
    gc._bodys = makeBodys();
    gc._bodys->waterEffects = splashTemplates();
    gc._bodys->enemyBlast = deathEffectTemplates();
    gc.Player = shipTemplates(gc._bodys);
    gc.trangle = trangleTemplates();
    // The directors fill the list as they go; the free battle sends every bird kind.
    gc.birds = {engine::Template{}};
    // Until here the list holds one blank template, which the campaign and kill mode start with.
    // The free battle has no director to fill it, so it gets the full list now.
    if (mode == Mode::Field) gc.birds = birdTemplates();
    gc._camerShakerScript = cam.getComponent<engine::CameraShake>();
    return gc;
}

void buildBattle(World& w, Mode mode) {
    // Must run before the first picture is looked up: everything below asks SpriteRegistry by
    // name.
    registerGameArt();
    // A battle started on its own still keeps the save store; after the menu, the menu's
    // store setup lives on and writes the file at quit.
    if (!w.findComponent<SaveSystemSetup>()) w.create("SaveSystemSetup").addComponent<SaveSystemSetup>();
    GameObject& cam = camera(w);
    GameObject& snow = background(w, "snowBG", "bgSnow");
    // A child of the snow background, so it belongs to that scene alone. Its place is in the
    // background's own space, 5 + 0.5 = 5.5 above the centre, and therefore follows that object's
    // scale.
    w.create("snowfall", &snow).addComponent<engine::ParticleEffect>(snowfall()).gameObject().transform().setLocalPosition(
        {0, kCameraSize + 0.5f, 0});
    GameObject& fire = background(w, "fireBG", "bgFire");
    GameObject& magic = background(w, "magicBG", "bgMagic");
    spawnPoints(w);
    border(w);

    GameObject& canvas = w.create("HUD");
    canvas.setTag(tags::UIControler);
    canvas.addComponent<engine::Canvas>(kCanvasWidth, kCanvasHeight);
    auto& ui = canvas.addComponent<UIcontroler>();
    ui.snowBG = &snow;
    ui.fireBG = &fire;
    ui.magicBG = &magic;
    GameObject& meteorStart = w.create("MeteorFallPosition");
    meteorStart.transform().setPosition(kMeteorStart);
    ui.MeteorFallPosition = &meteorStart;
    ui.dropPower = dropTemplate();
    ui.dropLaneWidth = kDropLaneWidth;
    ui.meteorLaneWidth = kMeteorLaneWidth;
    ui.meteorGameObject = meteorTemplates();
    // Unlike the drop and the meteors, which are handed over as templates, the bomb is a single
    // object built in this world and passed by address.
    ui.bomb = &buildBomb(w);
    // The HUD comes before the controller, which copies its handles, and before the directors,
    // which take its panel, health bar or slow button.
    Hud h = hud(w, ui, canvas, mode);
    // The backgrounds have their final scale by now, so the bounds measured here hold.
    backgroundBounds(controller(w, h, cam, mode), {&snow, &fire, &magic});
    if (mode == Mode::KillMode) buildKillModDirector(w, canvas, *h.gameOver, *h.health);
    if (mode == Mode::Campaign) buildCampaignDirector(w, canvas, ui, *h.slow);
    // Last, so that the pause and its question lie over every other part of the HUD.
    const bool killMode = mode == Mode::KillMode;
    Questions asks;
    // The same operation that hud() bound to the leave buttons; change one and the other must
    // follow, or the answer to the question would do something else than the button.
    asks.leaveOperation = killMode ? ops::killModHomeWithoutAd : ops::mainManu;
    asks.leaveButtons = h.leaveButtons;
    // Kill mode has no button in the restart list, so both restart fields keep their defaults
    // there.
    if (!killMode) {
        asks.restartOperation = ops::startAgain;
        asks.restartButtons = h.restartButtons;
    }
    buildPausePanel(w, canvas, ui, asks, killMode);
}

}  // namespace

}  // namespace battle

// These three stand outside the namespace, as the header declares them. buildBattle and Mode are
// in an unnamed namespace, so other source files can reach a battle only through these.
void buildGameScene1(engine::World& world) { battle::buildBattle(world, battle::Mode::Campaign); }
void buildKillModScene(engine::World& world) { battle::buildBattle(world, battle::Mode::KillMode); }
void buildBattleField(engine::World& world) { battle::buildBattle(world, battle::Mode::Field); }
