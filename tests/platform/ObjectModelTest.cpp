#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "Recorder.h"
#include "support/HeadlessGame.h"

using engine::GameObject;
using engine::Template;
using engine::Vec3;
using testing_support::HeadlessGame;

namespace {

// A template of a small tree: a body at (1, 2) turned by 30 degrees with a nozzle child.
Template shipTemplate(std::vector<std::string>* journal = nullptr) {
    return Template("ship", [journal](engine::World& w) -> GameObject& {
        GameObject& body = w.create("ship");
        body.setTag("player");
        body.transform().setPosition({1, 2});
        body.transform().setLocalEulerAngles({0, 0, 30});
        GameObject& nozzle = w.create("nosal", &body);
        nozzle.transform().setLocalPosition({0, 1});
        if (journal) {
            auto& r = body.addComponent<Recorder>();
            r.journal = journal;
            r.label = "ship";
        }
        return body;
    });
}

// A single instance: the first copy is kept across scenes, later copies remove themselves.
class Keeper : public engine::Behaviour {
public:
    static inline Keeper* instance = nullptr;
    static inline int created = 0;
    void onCreate() override {
        ++created;
        if (instance) {
            world().destroy(&gameObject());
            return;
        }
        instance = this;
        world().keepAcrossScenes(gameObject());
    }
};

void nearVec(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
}

}  // namespace

TEST(Templates, CopyAtAPositionWithARotationUnrotatedOrAtItsOwnPlace) {
    HeadlessGame game;
    game.loadScene([](engine::World&) {});
    engine::World& w = game.world();
    Template ship = shipTemplate();

    GameObject* own = w.instantiate(ship);
    nearVec(own->transform().position(), {1, 2});
    EXPECT_FLOAT_EQ(own->transform().eulerAngles().z, 30);

    GameObject* turned = w.instantiate(ship, {5, 5}, {0, 0, 90});
    nearVec(turned->transform().position(), {5, 5});
    nearVec(turned->child(0).transform().position(), {4, 5});  // the nozzle turns with the body

    GameObject* unrotated = w.instantiate(ship, {-1, 0});
    EXPECT_FLOAT_EQ(unrotated->transform().eulerAngles().z, 0);
    nearVec(unrotated->child(0).transform().position(), {-1, 1});
    EXPECT_EQ(unrotated->child(0).name(), "nosal");
    EXPECT_EQ(w.findAllWithTag("player").size(), 3u);

    // An empty entry copies into nothing and says so in the debug log.
    EXPECT_EQ(w.instantiate(Template{}, {0, 0}), nullptr);
    EXPECT_TRUE(Template{}.empty());
    EXPECT_TRUE(game.logContains("empty template"));
}

TEST(Templates, CopyWakesAfterItIsPlacedAndBeforeInstantiateReturns) {
    HeadlessGame game;
    game.loadScene([](engine::World&) {});
    std::vector<std::string> journal;
    struct WhereAmI : engine::Behaviour {
        Vec3 seen;
        void onCreate() override { seen = transform().position(); }
    };
    Template t("probe", [](engine::World& w) -> GameObject& {
        GameObject& o = w.create("probe");
        o.addComponent<WhereAmI>();
        return o;
    });
    GameObject* o = game.world().instantiate(t, {3, -2});
    nearVec(o->getComponent<WhereAmI>()->seen, {3, -2});

    GameObject* s = game.world().instantiate(shipTemplate(&journal));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"ship.create", "ship.enable"}));
}

TEST(Objects, ComponentsByKindChildrenAndFinds) {
    HeadlessGame game;
    game.loadScene([](engine::World& w) {
        GameObject& hud = w.create("hud");
        hud.setTag("UIControler");
        GameObject& bar = w.create("health", &hud);
        bar.addComponent<Recorder>();
        GameObject& hidden = w.create("hidden", &hud);
        hidden.setTag("UIControler");
        hidden.setActive(false);
    });
    engine::World& w = game.world();
    GameObject* hud = w.find("hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->childCount(), 2);
    EXPECT_EQ(hud->child(0).name(), "health");
    EXPECT_EQ(hud->getComponent<Recorder>(), nullptr);
    EXPECT_NE(hud->getComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(w.findWithTag("UIControler"), hud);
    EXPECT_EQ(w.findAllWithTag("UIControler").size(), 1u);  // the inactive one is not found
    EXPECT_EQ(w.find("hidden"), nullptr);
    EXPECT_EQ(w.find("nothing"), nullptr);
    EXPECT_EQ(w.findWithTag("boss"), nullptr);
}

// A holder whose children leave many at a time, in one frame and across frames, with others
// moved in and out between: the ones left keep their order, and places and names still match.
TEST(Objects, ChildrenLeavingTogetherLeaveTheRestInOrder) {
    HeadlessGame game;
    GameObject* holder = nullptr;
    GameObject* other = nullptr;
    std::vector<GameObject*> kids;
    game.loadScene([&](engine::World& w) {
        holder = &w.create("holder");
        other = &w.create("other");
        for (int i = 0; i < 30; ++i) kids.push_back(&w.create("kid" + std::to_string(i), holder));
    });
    engine::World& w = game.world();
    auto names = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < holder->childCount(); ++i) out.push_back(holder->child(i).name());
        return out;
    };
    for (int i = 0; i < 30; i += 2) w.destroy(kids[static_cast<size_t>(i)]);
    kids[1]->setParent(other);                  // leaves before the others go
    game.stepFrames(1);
    kids[3]->setParent(other);                  // leaves, then comes back last
    kids[3]->setParent(holder);
    w.destroy(kids[29]);
    game.stepFrames(1);
    GameObject& late = w.create("late", holder);

    std::vector<std::string> expected;
    for (int i = 5; i < 29; i += 2) expected.push_back("kid" + std::to_string(i));
    expected.push_back("kid3");
    expected.push_back("late");
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(holder->transform().find("kid3"), &kids[3]->transform());
    EXPECT_EQ(holder->transform().find("kid4"), nullptr);
    EXPECT_EQ(late.parent(), holder);
    ASSERT_EQ(other->childCount(), 1);
    EXPECT_EQ(other->child(0).name(), "kid1");
    // Leaving from the middle after the gaps were closed finds its own place.
    kids[9]->setParent(nullptr);
    w.destroy(kids[5]);
    game.stepFrames(1);
    expected.erase(std::find(expected.begin(), expected.end(), "kid9"));
    expected.erase(expected.begin());
    EXPECT_EQ(names(), expected);
}

