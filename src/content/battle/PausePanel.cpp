#include "content/battle/PausePanel.h"

#include "battle/PauseMenu.h"
#include "content/UiKit.h"
#include "content/battle/BattleLayout.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vec2;
using engine::World;

namespace battle {

namespace {

engine::Button& panelButton(World& w, const char* name, GameObject& parent, Vec2 centre, float size,
                            const char* sprite, PauseMenu& menu, const char* operation) {
    GameObject& o = ui_kit::element(w, name, parent, centre, {size, size});
    o.addComponent<engine::Image>(engine::SpriteRegistry::get(sprite)).setPreserveAspect(true);
    auto& b = o.addComponent<engine::Button>();
    b.bind(&menu, operation);
    return b;
}

// A shade over the whole battle (it also keeps taps off the HUD below) with a panel: a title
// and two buttons with their names under them.
GameObject& panel(World& w, const char* name, GameObject& canvas, PauseMenu& menu, const char* title, float titleSize,
                  const char* first, const char* firstSprite, const char* firstOp, const char* second,
                  const char* secondSprite, const char* secondOp) {
    GameObject& shade = ui_kit::stretched(w, name, canvas);
    shade.addComponent<engine::Image>(nullptr, kPauseShade);
    GameObject& box = ui_kit::element(w, "panel", shade, kSheetCentre, kPausePanelSize);
    box.addComponent<engine::Image>(nullptr, kPanelColor);
    // The title and the choices gather round the sheet's middle.
    const Vec2 s = kPausePanelSize;
    const float middle = s.y / 2;
    ui_kit::text(w, "title", box, {s.x / 2, middle + 190}, {s.x, 120}, title, titleSize, kLabelColor).setBold(true);
    const float gap = 170, row = middle - 20, hints = middle - 160;
    panelButton(w, first, box, {s.x / 2 - gap, row}, kPanelButton, firstSprite, menu, firstOp);
    panelButton(w, second, box, {s.x / 2 + gap, row}, kPanelButton, secondSprite, menu, secondOp);
    ui_kit::text(w, "firstHint", box, {s.x / 2 - gap, hints}, {300, 60}, first, kHintSize, kLabelColor);
    ui_kit::text(w, "secondHint", box, {s.x / 2 + gap, hints}, {300, 60}, second, kHintSize, kLabelColor);
    return shade;
}

}  // namespace

PauseMenu& buildPausePanel(World& w, GameObject& canvas, engine::Behaviour& hud, const char* leaveOperation,
                           GameObject* menuButton, bool killMode) {
    GameObject& holder = w.create("pauseMenu", &canvas);
    auto& menu = holder.addComponent<PauseMenu>();
    menu.hud = &hud;
    menu.leaveOperation = leaveOperation;
    menu.pauseKeys.assign(std::begin(kPauseKeys), std::end(kPauseKeys));

    menu.pauseButton = &panelButton(w, "pauseButton", canvas, killMode ? kKillModPauseCentre : kPauseCentre,
                                    kCornerButton, "buttonPause", menu, "pauseGame")
                            .gameObject();
    if (menuButton)
        if (auto* b = menuButton->getComponent<engine::Button>()) b->bind(&menu, "askLeave");

    menu.pausePannel = &panel(w, "pausePannel", canvas, menu, "Paused", kTitleSize, "resume", "buttonPlay", "resumeGame", "menu",
                              "buttonMenu", "askLeave");
    menu.leavePannel = &panel(w, "leavePannel", canvas, menu, "leave the battle?", kLabelSize, "yes", "buttonMenu", "leaveYes",
                              "no", "buttonPlay", "leaveNo");
    return menu;
}

}  // namespace battle
