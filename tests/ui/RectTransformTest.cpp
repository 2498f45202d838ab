/*
 * Checks how an element's rectangle is worked out in canvas units, with x, y the lower left corner
 * and y growing upwards. The fixture builds a 1080 by 1920 canvas, and each test hangs elements
 * under it, changes their layout, scale or position and asks for the rectangle again, so a change
 * must show in the next call.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

namespace {

void expectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.w, want.w, 1e-3f);
    EXPECT_NEAR(r.h, want.h, 1e-3f);
}

struct RectTest : ::testing::Test {
    // The world must stay declared before the canvas, whose initializer creates its object in it.
    engine::World w;
    engine::GameObject& canvas = w.create("Canvas");
    void SetUp() override { canvas.addComponent<engine::Canvas>(1080, 1920); }
    RectTransform& element(engine::GameObject& parent) { return w.create("e", &parent).addComponent<RectTransform>(); }
};

TEST_F(RectTest, AnchorsPivotAndSizePlaceAnElementInTheCanvas) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect want;
    };
    // On a point anchor sizeDelta is the size itself; between spread anchors it is added to their
    // span. Bottom-right: x = 1080 - 20 - 200 = 860. Stretched: width = 1080 - 40 = 1040.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {{1, 0}, {1, 0}, {1, 0}, {-20, 30}, {200, 200}, {860, 30, 200, 200}},   // bottom-right corner
        {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {300, 100}, {10, 1810, 300, 100}},  // top-left corner
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},  // stretched, inset 20
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}, {0, 0, 1080, 120}},          // a bar along the bottom
    };
    for (const Case& c : cases) {
        RectTransform& rt = element(canvas);
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        expectRect(rt.rect(), c.want);
    }
}

TEST_F(RectTest, ChildrenFollowTheirParentAndItsScale) {
    RectTransform& panel = element(canvas);
    panel.place({0.5f, 0.5f}, {0, 0}, {400, 400});
    RectTransform& child = element(panel.gameObject());
    child.place({1, 1}, {0, 0}, {100, 100}, {1, 1});  // in the panel's top-right corner
    expectRect(child.rect(), {640, 1060, 100, 100});
    // Scaling works about the pivot, here the centre (540, 960): the panel's right edge moves from
    // 740 to 640, and the child, now 50 wide, starts at 590.
    panel.gameObject().transform().setLocalScale({0.5f, 0.5f, 1});  // a popping panel
    expectRect(panel.rect(), {440, 860, 200, 200});
    expectRect(child.rect(), {590, 1010, 50, 50});
}

// Menu pages and panels slide by animating their object's local position.
TEST_F(RectTest, TheLocalPositionSlidesAnElementAndItsChildren) {
    RectTransform& panel = element(canvas);
    panel.place({0.5f, 0.5f}, {0, 0}, {400, 400});
    RectTransform& child = element(panel.gameObject());
    child.place({0, 0}, {0, 0}, {100, 100}, {0, 0});
    // The local position adds to the anchored placement: y goes from 760 to 790.
    panel.gameObject().transform().setLocalPosition({-1080, 30, 0});
    expectRect(panel.rect(), {340 - 1080, 790, 400, 400});
    expectRect(child.rect(), {340 - 1080, 790, 100, 100});
    panel.gameObject().transform().setLocalScale({0.5f, 0.5f, 1});
    // The panel's scale halves the 20 to 10 canvas units.
    child.gameObject().transform().setLocalPosition({20, 0, 0});   // in the scaled panel's units
    expectRect(child.rect(), {440 - 1080 + 10, 890, 50, 50});
}

TEST_F(RectTest, AMaskClipsToItsRectangleLessThePadding) {
    RectTransform& rt = element(canvas);
    rt.place({0, 0}, {100, 100}, {200, 180}, {0, 0});
    auto& mask = rt.gameObject().addComponent<engine::Mask>();
    // Padding runs left, bottom, right, top: width 200 - 10 - 30 = 160, height 180 - 20 - 120 =
    // 40.
    mask.setPadding({10, 20, 30, 120});
    expectRect(mask.clipRect(), {110, 120, 160, 40});
    mask.setPadding({0, 0, 0, 500});
    EXPECT_EQ(mask.clipRect().h, 0) << "a padding past the size hides everything";
}

}  // namespace
