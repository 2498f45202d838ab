#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/HeadlessGame.h"

using engine::GameObject;
using engine::Sequence;
using testing_support::HeadlessGame;

namespace {

class Steps : public engine::Behaviour {
public:
    std::vector<std::string> steps;
    double scaledDoneAt = -1;
    double realDoneAt = -1;
    bool startFromFrame = false;
    engine::SequenceId lastId = 0;

    Steps() {
        expose("ping", [this] { steps.push_back("ping"); });
    }

    void pong() { steps.push_back("pong"); }
    void pang() { steps.push_back("pang"); }

    Sequence twoSteps() {
        steps.push_back("first");
        co_await engine::waitSeconds(1.0f);
        steps.push_back("second");
        co_await engine::waitSeconds(1.0f);
        steps.push_back("third");
    }
    Sequence scaledSecond() {
        co_await engine::waitSeconds(1.0f);
        scaledDoneAt = engine::Time::realtimeSinceStartup();
    }
    Sequence realSecond() {
        co_await engine::waitRealSeconds(1.0f);
        realDoneAt = engine::Time::realtimeSinceStartup();
    }
    Sequence selfStopping() {
        steps.push_back("before");
        stopAllSequences();
        co_await engine::nextFrame();
        steps.push_back("after");
    }

    void onFrame() override {
        if (!startFromFrame) return;
        startFromFrame = false;
        lastId = startSequence(twoSteps());
        steps.push_back("returned");
    }
};

struct SchedulerTest : ::testing::Test {
    HeadlessGame game;
    Steps* steps = nullptr;
    GameObject* object = nullptr;

    void SetUp() override {
        game.loadScene([&](engine::World& w) {
            object = &w.create("steps");
            steps = &object->addComponent<Steps>();
        });
    }
};

}  // namespace

TEST_F(SchedulerTest, SequenceStartedFromAFrameCallRunsToItsFirstWaitAtOnce) {
    steps->startFromFrame = true;
    game.stepFrames(1);
    EXPECT_EQ(steps->steps, (std::vector<std::string>{"first", "returned"}));
    game.stepSeconds(1.0);
    EXPECT_EQ(steps->steps.back(), "second");
    game.stepSeconds(1.05);
    EXPECT_EQ(steps->steps.back(), "third");
    EXPECT_EQ(steps->runningSequences(), 0);
}

TEST_F(SchedulerTest, ScaledWaitStretchesUnderSlowMotionWhileARealWaitDoesNot) {
    engine::Time::setTimeScale(0.1f);
    steps->startSequence(steps->scaledSecond());
    steps->startSequence(steps->realSecond());
    game.stepSeconds(12);
    // Frames are 1/60 s; a wait ends on the first frame at or after its time.
    EXPECT_NEAR(steps->realDoneAt, 1.0, 1.5 / 60);
    EXPECT_NEAR(steps->scaledDoneAt, 10.0, 1.5 / 60);
}

