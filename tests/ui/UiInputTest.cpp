#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiInput.h"

using engine::Vec2;

namespace {

struct Hud : engine::Behaviour {
    int fired = 0, slowed = 0;
    float volume = -1;
    void onCreate() override {
        expose("playerFire", [this] { ++fired; });
        expose("slowButtonDown", [this] { ++slowed; });
        expose("setVolume", [this](const engine::OpArg& a) { volume = std::get<float>(a); });
    }
};

struct UiInputTest : ::testing::Test {
    engine::World w;
    engine::GameObject& canvas = w.create("Canvas");
    Hud& hud = w.create("hud").addComponent<Hud>();
    engine::UiInput ui{w};

    void SetUp() override {
        engine::Input::reset();
        canvas.addComponent<engine::Canvas>(1080, 1920);
    }
    void TearDown() override { engine::Input::reset(); }

    engine::GameObject& element(const std::string& name, Vec2 centre, Vec2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = w.create(name, parent ? parent : &canvas);
        o.addComponent<engine::RectTransform>().place({0, 0}, centre, size);
        return o;
    }
    engine::Button& button(const std::string& name, Vec2 centre, const std::string& op, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = element(name, centre, {200, 200}, parent);
        o.addComponent<engine::Image>();
        auto& b = o.addComponent<engine::Button>();
        b.bind(&hud, op);
        return b;
    }
    static Vec2 at(float x, float y) { return {x / 1080, y / 1920}; }
    // A frame's input passes with nothing new pressed: what is on screen now has been seen.
    void frame() {
        engine::Input::beginFrame();
        ui.endOfInput();
    }
    void tap(Vec2 p, int finger = 0) {
        ui.pointerDown(finger, p);
        ui.pointerUp(finger, p);
    }
};

TEST_F(UiInputTest, ATapClicksAndAPressThatSlidesOffDoesNot) {
    auto& fire = button("fire", {900, 300}, "playerFire");
    frame();
    tap(at(900, 300));
    EXPECT_EQ(hud.fired, 1);
    ui.pointerDown(0, at(900, 300));
    EXPECT_TRUE(fire.pressed());
    ui.pointerMove(0, at(500, 300));
    EXPECT_FALSE(fire.pressed()) << "no pressed look once the finger has left";
    ui.pointerUp(0, at(500, 300));
    EXPECT_EQ(hud.fired, 1);
    tap(at(300, 300));  // nothing there
    EXPECT_EQ(hud.fired, 1);
}

TEST_F(UiInputTest, TheTopmostElementTakesThePressAndPanelsShieldWhatIsUnder) {
    button("slow", {540, 960}, "slowButtonDown");
    button("fire", {640, 960}, "playerFire");  // later sibling: drawn over the first
    frame();
    tap(at(470, 960));                          // only the first one is there
    tap(at(600, 960));                          // both are there
    EXPECT_EQ(hud.slowed, 1);
    EXPECT_EQ(hud.fired, 1);
    element("pausePanel", {540, 960}, {1080, 1920}).addComponent<engine::Image>(nullptr, engine::Color{0, 0, 0, 0.6f});
    tap(at(600, 960));
    EXPECT_EQ(hud.fired, 1) << "the panel over the buttons catches the tap";
}

TEST_F(UiInputTest, ButtonsThatCannotBeClickedOrAreMaskedAwayIgnoreTaps) {
    auto& fire = button("fire", {540, 960}, "playerFire");
    frame();
    fire.setInteractable(false);
    tap(at(540, 960));
    fire.setInteractable(true);
    fire.gameObject().setActive(false);
    tap(at(540, 960));
    EXPECT_EQ(hud.fired, 0);
    engine::GameObject& maskObj = element("mask", {200, 960}, {200, 200});
    maskObj.addComponent<engine::Mask>().setPadding({0, 0, 0, 100});
    button("maskedFire", {100, 100}, "playerFire", &maskObj);  // fills the mask
    frame();
    tap(at(200, 1030));  // in the hidden upper half
    EXPECT_EQ(hud.fired, 0);
    tap(at(200, 900));
    EXPECT_EQ(hud.fired, 1);
}

TEST_F(UiInputTest, ADragAnywhereInTheStickAreaMovesTheStickFromWhereItBegan) {
    engine::GameObject& area = element("joyStick", {270, 400}, {540, 800});
    auto& stick = area.addComponent<engine::Joystick>();
    stick.setRadius(100);
    ui.pointerDown(3, at(100, 200));
    ui.pointerMove(3, at(150, 200));
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick.vertical(), 0);
    ui.pointerMove(3, at(100, 500));  // far past the rim: full deflection, straight up
    EXPECT_FLOAT_EQ(stick.horizontal(), 0);
    EXPECT_FLOAT_EQ(stick.vertical(), 1);
    stick.setSnapHorizontal(true);
    ui.pointerMove(3, at(160, 200));
    EXPECT_FLOAT_EQ(stick.horizontal(), 1) << "0.6 snaps to 1";
    ui.pointerUp(3, at(160, 200));
    EXPECT_FALSE(stick.dragging());
    engine::Input::setStick(-1, 0);  // the keyboard's arrows
    EXPECT_FLOAT_EQ(stick.horizontal(), -1);
}

