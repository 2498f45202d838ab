/*
 * Runs small scenes in a headless game and checks when the frame loop calls into objects, steps
 * physics and removes what was destroyed. Behaviours append short strings to a journal vector
 * owned by the test, and the test compares their order or counts after stepping a chosen number of
 * frames. Scenes are loaded first, then frames are stepped, and the journal is cleared between
 * stages so that each check sees only its own stretch. Time-based checks pick a frame length so
 * that the expected counts follow by division.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "Recorder.h"
#include "support/HeadlessGame.h"

using engine::GameObject;
using engine::Vec3;
using testing_support::HeadlessGame;

namespace {

// Spawns a copy of `child` during its own per-frame call, once.
class Spawner : public engine::Behaviour {
public:
    // Has to be set before the first frame, since onFrame writes through it without a check.
    std::vector<std::string>* journal = nullptr;
    bool spawned = false;
    // Logs every frame but instantiates once. The "spawner.spawned" mark goes in before the
    // instantiate call, so that the test can tell that creation follows it.
    void onFrame() override {
        journal->push_back("spawner.frame");
        if (spawned) return;
        spawned = true;
        journal->push_back("spawner.spawned");
        // A local copy lets the builder capture the pointer itself and not this component.
        std::vector<std::string>* j = journal;
        world().instantiate(engine::Template("late", [j](engine::World& w) -> GameObject& {
            GameObject& o = w.create("late");
            auto& r = o.addComponent<Recorder>();
            r.journal = j;
            r.label = "late";
            return o;
        }));
    }
};

}  // namespace

TEST(FrameLoop, RunsEachPhaseInItsOrder) {
    HeadlessGame game;
    std::vector<std::string> journal;
    engine::World& w = game.world();
    w.addInputHook([&] { journal.push_back("input"); });
    w.addDrawHook([&] { journal.push_back("draw"); });

    GameObject* a = nullptr;
    game.loadScene([&](engine::World& world) {
        a = &world.create("a");
        // The journal and label can be filled in after addComponent because the create call comes
        // later: the expected "a.create" already carries the label.
        a->addComponent<Recorder>().journal = &journal;
        a->getComponent<Recorder>()->label = "a";
        a->addComponent<engine::CircleCollider>(0.5f);
        GameObject& b = world.create("b");
        b.addComponent<Recorder>().journal = &journal;
        b.getComponent<Recorder>()->label = "b";
        b.addComponent<engine::CircleCollider>(0.5f);
    });
    // A scene load runs creation and enable object by object, and nothing else yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    journal.clear();

    // Its only entry comes after one nextFrame wait, so it shows where in the frame waiting
    // sequences resume.
    struct Seq : engine::Behaviour {
        std::vector<std::string>* journal = nullptr;
        engine::Sequence run() {
            co_await engine::nextFrame();
            journal->push_back("sequence");
        }
    };
    auto& seq = a->addComponent<Seq>();
    seq.journal = &journal;
    seq.startSequence(seq.run());
    // Asked before the first frame is stepped, so the list below has no start or frame call for a,
    // yet still its sequence and its disable, just before the draw.
    w.destroy(a);
    game.stepFrames(1);

    // The 1/60 s frame holds no 0.02 s physics step yet; the second frame does. An object
    // whose end was asked before its first frame never starts, but its sequences run until it goes.
    std::vector<std::string> expected = {"input", "b.start", "b.frame", "sequence", "a.disable", "draw"};
    EXPECT_EQ(journal, expected);
    journal.clear();
    // Two frames make about 0.033 s, past one 0.02 s step but short of a second, hence a single
    // "b.physics".
    game.stepFrames(1);
    expected = {"input", "b.physics", "b.frame", "draw"};
    EXPECT_EQ(journal, expected);
}

TEST(FrameLoop, ObjectMadeMidFrameStartsOnceBeforeItsFirstFrameCall) {
    HeadlessGame game;
    std::vector<std::string> journal;
    game.loadScene([&](engine::World& world) { world.create("spawner").addComponent<Spawner>().journal = &journal; });
    game.stepFrames(3);

    EXPECT_EQ(countOf(journal, "late.create"), 1);
    EXPECT_EQ(countOf(journal, "late.start"), 1);
    // Three frames are stepped and the first only creates it, which leaves frames 2 and 3.
    EXPECT_EQ(countOf(journal, "late.frame"), 2);
    // Made in frame 1 during the per-frame calls: created at once, started and run from frame 2.
    EXPECT_LT(indexOf(journal, "spawner.spawned"), indexOf(journal, "late.create"));
    EXPECT_LT(indexOf(journal, "late.start"), indexOf(journal, "late.frame"));
    // The journal opens with spawner.frame, spawner.spawned and late.create at 0, 1 and 2, so the
    // start must lie beyond the creation.
    EXPECT_GT(indexOf(journal, "late.start"), indexOf(journal, "spawner.frame") + 2);
}

TEST(FrameLoop, PhysicsStepFollowsScaledTime) {
    HeadlessGame game(1, 0.01f);
    std::vector<std::string> journal;
    game.loadScene([&](engine::World& world) { world.create("p").addComponent<Recorder>().journal = &journal; });
    game.stepFrames(100);  // one second at 0.02 s steps
    EXPECT_EQ(countOf(journal, "r.physics"), 50);

    journal.clear();
    // 100 frames of 0.01 s at half scale give 0.5 s, which holds 25 steps of 0.02 s.
    engine::Time::setTimeScale(0.5f);
    game.stepFrames(100);  // half a second of scaled time
    EXPECT_EQ(countOf(journal, "r.physics"), 25);

    journal.clear();
    // The same 0.5 s of scaled time cut into 0.01 s steps gives 50 again.
    engine::Time::setFixedDeltaTime(0.01f);  // slow motion keeps the steps per real second
    game.stepFrames(100);
    EXPECT_EQ(countOf(journal, "r.physics"), 50);
}

TEST(FrameLoop, StallIsCappedSoTimeCannotRunAway) {
    HeadlessGame game(1, 5.0f);
    std::vector<std::string> journal;
    game.loadScene([&](engine::World& world) { world.create("p").addComponent<Recorder>().journal = &journal; });
    game.stepFrames(1);
    EXPECT_NEAR(engine::Time::deltaTime(), 1.0f / 3.0f, 1e-6);
    // A third of a second holds 16 whole steps of 0.02 s; the bound leaves room for one more. The
    // real-time clock below still counts the full 5 s.
    EXPECT_LE(countOf(journal, "r.physics"), 17);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 5.0f, 1e-6);
}

TEST(FrameLoop, InactiveObjectsWakeWhenActivated) {
    HeadlessGame game;
    std::vector<std::string> journal;
    GameObject* child = nullptr;
    game.loadScene([&](engine::World& world) {
        GameObject& panel = world.create("panel");
        // Switched off before the child gets its Recorder, so not even the create call is made
        // until the panel is activated.
        panel.setActive(false);
        child = &world.create("child", &panel);
        child->addComponent<Recorder>().journal = &journal;
    });
    game.stepFrames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(game.world().find("child"), nullptr);  // finds skip inactive objects

    child->parent()->setActive(true);
    game.stepFrames(1);
    // Whether a physics step falls in this frame depends on the time already gathered, so those
    // entries are dropped before the order is compared.
    std::erase(journal, "r.physics");
    EXPECT_EQ(journal, (std::vector<std::string>{"r.create", "r.enable", "r.start", "r.frame"}));
    EXPECT_EQ(game.world().find("child"), child);

    journal.clear();
    child->parent()->setActive(false);
    child->parent()->setActive(true);
    // No frame is stepped here: switching off and on calls disable and enable at once, and neither
    // create nor start is repeated.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.disable", "r.enable"}));
}

TEST(FrameLoop, DestroyHappensAtTheEndOfTheFrameAndFindsStillSeeIt) {
    HeadlessGame game;
    GameObject* doomed = nullptr;
    game.loadScene([&](engine::World& world) {
        doomed = &world.create("doomed");
        doomed->setTag("enemy");
        world.create("child", doomed);
    });
    // Taken while both objects still exist, because after the frame the raw pointer can't be
    // followed; the refs then test false. The child goes with its parent though only the parent
    // was destroyed.
    engine::Ref<GameObject> ref = doomed;
    engine::Ref<GameObject> childRef = &doomed->child(0);
    game.world().destroy(doomed);
    EXPECT_EQ(game.world().find("doomed"), doomed);
    EXPECT_EQ(game.world().findAllWithTag("enemy").size(), 1u);
    EXPECT_TRUE(doomed->destroyRequested());
    game.stepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(game.world().find("doomed"), nullptr);
    EXPECT_EQ(game.world().liveObjectCount(), 0u);
}

TEST(FrameLoop, DelayedDestroyCountsScaledTime) {
    HeadlessGame game(1, 0.1f);
    GameObject* o = nullptr;
    game.loadScene([&](engine::World& world) { o = &world.create("o"); });
    engine::Ref<GameObject> ref = o;
    engine::Time::setTimeScale(0.5f);
    game.world().destroy(o, 1.0f);
    // Each frame adds 0.05 s of scaled time, so 19 frames reach 0.95 s and 21 reach 1.05 s. Frame
    // 20 would land right on the 1 s delay, where rounding could tip it either way.
    game.stepFrames(19);
    EXPECT_TRUE(ref);
    game.stepFrames(2);
    EXPECT_FALSE(ref);
}

// Each ends at its own time, whether it was asked before or after one due later, and one
// asked once an earlier one has ended still ends before the one still waiting.
TEST(FrameLoop, DelayedDestroysEachEndAtTheirOwnTime) {
    HeadlessGame game(1, 0.1f);
    GameObject *late = nullptr, *early = nullptr, *after = nullptr;
    game.loadScene([&](engine::World& world) {
        late = &world.create("late");
        early = &world.create("early");
        after = &world.create("after");
    });
    engine::Ref<GameObject> lateRef = late, earlyRef = early, afterRef = after;
    game.world().destroy(late, 1.0f);
    game.world().destroy(early, 0.35f);
    // Now at 0.4 s, past the 0.35 s delay.
    game.stepFrames(4);
    EXPECT_FALSE(earlyRef);
    EXPECT_TRUE(lateRef);
    // Counted from the moment of asking: 0.4 + 0.25 = 0.65 s, passed by the three frames that
    // reach 0.7 s. Four more reach 1.1 s, beyond the 1 s of the first request.
    game.world().destroy(after, 0.25f);
    game.stepFrames(3);
    EXPECT_FALSE(afterRef);
    EXPECT_TRUE(lateRef);
    game.stepFrames(4);
    EXPECT_FALSE(lateRef);
}

TEST(FrameLoop, AppQuitReachesEveryBehaviourOnce) {
    HeadlessGame game;
    std::vector<std::string> journal;
    game.loadScene([&](engine::World& world) {
        world.create("a").addComponent<Recorder>().journal = &journal;
        GameObject& hidden = world.create("b");
        hidden.addComponent<Recorder>().journal = &journal;
    });
    game.stepFrames(1);
    game.world().quit();
    game.world().quit();
    // Two behaviours and two quit calls: a count of 2 means that the second call told nobody
    // again.
    EXPECT_EQ(countOf(journal, "r.quit"), 2);
}
