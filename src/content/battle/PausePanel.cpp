#include "content/battle/PausePanel.h"

#include "battle/PauseMenu.h"
#include "content/UiKit.h"
#include "content/battle/BattleLayout.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wiring/Names.h"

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

struct Choice {
    const char* name;
    const char* sprite;
    const char* operation;
};

// A shade over the whole battle (it also keeps taps off the HUD below) with a panel: a title,
// a line under it when there is one, and two buttons with their names under them. The arrows
// walk the two and return takes the one in focus, even while the battle stands still.
GameObject& panel(World& w, const char* name, GameObject& canvas, PauseMenu& menu, const char* title, float titleSize,
                  const char* line, Choice first, Choice second, int startOn) {
    GameObject& shade = ui_kit::stretched(w, name, canvas);
    shade.addComponent<engine::Image>(nullptr, kPauseShade);
    GameObject& box = ui_kit::element(w, "panel", shade, kSheetCentre, kPausePanelSize);
    box.addComponent<engine::Image>(nullptr, kPanelColor);
    // The title, the line and the choices gather round the sheet's middle.
    const Vec2 s = kPausePanelSize;
    const float middle = s.y / 2;
    ui_kit::text(w, "title", box, {s.x / 2, middle + 230}, {s.x, 120}, title, titleSize, kLabelColor).setBold(true);
    if (line) ui_kit::text(w, "line", box, {s.x / 2, middle + 100}, {s.x - 60, 120}, line, kHintSize, kLabelColor);
    const float gap = 170, row = middle - 60, hints = middle - 200;
    auto& a = panelButton(w, first.name, box, {s.x / 2 - gap, row}, kPanelButton, first.sprite, menu, first.operation);
    auto& b = panelButton(w, second.name, box, {s.x / 2 + gap, row}, kPanelButton, second.sprite, menu, second.operation);
    ui_kit::text(w, "firstHint", box, {s.x / 2 - gap, hints}, {300, 60}, first.name, kHintSize, kLabelColor);
    ui_kit::text(w, "secondHint", box, {s.x / 2 + gap, hints}, {300, 60}, second.name, kHintSize, kLabelColor);
    auto& keys = box.addComponent<engine::ButtonRow>();
    keys.add(a);
    keys.add(b);
    // Not space: it is also fire, and a player still firing on the keyboard should not answer.
    // A pad's A fires too, but the thumb that paused with start is off it.
    keys.setKeys(kPanelLeftKeys, kPanelRightKeys, {kPanelKey, kPadChoiceKey});
    keys.startOn(startOn);
    keys.setRunsWhilePaused(true);
    return shade;
}

void askFirst(const std::vector<GameObject*>& buttons, PauseMenu& menu, const char* question) {
    for (GameObject* o : buttons)
        if (auto* b = o ? o->getComponent<engine::Button>() : nullptr) b->bind(&menu, question);
}

}  // namespace

PauseMenu& buildPausePanel(World& w, GameObject& canvas, engine::Behaviour& hud, const Questions& questions,
                           bool killMode) {
    GameObject& holder = w.create("pauseMenu", &canvas);
    auto& menu = holder.addComponent<PauseMenu>();
    menu.hud = &hud;
    menu.leaveOperation = questions.leaveOperation ? questions.leaveOperation : "";
    menu.restartOperation = questions.restartOperation ? questions.restartOperation : "";
    menu.pauseKeys.assign(std::begin(kPauseKeys), std::end(kPauseKeys));

    menu.pauseButton = &panelButton(w, "pauseButton", canvas, killMode ? kKillModPauseCentre : kPauseCentre,
                                    kCornerButton, "buttonPause", menu, ops::pauseGame)
                            .gameObject();
    askFirst(questions.leaveButtons, menu, ops::askLeave);
    askFirst(questions.restartButtons, menu, ops::askRestart);

    // The resume first; each question's no first, so that return alone never loses anything.
    menu.pausePannel = &panel(w, "pausePannel", canvas, menu, "Paused", kTitleSize, nullptr,
                              {"resume", "buttonPlay", ops::resumeGame}, {"menu", "buttonMenu", ops::askLeave}, 0);
    menu.leavePannel = &panel(w, "leavePannel", canvas, menu, kLeaveQuestion, kLabelSize,
                              killMode ? kKillModeLeaveLoss : kCampaignLoss, {"yes", "buttonMenu", ops::leaveYes},
                              {"no", "buttonPlay", ops::leaveNo}, 1);
    if (questions.restartOperation)
        menu.restartPannel = &panel(w, "restartPannel", canvas, menu, kRestartQuestion, kLabelSize, kCampaignLoss,
                                    {"yes", "buttonRestart", ops::restartYes}, {"no", "buttonPlay", ops::restartNo}, 1);
    return menu;
}

}  // namespace battle