TEST_F(UiInputTest, TwoFingersDriveTheStickAndPressAButtonTogether) {
    engine::GameObject& area = element("joyStick", {270, 400}, {540, 800});
    auto& stick = area.addComponent<engine::Joystick>();
    stick.setRadius(100);
    button("fire", {900, 300}, "playerFire");
    frame();
    ui.pointerDown(1, at(200, 300));
    ui.pointerMove(1, at(100, 300));
    tap(at(900, 300), 2);
    EXPECT_EQ(hud.fired, 1);
    EXPECT_FLOAT_EQ(stick.horizontal(), -1);
}

TEST_F(UiInputTest, DraggingASliderSetsItsValueAndCallsItsOperation) {
    engine::GameObject& o = element("musicSlider", {540, 800}, {800, 80});
    auto& slider = o.addComponent<engine::Slider>();
    slider.setRange(0, 100);
    slider.bind(&hud, "setVolume");
    float heard = -1;
    slider.addListener([&](float v) { heard = v; });
    ui.pointerDown(0, at(340, 800));
    EXPECT_FLOAT_EQ(slider.value(), 25);
    ui.pointerMove(0, at(2000, 800));
    EXPECT_FLOAT_EQ(slider.value(), 100);
    EXPECT_FLOAT_EQ(hud.volume, 100);
    EXPECT_FLOAT_EQ(heard, 100);
    hud.volume = -1;
    slider.setValue(100);
    EXPECT_FLOAT_EQ(hud.volume, -1) << "no call when the value stays";
}

TEST_F(UiInputTest, AShortcutKeyClicksItsButtonOncePerPress) {
    auto& fire = button("fire", {900, 300}, "playerFire");
    fire.setShortcut("space");
    auto& slow = button("slow", {600, 300}, "slowButtonDown");
    slow.setShortcut("left shift");
    slow.gameObject().setActive(false);
    frame();
    engine::Input::setKey("space", true);
    engine::Input::setKey("left shift", true);
    ui.endOfInput();
    engine::Input::beginFrame();  // held, not pressed again
    ui.endOfInput();
    EXPECT_EQ(hud.fired, 1);
    EXPECT_EQ(hud.slowed, 0) << "a hidden button is not clicked by its key";
}

// Only a press that begins after a button is fully shown presses it: not a key or a finger
// already down when it came, nor one that began while its panel was still popping in.
TEST_F(UiInputTest, AButtonTakesOnlyPressesThatBeginAfterItIsFullyShown) {
    auto& fire = button("fire", {900, 300}, "playerFire");
    fire.setShortcut("space");
    fire.gameObject().setActive(false);
    frame();
    // Held from before the button came: the key, and a finger over where it will be.
    engine::Input::setKey("space", true);
    ui.pointerDown(0, at(900, 300));
    frame();
    fire.gameObject().setActive(true);
    for (int k = 0; k < 3; ++k) frame();
    ui.pointerUp(0, at(900, 300));
    EXPECT_EQ(hud.fired, 0) << "nothing held from before presses it";
    engine::Input::setKey("space", false);
    frame();
    engine::Input::setKey("space", true);
    ui.endOfInput();
    EXPECT_EQ(hud.fired, 1) << "a fresh press does";
    tap(at(900, 300));
    EXPECT_EQ(hud.fired, 2);
    engine::Input::setKey("space", false);

    // A panel popping in: its button waits until the animation has played out.
    engine::GameObject& panel = element("panel", {540, 960}, {600, 600});
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "in";
    clip->length = 0.25f;
    clip->tracks.push_back({"", engine::AnimationClip::Property::Scale, {{0, 0.7f}, {0.25f, 1}}, false});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"in", clip, 1}};
    controller->defaultState = "in";
    auto& animator = panel.addComponent<engine::Animator>(controller);
    animator.play("in");
    button("slow", {300, 300}, "slowButtonDown", &panel).setShortcut("x");
    frame();
    engine::Input::setKey("x", true);
    ui.endOfInput();
    tap(at(540, 960));
    EXPECT_EQ(hud.slowed, 0) << "not while the panel pops in";
    engine::Input::setKey("x", false);
    animator.advance(0.3f);
    frame();
    engine::Input::setKey("x", true);
    ui.endOfInput();
    EXPECT_EQ(hud.slowed, 1);
    tap(at(540, 960));
    EXPECT_EQ(hud.slowed, 2);
}

}  // namespace

