/*
 * Builds the start scene in one pass: the manager object with the global state, the sound manager,
 * a camera with a background that fills its view, and a canvas with title, buttons and help line.
 * Art is registered before any sprite is looked up. The launcher component is added before the
 * buttons, since each button is bound to it by the name of an operation.
 */
#include "content/menu/LauncherScene.h"

#include "content/art/GameArt.h"
#include "content/battle/BattleLayout.h"
#include "content/sounds/SoundManagerObject.h"
#include "menu/launcher.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/adServiceStarter.h"
#include "services/fullScreenAdHook.h"
#include "state/SaveSystemSetup.h"
#include "state/gameManager.h"

using engine::GameObject;
using engine::SpriteRegistry;
using engine::Vec2;

namespace {

constexpr float kTitleY = 1450, kSubtitleY = 1320;
// Heights grow upwards: the first button is at 820 and the second one gap lower, at 580.
constexpr float kButtonY = 820, kButtonGap = 240;
constexpr Vec2 kButtonSize{640, 170};
constexpr Vec2 kHelpCentre{540, 180};
constexpr engine::Color kButtonColor{0.16f, 0.42f, 0.78f, 0.95f};
constexpr engine::Color kTitleColor{1, 0.93f, 0.7f, 1};

GameObject& ui(engine::World& w, const char* name, GameObject& parent, Vec2 centre, Vec2 size) {
    GameObject& o = w.create(name, &parent);
    o.addComponent<engine::RectTransform>().place({0, 0}, centre, size);
    return o;
}

// The operation is passed as text, so the compiler does not notice a misspelt name; it has to
// match one that the launcher offers.
void menuButton(engine::World& w, GameObject& canvas, launcher& l, const char* name, const char* text, float y,
                const char* operation) {
    GameObject& b = ui(w, name, canvas, {540, y}, kButtonSize);
    b.addComponent<engine::Image>(nullptr, kButtonColor);
    b.addComponent<engine::Button>().bind(&l, operation);
    GameObject& label = w.create("label", &b);
    // The label fills the whole button, which keeps its centred text in the middle whatever the
    // button's size.
    label.addComponent<engine::RectTransform>().stretch();
    auto& t = label.addComponent<engine::Text>(text, 72, engine::Color::white());
    t.setAlignment(engine::Text::Align::Center);
    t.setBold(true);
}

}  // namespace

void buildLauncherScene(engine::World& w) {
    registerGameArt();

    // The objects of the whole run come first: the global state before anything reads it.
    GameObject& manager = w.create("gameManager");
    // The save setup is added ahead of gameManager, so it is in place when the global state
    // arrives.
    manager.addComponent<SaveSystemSetup>();
    auto& gm = manager.addComponent<gameManager>();
    // Both services sit on the same object as gameManager, which holds plain pointers to them.
    gm._adServiceStarter = &manager.addComponent<adServiceStarter>();
    gm._fullScreenAdHook = &manager.addComponent<fullScreenAdHook>();
    createSoundManager(w);

    GameObject& cam = w.create("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.setOrthographicSize(battle::kCameraSize);
    camera.setAspect(battle::kAspect);
    GameObject& bg = w.create("menuBG");
    auto& sr = bg.addComponent<engine::SpriteRenderer>(SpriteRegistry::get("bgMenu"));
    if (const auto& s = sr.sprite()) {
        // The larger of the two ratios makes the picture cover the view in both directions. For a
        // view of 6 by 10 and a picture of 5 by 10 the ratios are 1.2 and 1; scaled by 1.2 the
        // picture is 6 by 12, and 1 unit is cut off at the top and at the bottom. The smaller
        // ratio would leave bare strips.
        const float k = std::max(2 * battle::kCameraSize * battle::kAspect / s->worldWidth(),
                                 2 * battle::kCameraSize / s->worldHeight());
        bg.transform().setLocalScale({k, k, 1});
    }

    GameObject& canvas = w.create("Canvas");
    canvas.addComponent<engine::Canvas>(battle::kCanvasWidth, battle::kCanvasHeight);
    auto& l = canvas.addComponent<launcher>();
    auto& title = ui(w, "title", canvas, {540, kTitleY}, {1000, 200}).addComponent<engine::Text>("featherstorm", 130, kTitleColor);
    title.setAlignment(engine::Text::Align::Center);
    title.setBold(true);
    ui(w, "subtitle", canvas, {540, kSubtitleY}, {1000, 90})
        .addComponent<engine::Text>("shoot down the storm", 52, engine::Color::white())
        .setAlignment(engine::Text::Align::Center);
    menuButton(w, canvas, l, "campaignButton", "Campaign", kButtonY, "playCampaign");
    menuButton(w, canvas, l, "killModeButton", "Kill mode", kButtonY - kButtonGap, "playKillMode");
    ui(w, "help", canvas, kHelpCentre, {1000, 160})
        .addComponent<engine::Text>("Move: arrows or A/D   Aim: up   Fire: space   Slow motion: X   Power: C", 34,
                                    engine::Color{1, 1, 1, 0.85f})
        .setAlignment(engine::Text::Align::Center);
}
