// Several worlds side by side, as benchmarks and tools hold them: which world is current,
// whose clocks a sequence counts in, which of two scene loads wins, how a failing inner
// sequence ends the outer one, and lookups by kind and by tag kept up as they come and go.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

using engine::Behaviour;
using engine::GameObject;
using engine::Sequence;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 60;

// Writes down the steps of a sequence and the frame each ran in.
class Waiter : public Behaviour {
public:
    std::vector<std::string> steps;
    long long doneInFrame = -1;
    bool seesOwnWorld = false;

    Sequence waitOneSecond() {
        steps.push_back("begins");
        co_await engine::waitSeconds(1.0f);
        steps.push_back("ends");
        doneInFrame = world().clock().frameCount;
    }
    Sequence failing() {
        steps.push_back("inner begins");
        co_await engine::nextFrame();
        throw std::runtime_error("the inner step broke");
    }
    Sequence outer() {
        steps.push_back("outer begins");
        co_await failing();
        steps.push_back("outer goes on");
        co_await engine::nextFrame();
        steps.push_back("outer ends");
    }
    void onFrame() override { seesOwnWorld = &World::current() == &world(); }
};

class Marker : public Behaviour {};
class TallMarker : public Marker {};

TEST(WorldLifetimeTest, NoWorldIsCurrentOutsideAFrameWhateverOrderWorldsEndIn) {
    EXPECT_FALSE(World::hasCurrent());
    {
        std::vector<std::unique_ptr<World>> worlds;
        for (int i = 0; i < 3; ++i) worlds.push_back(std::make_unique<World>());
        EXPECT_FALSE(World::hasCurrent());
        worlds.front()->step(kFrame);
        EXPECT_FALSE(World::hasCurrent());
        worlds.erase(worlds.begin());  // the oldest goes first, as a vector's own end takes them
    }
    EXPECT_FALSE(World::hasCurrent());
}

TEST(WorldLifetimeTest, EachWorldIsCurrentDuringItsOwnFrames) {
    World a, b;
    auto& inA = a.create("a").addComponent<Waiter>();
    auto& inB = b.create("b").addComponent<Waiter>();
    for (int i = 0; i < 2; ++i) {
        a.step(kFrame);
        b.step(kFrame);
    }
    EXPECT_TRUE(inA.seesOwnWorld);
    EXPECT_TRUE(inB.seesOwnWorld);
}

TEST(WorldLifetimeTest, AWaitCountsInTheClocksOfItsOwnWorld) {
    World a;
    a.setFixedDeltaTime(1);  // no physics steps to speak of
    for (int i = 0; i < 300; ++i) a.step(kFrame);  // five seconds into A
    World b;                                      // a fresh world beside it
    b.step(kFrame);
    auto& w = a.create("waiter").addComponent<Waiter>();
    w.startSequence(w.waitOneSecond());
    a.step(kFrame);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"begins"}));
    const long long started = a.clock().frameCount - 1;
    for (int i = 0; i < 120 && w.doneInFrame < 0; ++i) a.step(kFrame);
    ASSERT_GE(w.doneInFrame, 0);
    EXPECT_NEAR(static_cast<double>(w.doneInFrame - started), 60.0, 1.0);
}

TEST(WorldLifetimeTest, TheNewestSceneLoadWinsOverOneUnderWay) {
    World w;
    std::vector<std::string> built;
    w.scenes().add(0, "menu", [&](World& world) {
        built.push_back("menu");
        world.create("menuRoot");
    });
    w.scenes().add(1, "battle", [&](World& world) {
        built.push_back("battle");
        world.create("battleRoot");
    });
    w.scenes().add(2, "other", [&](World& world) {
        built.push_back("other");
        world.create("otherRoot");
    });
    w.scenes().loadNow(0);
    const auto battle = w.scenes().loadAsync("battle");
    w.step(kFrame);
    w.scenes().load("other");
    for (int i = 0; i < 40; ++i) w.step(kFrame);
    EXPECT_EQ(w.scenes().activeName(), "other");
    EXPECT_EQ(built, (std::vector<std::string>{"menu", "other"}));

    // And the other way round: a load behind a loading screen asked after a plain one.
    w.scenes().load("menu");
    w.scenes().loadAsync("battle");
    for (int i = 0; i < 40; ++i) w.step(kFrame);
    EXPECT_EQ(w.scenes().activeName(), "battle");
    EXPECT_EQ(built, (std::vector<std::string>{"menu", "other", "battle"}));
}

// Writes down when each object of a scene wakes.
class Wakes : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void onCreate() override {
        if (log) log->push_back("wakes " + gameObject().name());
    }
};

