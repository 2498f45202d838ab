/*
 * Builds a message strip on its own canvas and feeds it the reported save troubles in turn. A
 * countdown holds each message on screen, and an index into the list of entries remembers which
 * come next, so troubles reported while one is showing wait for their turn.
 */
#include "state/SaveNotice.h"

#include "content/SaveNoticeLayout.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/SaveTrouble.h"

using namespace save_notice;

void SaveNotice::ensureIn(engine::World& world) {
    if (world.findComponent<SaveNotice>()) return;
    engine::GameObject& canvas = world.create("saveNotice");
    canvas.addComponent<engine::Canvas>(kCanvasWidth, kCanvasHeight).setSortingOrder(kSortingOrder);
    engine::GameObject& strip = world.create("strip", &canvas);
    strip.addComponent<engine::RectTransform>().place({0, 0}, kCentre, kSize);
    strip.addComponent<engine::Image>(nullptr, kBackground);
    engine::GameObject& label = world.create("text", &strip);
    label.addComponent<engine::RectTransform>().place({0, 0}, {kSize.x / 2, kSize.y / 2}, kTextSize);
    auto& text = label.addComponent<engine::Text>("", kFontSize, kTextColor);
    // Hidden until onFrame has an entry to show.
    strip.setActive(false);
    auto& notice = canvas.addComponent<SaveNotice>();
    notice.strip = &strip;
    notice.words = &text;
    world.keepAcrossScenes(canvas);
}

void SaveNotice::onFrame() {
    if (secondsLeft > 0) {
        // Unscaled time keeps the countdown running when game time is slowed or stopped.
        secondsLeft -= world().clock().unscaledDeltaTime;
        if (secondsLeft > 0) return;
        // Goes on from here, so a waiting entry takes the strip over in the same frame.
        strip->setActive(false);
    }
    const auto& entries = SaveTrouble::entries();
    if (shown >= entries.size()) return;
    words->setText(entries[shown++].words);
    strip->setActive(true);
    secondsLeft = kSecondsShown;
}