TEST(Objects, TransformsComposeThroughParents) {
    HeadlessGame game;
    GameObject* child = nullptr;
    game.loadScene([&](engine::World& w) {
        GameObject& parent = w.create("parent");
        parent.transform().setPosition({2, 0});
        parent.transform().setLocalScale({2, 2, 1});
        parent.transform().setLocalEulerAngles({0, 0, 90});
        child = &w.create("child", &parent);
        child->transform().setLocalPosition({1, 0});
    });
    nearVec(child->transform().position(), {2, 2});
    child->transform().setPosition({0, 0});
    nearVec(child->transform().localPosition(), {0, 1});
    nearVec(child->transform().up(), {-1, 0});

    // Moving to another parent keeps the place on screen.
    child->setParent(nullptr);
    nearVec(child->transform().position(), {0, 0});
    EXPECT_FLOAT_EQ(child->transform().eulerAngles().z, 90);

    child->transform().setUp({1, 0});
    EXPECT_NEAR(child->transform().eulerAngles().z, -90, 1e-4);
}

TEST(Objects, SingleInstanceSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    HeadlessGame game;
    Keeper::instance = nullptr;
    Keeper::created = 0;
    auto scene = [](engine::World& w) {
        w.create("gameManager").addComponent<Keeper>();
        w.create("sceneOnly");
    };
    game.world().scenes().add(0, "menu", scene);
    game.world().scenes().add(1, "battle", [](engine::World& w) { w.create("battleOnly"); });
    game.loadScene(0);
    Keeper* first = Keeper::instance;
    game.world().scenes().load("battle");
    EXPECT_NE(game.world().find("sceneOnly"), nullptr);  // the load waits for the end of the frame
    game.stepFrames(1);
    EXPECT_EQ(game.world().find("sceneOnly"), nullptr);
    EXPECT_NE(game.world().find("battleOnly"), nullptr);
    EXPECT_EQ(Keeper::instance, first);

    game.world().scenes().load(0);
    game.stepFrames(2);
    EXPECT_EQ(Keeper::created, 2);
    EXPECT_EQ(Keeper::instance, first);
    int keepers = 0;
    for (const auto& o : game.world().objects())
        if (o->name() == "gameManager") ++keepers;
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(game.world().scenes().activeName(), "menu");
    Keeper::instance = nullptr;
}

TEST(Scenes, AsyncLoadReportsProgressOncePerFrameThenReplacesTheScene) {
    HeadlessGame game;
    struct Loader : engine::Behaviour {
        std::vector<float> seen;
        bool done = false;
        engine::Sequence load() {
            auto op = world().scenes().loadAsync("battle");
            while (!op->isDone) {
                seen.push_back(op->progress);
                co_await engine::nextFrame();
            }
            done = true;  // never reached: the menu ends with its scene
        }
    };
    Loader* loader = nullptr;
    game.world().scenes().add(0, "menu", [&](engine::World& w) { loader = &w.create("menu").addComponent<Loader>(); });
    game.world().scenes().add(1, "battle", [](engine::World& w) { w.create("battle"); });
    game.world().scenes().setAsyncFrames(4);
    game.loadScene(0);
    engine::Ref<Loader> ref = loader;
    loader->startSequence(loader->load());
    std::vector<float> seen;
    for (int i = 0; i < 10 && ref; ++i) {
        seen = ref->seen;
        game.stepFrames(1);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(game.world().scenes().activeName(), "battle");
    EXPECT_NE(game.world().find("battle"), nullptr);
}