TEST_F(SchedulerTest, StoppingASequenceStopsItsLaterSteps) {
    engine::SequenceId id = steps->startSequence(steps->twoSteps());
    game.stepSeconds(1.5);
    steps->stopSequence(id);
    game.stepSeconds(3);
    EXPECT_EQ(steps->steps, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SchedulerTest, ASequenceThatStopsItselfEndsAtItsNextWait) {
    steps->startSequence(steps->selfStopping());
    game.stepFrames(3);
    EXPECT_EQ(steps->steps, (std::vector<std::string>{"before"}));
    EXPECT_EQ(steps->runningSequences(), 0);
}

TEST_F(SchedulerTest, DeactivatingAnObjectStopsItsSequencesButNotItsDelayedCalls) {
    steps->startSequence(steps->twoSteps());
    steps->callLater("ping", 1.5f);
    object->setActive(false);
    EXPECT_EQ(steps->runningSequences(), 0);
    game.stepSeconds(3);
    object->setActive(true);
    game.stepSeconds(3);
    EXPECT_EQ(steps->steps, (std::vector<std::string>{"first", "ping"}));
    // An inactive object starts no sequence at all.
    object->setActive(false);
    EXPECT_EQ(steps->startSequence(steps->twoSteps()), 0u);
}

TEST_F(SchedulerTest, DelayedCallOnADestroyedObjectNeverRuns) {
    int calls = 0;
    GameObject& other = game.world().create("other");
    auto& b = other.addComponent<Steps>();
    b.expose("count", [&] { ++calls; });
    b.callLater("count", 0.5f);
    b.callRepeating("count", 0.1f, 0.1f);
    b.startSequence(b.twoSteps());
    game.world().destroy(&other);
    game.stepSeconds(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, DelayedCallsByNameRunOnceOrRepeatAndCanBeCancelled) {
    engine::Time::setTimeScale(0.5f);
    steps->callLater("ping", 1.0f);
    EXPECT_TRUE(steps->isCalling("ping"));
    game.stepSeconds(1.9);
    EXPECT_TRUE(steps->steps.empty());  // 1 scaled second is 2 real seconds
    game.stepSeconds(0.2);
    EXPECT_EQ(steps->steps.size(), 1u);
    EXPECT_FALSE(steps->isCalling("ping"));

    engine::Time::setTimeScale(1.0f);
    steps->steps.clear();
    steps->callRepeating("ping", 0.0f, 0.25f);
    game.stepSeconds(1.01);
    EXPECT_EQ(steps->steps.size(), 5u);  // at 0, 0.25, 0.5, 0.75 and 1.0
    steps->cancelCall("ping");
    game.stepSeconds(1);
    EXPECT_EQ(steps->steps.size(), 5u);
}

TEST_F(SchedulerTest, DelayedCallsOfMemberFunctionsRunAndAreCancelledByTheSameFunction) {
    steps->callLater(&Steps::pong, 0.5f);
    steps->callRepeating(&Steps::pang, 0.0f, 0.25f);
    steps->callLater("ping", 0.5f);
    EXPECT_TRUE(steps->isCalling(&Steps::pong));
    game.stepSeconds(0.6);
    EXPECT_EQ(std::count(steps->steps.begin(), steps->steps.end(), "pong"), 1);
    EXPECT_EQ(std::count(steps->steps.begin(), steps->steps.end(), "ping"), 1);
    EXPECT_FALSE(steps->isCalling(&Steps::pong));
    EXPECT_TRUE(steps->isCalling(&Steps::pang));

    // Cancelling one function leaves the others' calls alone, a named one too.
    steps->callLater(&Steps::pong, 0.5f);
    steps->callLater("ping", 0.5f);
    steps->cancelCall(&Steps::pang);
    EXPECT_FALSE(steps->isCalling(&Steps::pang));
    EXPECT_TRUE(steps->isCalling(&Steps::pong));
    EXPECT_TRUE(steps->isCalling("ping"));
    steps->steps.clear();
    game.stepSeconds(1);
    EXPECT_EQ(steps->steps, (std::vector<std::string>{"pong", "ping"}));  // due together, run as asked
}

TEST_F(SchedulerTest, DelayedCallOfAMemberFunctionDiesWithItsObject) {
    GameObject& other = game.world().create("other");
    auto& b = other.addComponent<Steps>();
    engine::Ref<Steps> ref = &b;
    b.callRepeating(&Steps::pong, 0.1f, 0.1f);
    game.stepSeconds(0.5);
    EXPECT_FALSE(ref->steps.empty());
    game.world().destroy(&other);
    game.stepSeconds(3);  // a call that ran now would touch the freed behaviour (ASan)
    EXPECT_FALSE(ref);
}

TEST_F(SchedulerTest, ADelayedCallOfAnotherKindsMemberFunctionIsRefusedAndLogged) {
    struct Other : engine::Behaviour {
        bool ran = false;
        void go() { ran = true; }
    };
    Other& other = game.world().create("other").addComponent<Other>();
    steps->callLater(&Other::go, 0.1f);  // would run go() on a Steps
    EXPECT_FALSE(steps->isCalling(""));
    game.stepSeconds(0.5);
    EXPECT_FALSE(other.ran);
    EXPECT_TRUE(game.logContains("names a member function of another kind of behaviour"));
}

TEST_F(SchedulerTest, SceneLoadEndsTheOldScenesSequencesAndCalls) {
    steps->startSequence(steps->twoSteps());
    steps->callLater("ping", 0.5f);
    engine::Ref<Steps> ref = steps;
    game.loadScene([](engine::World& w) { w.create("next"); }, "next", 51);
    EXPECT_FALSE(ref);
    EXPECT_EQ(game.world().scheduler().runningTotal(), 0);
    game.stepSeconds(3);
    EXPECT_NE(game.world().find("next"), nullptr);
}

// A sky full of behaviours that each wait on something: destroying every other one in the
// same frame ends exactly theirs, and the rest keep theirs, counted and run as before.
TEST_F(SchedulerTest, DestroyingHalfACrowdEndsOnlyTheDestroyedOnesSequencesAndCalls) {
    constexpr int kCrowd = 40;
    std::vector<GameObject*> objects;
    std::vector<Steps*> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        GameObject& o = game.world().create("crowd");
        Steps& s = o.addComponent<Steps>();
        s.startSequence(s.twoSteps());
        s.callLater("ping", 0.5f);
        s.callRepeating("ping", 2.0f, 10.0f);
        objects.push_back(&o);
        crowd.push_back(&s);
    }
    game.stepFrames(1);
    for (int i = 0; i < kCrowd; i += 2) game.world().destroy(objects[static_cast<size_t>(i)]);
    game.stepFrames(1);

    for (int i = 1; i < kCrowd; i += 2) {
        Steps& s = *crowd[static_cast<size_t>(i)];
        EXPECT_EQ(s.runningSequences(), 1);
        EXPECT_TRUE(s.isCalling("ping"));
        s.cancelCall("ping");
        EXPECT_FALSE(s.isCalling("ping"));
        s.callLater("ping", 1.0f);
    }
    game.stepSeconds(2.5);
    for (int i = 1; i < kCrowd; i += 2) {
        Steps& s = *crowd[static_cast<size_t>(i)];
        EXPECT_EQ(s.steps, (std::vector<std::string>{"first", "second", "ping", "third"})) << "survivor " << i;
        EXPECT_EQ(s.runningSequences(), 0);
        EXPECT_FALSE(s.isCalling(""));
    }
    EXPECT_EQ(game.world().scheduler().runningTotal(), 0);
}
