// A reference reached through after its object is gone stops the game with the object's name,
// in every build, rather than reading freed memory.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

namespace {

class Wing : public engine::Behaviour {
public:
    int flaps = 0;
};

struct LateAccess {
    const char* name;
    std::function<void()> reach;  // builds a world, lets the object die, then reaches for it
    const char* stopLine;         // what the game says as it stops
};

void PrintTo(const LateAccess& c, std::ostream* os) { *os << c.name; }

class RefLateAccess : public testing::TestWithParam<LateAccess> {};

TEST_P(RefLateAccess, StopsTheGameNamingTheObject) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(GetParam().reach(), GetParam().stopLine);
}

INSTANTIATE_TEST_SUITE_P(
    Ref, RefLateAccess,
    testing::Values(
        LateAccess{"DestroyedObject",
                   [] {
                       engine::World world;
                       engine::Ref<engine::GameObject> ref = &world.create("pigeon7");
                       world.destroy(ref.get());
                       world.step(1.0f / 60);
                       ref->setActive(false);
                   },
                   "featherstorm stopped: a reference to 'pigeon7' was used after it was destroyed"},
        LateAccess{"ComponentDestroyedOnItsOwn",
                   [] {
                       engine::World world;
                       engine::Ref<Wing> wing = &world.create("gull").addComponent<Wing>();
                       world.destroy(wing.get());
                       world.step(1.0f / 60);
                       ++wing->flaps;
                   },
                   "a reference to the .*Wing on 'gull' was used after it was destroyed"},
        LateAccess{"ComponentOfAnObjectDestroyedWithItsWorld",
                   [] {
                       engine::Ref<Wing> wing;
                       {
                           engine::World world;
                           wing = &world.create("crow").addComponent<Wing>();
                       }
                       (*wing).flaps = 2;
                   },
                   "the .*Wing on 'crow' was used after it was destroyed"},
        LateAccess{"ReferenceNeverSet",
                   [] {
                       engine::Ref<engine::GameObject> none;
                       none->setActive(true);
                   },
                   "a reference that was never set was used"}),
    [](const testing::TestParamInfo<LateAccess>& info) { return std::string(info.param.name); });

TEST(Ref, AskingFirstNeverStops) {
    engine::World world;
    engine::Ref<engine::GameObject> ref = &world.create("sparrow");
    ASSERT_TRUE(ref);
    ref->setTag("enemy");
    world.destroy(ref.get());
    world.step(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(ref.as<engine::GameObject>());
}

}  // namespace
