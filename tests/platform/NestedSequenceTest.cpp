#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/HeadlessGame.h"

using engine::GameObject;
using engine::Sequence;
using testing_support::HeadlessGame;

namespace {

// A sequence whose steps await other sequences, each writing down when it runs.
class Nested : public engine::Behaviour {
public:
    std::vector<std::string> steps;

    Sequence inner(std::string name, float wait) {
        steps.push_back(name + " begins");
        co_await engine::waitSeconds(wait);
        steps.push_back(name + " ends");
    }
    Sequence instant() {
        steps.push_back("instant");
        co_return;
    }
    Sequence middle() {
        steps.push_back("middle begins");
        co_await inner("deep", 0.5f);
        co_await engine::waitRealSeconds(0.5f);
        steps.push_back("middle ends");
    }
    Sequence outer() {
        steps.push_back("one");
        co_await inner("a", 1.0f);
        steps.push_back("two");
        co_await instant();
        steps.push_back("three");
        co_await middle();
        steps.push_back("four");
    }
};

struct NestedSequenceTest : ::testing::Test {
    HeadlessGame game;
    Nested* nested = nullptr;
    GameObject* object = nullptr;

    void SetUp() override {
        game.loadScene([&](engine::World& w) {
            object = &w.create("nested");
            nested = &object->addComponent<Nested>();
        });
    }
    using Steps = std::vector<std::string>;
};

}  // namespace

TEST_F(NestedSequenceTest, AnAwaitedSequenceRunsAtOnceAndTheOuterGoesOnWhenItEnds) {
    nested->startSequence(nested->outer());
    EXPECT_EQ(nested->steps, (Steps{"one", "a begins"}));
    EXPECT_EQ(nested->runningSequences(), 1);  // the inner one is part of the outer one
    game.stepSeconds(0.9);
    EXPECT_EQ(nested->steps.size(), 2u);
    game.stepSeconds(0.15);
    // An inner sequence that never waits hands back in the same frame.
    EXPECT_EQ(nested->steps, (Steps{"one", "a begins", "a ends", "two", "instant", "three", "middle begins",
                                    "deep begins"}));
    game.stepSeconds(1.1);
    EXPECT_EQ(nested->steps.back(), "four");
    EXPECT_EQ(nested->runningSequences(), 0);
}

TEST_F(NestedSequenceTest, AnInnerWaitCountsItsOwnKindOfTime) {
    engine::Time::setTimeScale(0.5f);
    nested->startSequence(nested->middle());
    game.stepSeconds(0.9);  // 0.45 scaled seconds: the inner wait of 0.5 has not passed
    EXPECT_EQ(nested->steps, (Steps{"middle begins", "deep begins"}));
    game.stepSeconds(0.2);
    EXPECT_EQ(nested->steps.back(), "deep ends");
    game.stepSeconds(0.3);  // the outer wait counts real seconds: 0.5 from the inner end at 1.0
    EXPECT_EQ(nested->steps.back(), "deep ends");
    game.stepSeconds(0.15);
    EXPECT_EQ(nested->steps.back(), "middle ends");
    engine::Time::setTimeScale(1);
}

// However the outer sequence ends while an inner one waits, neither runs another step.
TEST_F(NestedSequenceTest, EndingTheOuterSequenceEndsTheInnerOnesWithIt) {
    const Steps begun{"one", "two", "instant", "three", "middle begins", "deep begins"};
    auto runToDeep = [&] {
        nested->steps.clear();
        const engine::SequenceId id = nested->startSequence(nested->outer());
        game.stepSeconds(1.05);
        std::erase_if(nested->steps, [](const std::string& s) { return s.starts_with("a "); });
        EXPECT_EQ(nested->steps, begun);
        return id;
    };

    nested->stopSequence(runToDeep());
    game.stepSeconds(3);
    EXPECT_EQ(nested->steps, begun) << "stopped";

    runToDeep();
    nested->stopAllSequences();
    game.stepSeconds(3);
    EXPECT_EQ(nested->steps, begun) << "all stopped";

    runToDeep();
    object->setActive(false);
    game.stepSeconds(3);
    object->setActive(true);
    game.stepSeconds(3);
    EXPECT_EQ(nested->steps, begun) << "switched off";
    EXPECT_EQ(game.world().scheduler().runningTotal(), 0);

    runToDeep();
    engine::Ref<Nested> ref = nested;
    game.world().destroy(object);
    game.stepSeconds(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(game.world().scheduler().runningTotal(), 0);
}
