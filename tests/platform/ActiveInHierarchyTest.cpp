// Whether an object is active in the hierarchy is kept as activation changes anywhere above it,
// however the tree is changed.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "support/HeadlessGame.h"

using engine::GameObject;

TEST(ActiveInHierarchy, FollowsEveryChangeUpTheTree) {
    testing_support::HeadlessGame game;
    GameObject *top = nullptr, *mid = nullptr, *leaf = nullptr, *other = nullptr;
    game.loadScene([&](engine::World& w) {
        top = &w.create("top");
        mid = &w.create("mid", top);
        leaf = &w.create("leaf", mid);
        other = &w.create("other");
    });
    auto states = [&] {
        return std::vector<bool>{top->activeInHierarchy(), mid->activeInHierarchy(), leaf->activeInHierarchy()};
    };
    using V = std::vector<bool>;
    EXPECT_EQ(states(), (V{true, true, true}));
    top->setActive(false);
    EXPECT_EQ(states(), (V{false, false, false}));
    leaf->setActive(false);
    top->setActive(true);
    EXPECT_EQ(states(), (V{true, true, false})) << "a child switched off itself stays off";
    leaf->setActive(true);
    EXPECT_EQ(states(), (V{true, true, true}));

    // Moved under an inactive parent and back out, by the object and by its transform.
    other->setActive(false);
    mid->setParent(other);
    EXPECT_EQ(states(), (V{true, false, false}));
    mid->setParent(top);
    EXPECT_EQ(states(), (V{true, true, true}));
    mid->transform().setParent(&other->transform());
    EXPECT_EQ(states(), (V{true, false, false}));
    mid->transform().setParent(nullptr);
    EXPECT_EQ(states(), (V{true, true, true}));

    // Made under an inactive parent.
    GameObject& late = game.world().create("late", other);
    EXPECT_FALSE(late.activeInHierarchy());
    other->setActive(true);
    EXPECT_TRUE(late.activeInHierarchy());
}