// A scene built in parts, loaded at once or a part a step of a page's start: a later part
// runs with the objects of the ones before built and none of them awake, and they all wake
// after the last part, in the order they were built.
TEST(WorldLifetimeTest, AScenesPartsAreAllBuiltBeforeItsObjectsWakeInBuildOrder) {
    for (const bool inSteps : {false, true}) {
        SCOPED_TRACE(inSteps);
        World w;
        std::vector<std::string> log;
        auto made = [&log](World& world, const char* name) {
            log.push_back("builds " + std::string(name));
            world.create(name).addComponent<Wakes>().log = &log;
        };
        w.scenes().add(0, "menu",
                       std::vector<engine::SceneManager::Builder>{[&](World& world) { made(world, "first"); },
                                                                  [&](World& world) {
                                                                      EXPECT_EQ(log.size(), 1u) << "the first part built, nothing awake";
                                                                      made(world, "second");
                                                                      made(world, "third");
                                                                  }});
        if (inSteps) {
            w.scenes().beginBuildNow(0);
            for (size_t part = 0; part < w.scenes().partsOf(0)->size(); ++part) w.scenes().buildPartNow(part);
            w.scenes().wakeBuilt();
        } else {
            w.scenes().loadNow(0);
        }
        EXPECT_EQ(log, (std::vector<std::string>{"builds first", "builds second", "builds third", "wakes first",
                                                 "wakes second", "wakes third"}));
        EXPECT_EQ(w.scenes().activeName(), "menu");
    }
}

TEST(WorldLifetimeTest, AFailureInsideAnInnerSequenceEndsTheOuterOne) {
    engine::Log::setEcho(false);
    World w;
    auto& s = w.create("waiter").addComponent<Waiter>();
    s.startSequence(s.outer());
    for (int i = 0; i < 5; ++i) w.step(kFrame);
    EXPECT_EQ(s.steps, (std::vector<std::string>{"outer begins", "inner begins"}));
    EXPECT_EQ(s.runningSequences(), 0);
}

TEST(WorldLifetimeTest, LookupsByKindFollowComponentsAsTheyComeAndGo) {
    World w;
    GameObject& first = w.create("first");
    GameObject& second = w.create("second");
    auto& tall = second.addComponent<TallMarker>();
    auto& plain = first.addComponent<Marker>();  // added later, to the older object
    EXPECT_EQ(w.findComponent<Marker>(), &plain);
    EXPECT_EQ(w.findComponents<Marker>(), (std::vector<Marker*>{&plain, &tall}));
    EXPECT_EQ(w.findComponent<TallMarker>(), &tall);
    EXPECT_EQ(w.findComponent<engine::Collider>(), nullptr);

    first.setActive(false);
    EXPECT_EQ(w.findComponent<Marker>(), &tall);
    first.setActive(true);
    w.destroy(&plain);
    w.step(kFrame);
    EXPECT_EQ(w.findComponents<Marker>(), (std::vector<Marker*>{&tall}));
    w.destroy(&second);
    w.step(kFrame);
    EXPECT_EQ(w.findComponent<Marker>(), nullptr);
    auto& again = w.create("third").addComponent<TallMarker>();
    EXPECT_EQ(w.findComponent<Marker>(), &again);
    EXPECT_EQ(first.getComponent<Marker>(), nullptr);
}

// A kind whose components were all gone when a lookup first met it is told apart once one
// comes back, however many lookups ran in between.
TEST(WorldLifetimeTest, AKindWithNoneAtHandIsFoundOnceOneComesBack) {
    World w;
    GameObject& early = w.create("early");
    early.addComponent<TallMarker>();
    w.destroy(&early);
    w.step(kFrame);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.findComponent<Marker>(), nullptr);
    auto& back = w.create("back").addComponent<TallMarker>();
    EXPECT_EQ(w.findComponent<Marker>(), &back);
    EXPECT_EQ(w.findComponents<Marker>(), (std::vector<Marker*>{&back}));
}

TEST(WorldLifetimeTest, LookupsByTagFollowTagsAsTheyChange) {
    World w;
    GameObject& older = w.create("older");
    GameObject& newer = w.create("newer");
    newer.setTag("enemy");
    older.setTag("enemy");  // tagged later, found first: the oldest object leads
    EXPECT_EQ(w.findWithTag("enemy"), &older);
    EXPECT_EQ(w.findAllWithTag("enemy"), (std::vector<GameObject*>{&older, &newer}));
    EXPECT_EQ(w.findWithTag("Untagged"), nullptr);

    older.setTag("boss");
    EXPECT_EQ(w.findAllWithTag("enemy"), (std::vector<GameObject*>{&newer}));
    EXPECT_EQ(w.findWithTag("boss"), &older);
    newer.setActive(false);
    EXPECT_EQ(w.findWithTag("enemy"), nullptr);
    newer.setActive(true);
    w.destroy(&newer);
    w.step(kFrame);
    EXPECT_TRUE(w.findAllWithTag("enemy").empty());
    GameObject& third = w.create("third");
    EXPECT_EQ(w.findWithTag("Untagged"), &third);
}

TEST(WorldLifetimeTest, AKeptListOfReferencesReadsEmptyOnceItsObjectsAreGone) {
    World w;
    GameObject& a = w.create("a");
    GameObject& b = w.create("b");
    engine::RefList<GameObject> kept;
    kept = std::vector<GameObject*>{&a, &b};
    w.destroy(&a);
    w.step(kFrame);
    std::vector<GameObject*> seen;
    for (GameObject* o : kept) seen.push_back(o);
    EXPECT_EQ(seen, (std::vector<GameObject*>{nullptr, &b}));
}

}  // namespace
