/*
 * Builds a canvas object that outlives scene changes, puts a dark chip on it and the words inside
 * the chip, and hands back the root. The chip is a child of the root and the text a child of the
 * chip, so they stay with it.
 */
#include "content/DemoBanner.h"

#include "content/UiKit.h"
#include "content/battle/BattleLayout.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
constexpr engine::Vec2 kBannerCentre{540, 1560}, kBannerSize{760, 120};
constexpr float kBannerFont = 60;
constexpr engine::Color kBannerChip{0.05f, 0.07f, 0.15f, 0.85f};
constexpr engine::Color kBannerText{1, 0.93f, 0.7f, 1};
constexpr int kAboveEverything = 1000;
}  // namespace

engine::GameObject& buildDemoBanner(engine::World& w) {
    engine::GameObject& root = w.create("demoBanner");
    w.keepAcrossScenes(root);
    auto& canvas = root.addComponent<engine::Canvas>(battle::kCanvasWidth, battle::kCanvasHeight);
    canvas.setSortingOrder(kAboveEverything);
    engine::GameObject& chip = ui_kit::element(w, "chip", root, kBannerCentre, kBannerSize);
    chip.addComponent<engine::Image>(nullptr, kBannerChip).setRaycastTarget(false);
    // Positions count from the chip's own bottom-left corner, so half its size, 380 by 60, centres
    // the words.
    ui_kit::text(w, "text", chip, {kBannerSize.x / 2, kBannerSize.y / 2}, kBannerSize, "demo: tap to play", kBannerFont,
                 kBannerText)
        .setBold(true);
    return root;
}
