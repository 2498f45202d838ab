/*
 * Runs an animator through a small controller of three states and reads the outcome off the
 * animated object, its sprite and its child. Three tests feed time in by hand through advance, so
 * each expected value can be worked out from the clips' keys. The last one steps the world
 * instead, to show that frames move the animator too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using P = engine::AnimationClip::Property;

namespace {

engine::AnimationClipRef clip(const std::string& name, float length, std::vector<AnimationClip::Track> tracks, bool loop = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    c->tracks = std::move(tracks);
    return c;
}

// A nozzle that recoils (moves down and back in 0.2 s) and a panel that fades in and opens.
std::shared_ptr<AnimatorController> controller() {
    auto c = std::make_shared<AnimatorController>();
    // Keys are pairs of time and value, blended linearly: recoil is at -0.3 after 0.1 s, so at
    // 0.05 s it stands at -0.15. An empty path means the animated object itself, "child" the
    // object of that name below it.
    c->states = {
        {"idle", clip("idle", 1, {{"", P::PositionY, {{0, 0}}}}), 1},
        {"recoil", clip("recoil", 0.2f, {{"", P::PositionY, {{0, 0}, {0.1f, -0.3f}, {0.2f, 0}}}}), 1},
        {"open", clip("open", 0.5f, {{"", P::Alpha, {{0, 0}, {0.5f, 1}}}, {"", P::Scale, {{0, 0.5f}, {0.5f, 1}}},
                                     {"child", P::Active, {{0, 0}, {0.25f, 1}}, true}}), 1},
    };
    // The first transition names no parameter and waits for the recoil clip to end. The second has
    // an empty source, meaning any state, and is taken once "opened" is true.
    c->transitions = {{"recoil", "idle", "", true, true}, {"", "open", "opened", true, false}};
    c->defaultState = "idle";
    return c;
}

// Members are built in the order they are declared, and each one uses those above it, so the world
// has to stay first and the components after their object.
struct AnimatorTest : ::testing::Test {
    engine::World w;
    engine::GameObject& o = w.create("nosal");
    engine::GameObject& child = w.create("child", &o);
    engine::SpriteRenderer& sprite = o.addComponent<engine::SpriteRenderer>();
    Animator& anim = o.addComponent<Animator>(controller());
};

TEST_F(AnimatorTest, PlaysFromTheStartOrLetsARunningStateRunOn) {
    EXPECT_EQ(anim.currentState(), "idle");
    anim.play("recoil");
    anim.advance(0.05f);
    EXPECT_NEAR(o.transform().localPosition().y, -0.15f, 1e-4f);
    anim.playIfNotRunning("recoil");
    EXPECT_NEAR(anim.stateTime(), 0.05f, 1e-5f) << "not restarted";
    anim.play("recoil");
    EXPECT_EQ(anim.stateTime(), 0) << "restarted";
    // play applies the clip's first key at once: the height is back at 0 with no advance in
    // between.
    EXPECT_NEAR(o.transform().localPosition().y, 0, 1e-5f);
}

TEST_F(AnimatorTest, AClipThatEndsFollowsItsTransition) {
    anim.play("recoil");
    anim.advance(0.1f);
    EXPECT_EQ(anim.currentState(), "recoil");
    // 0.1 s and 0.15 s make 0.25 s, past the clip's 0.2 s, and the same advance that passes the
    // end also changes the state.
    anim.advance(0.15f);
    EXPECT_EQ(anim.currentState(), "idle");
}

TEST_F(AnimatorTest, ABooleanParameterSwitchesStateAndTracksDriveColourScaleAndActivity) {
    anim.advance(0.1f);
    EXPECT_EQ(anim.currentState(), "idle");
    anim.setBool("opened", true);
    // The parameter takes effect in the next advance. That step only enters the state, at time 0,
    // so alpha is still 0 and the child is off.
    anim.advance(0.01f);
    ASSERT_EQ(anim.currentState(), "open");
    EXPECT_FLOAT_EQ(sprite.color().a, 0);
    EXPECT_FALSE(child.activeSelf());
    // At 0.3 s of 0.5 s alpha is 0.6 and scale 0.5 + 0.5 * 0.6 = 0.8; the child came on at 0.25 s.
    anim.advance(0.3f);
    EXPECT_NEAR(sprite.color().a, 0.6f, 1e-4f);
    EXPECT_NEAR(o.transform().localScale().x, 0.8f, 1e-4f);
    EXPECT_TRUE(child.activeSelf());
    // Now 0.6 s in, past the end of a clip that doesn't loop, so the last keys hold. "opened" is
    // still true, and re-entering would throw alpha back to 0.
    anim.advance(0.3f);
    EXPECT_EQ(anim.currentState(), "open") << "a state never re-enters itself from 'any state'";
    EXPECT_FLOAT_EQ(sprite.color().a, 1);
}

TEST_F(AnimatorTest, RunsOnTheFrameClockAndWarnsAboutUnknownStates) {
    anim.play("recoil");
    w.step(0.05f);
    w.step(0.05f);
    EXPECT_NEAR(anim.stateTime(), 0.1f, 1e-4f);
    // An unknown name must leave the running state alone.
    anim.play("nope");
    EXPECT_EQ(anim.currentState(), "recoil");
}

}  // namespace