// The look for what a finger lands on starts at the top and stops at the first element there,
// laying each element out in its parent's frame on the way down. Over a grid of points it
// must find what the whole draw order, each element placed from its own parents up, says is
// on top: among overlapping siblings and over a parent, through a scaled parent, a grouping
// object with no rectangle of its own, a mask, a hidden panel and a second canvas over the first.
TEST_F(UiInputTest, AFingerReachesTheLastDrawnElementUnderItWhereverItLands) {
    engine::GameObject& scaled = element("scaled", {540, 700}, {600, 600});
    scaled.transform().setLocalScale({1.5f, 0.75f, 1});
    button("inScaled", {150, 100}, "playerFire", &scaled);
    engine::GameObject& group = w.create("group", &scaled);  // no rectangle: its children use the scaled one's
    button("inGroup", {250, 150}, "slowButtonDown", &group).gameObject().transform().setLocalPosition({-40, 30, 0});
    button("under", {540, 1100}, "slowButtonDown");
    button("overSibling", {640, 1100}, "playerFire");  // a later sibling, over the first
    engine::Button& parent = button("parent", {300, 250}, "slowButtonDown");
    button("child", {160, 160}, "playerFire", &parent.gameObject());  // over its parent
    engine::GameObject& maskObj = element("mask", {300, 1400}, {300, 300});
    maskObj.addComponent<engine::Mask>().setPadding({0, 0, 0, 120});
    button("masked", {150, 150}, "playerFire", &maskObj);
    engine::GameObject& hidden = element("hiddenPanel", {540, 960}, {1080, 1920});
    hidden.addComponent<engine::Image>();
    hidden.setActive(false);
    engine::GameObject& over = w.create("overCanvas");
    over.addComponent<engine::Canvas>(1080, 1920).setSortingOrder(1);
    engine::GameObject& shield = w.create("shield", &over);
    shield.addComponent<engine::RectTransform>().place({0, 0}, {800, 800}, {300, 300});
    shield.addComponent<engine::Image>();
    frame();

    // What is drawn, bottom first: the first canvas, then the one over it, each parent
    // before its children and a later sibling after an earlier one.
    std::vector<engine::GameObject*> drawn;
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        if (!o.activeSelf()) return;
        drawn.push_back(&o);
        for (engine::Transform* c : o.transform().children()) walk(c->gameObject());
    };
    walk(canvas);
    walk(over);
    auto unmasked = [](const engine::GameObject& o, Vec2 p) {
        for (const engine::GameObject* q = &o; q; q = q->parent())
            if (const auto* m = q->getComponent<engine::Mask>(); m && !m->clipRect().contains(p)) return false;
        return true;
    };
    auto lastDrawnAt = [&](Vec2 v) -> engine::GameObject* {
        const Vec2 p{v.x * 1080, v.y * 1920};
        engine::GameObject* top = nullptr;
        for (engine::GameObject* o : drawn) {
            const auto* rt = o->getComponent<engine::RectTransform>();
            const bool catches = o->getComponent<engine::Button>() || o->getComponent<engine::Image>();
            if (rt && catches && unmasked(*o, p) && rt->rect().contains(p)) top = o;
        }
        return top;
    };
    int onButtons = 0;
    for (float x = 10; x < 1080; x += 37)
        for (float y = 10; y < 1920; y += 41) {
            engine::GameObject* top = lastDrawnAt(at(x, y));
            engine::Button* reached = ui.buttonAt(at(x, y));
            engine::Button* expected = top ? top->getComponent<engine::Button>() : nullptr;
            ASSERT_EQ(reached, expected) << "at " << x << ", " << y;
            onButtons += expected != nullptr;
        }
    EXPECT_GT(onButtons, 40) << "the grid lands on the buttons often";
}
