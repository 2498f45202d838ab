#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "battle/UIcontroler.h"
#include "content/Scenes.h"
#include "content/battle/Bosses.h"
#include "content/battle/Enemies.h"
#include "content/battle/PowerTemplates.h"
#include "content/battle/ShipTemplates.h"
#include "platform/core/Time.h"
#include "platform/core/Wiring.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "platform/ui/Button.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "support/HeadlessGame.h"
#include "wiring/Names.h"

// Every scene of the game, built and played for a while with its wiring recorded: each button
// and slider calls an operation its target exposes, each delayed call by name is answered, and
// each find by name or tag asks for a name or tag of the game's table that some object of the
// game carries (a bird's shot looks for the boss in every battle; only a boss level builds one).
namespace {

using engine::WiringLog;
using ::testing::Contains;
using ::testing::HasSubstr;

// What one recorded run left behind.
struct Recorded {
    std::string run;
    std::vector<std::string> bindingFaults;
    std::vector<WiringLog::Request> requests;
    std::set<std::string> names, tags;
};

// A scene as the game reaches it: the first scene sets up the global state, the sound and the
// save store, then the scene loads. Recorded from the first object on.
class SceneRun {
public:
    explicit SceneRun(const std::string& scene, int level = 0) {
        gameManager::resetStatics();
        SaveSystem::reset();
        engine::NetworkReachability::setOverride(true);
        engine::Storage::setFolder(game.dataDir().string());
        world().recordWiring();
        registerGameScenes(world().scenes());
        game.loadScene(0);
        game.stepFrames(1);
        if (scene != "mainManu") {
            gameManager::currentLevel = level;
            world().scenes().load(scene);
            game.stepFrames(2);
        }
    }
    ~SceneRun() {
        engine::NetworkReachability::setOverride(std::nullopt);
        engine::Time::setTimeScale(1);
    }

    engine::World& world() { return game.world(); }
    WiringLog& log() { return *world().wiringLog(); }

    // Plays as the autopilot does: fights, shoots, catches and uses powers.
    void autoplay(double seconds) {
        if (!pilot_) {
            pilot_.emplace(world());
            world().addInputHook([this] { pilot_->play(); });
        }
        game.stepSeconds(seconds);
    }

    // One copy of every template a battle copies, so each behaviour asks what it asks.
    void copyEveryTemplate() {
        std::vector<engine::Template> all;
        for (auto list : {battle::birdTemplates(), battle::birdShotTemplates(),
                          battle::splashTemplates(), battle::deathEffectTemplates(), battle::trangleTemplates(),
                          battle::bossTemplates()})
            all.insert(all.end(), list.begin(), list.end());
        for (const engine::Template& t : battle::meteorTemplates()) all.push_back(t);
        all.push_back(battle::electricLaserTemplate());
        all.push_back(battle::dropTemplate());
        all.push_back(battle::shotTemplate());
        for (const engine::Template& t : all)
            if (t) world().instantiate(t, engine::Vec3{0, 2, 0});
        game.stepSeconds(2);
    }

    // Holds each power in turn as a caught drop would and presses the power button.
    void releaseEveryPower() {
        const std::function<void(UIcontroler&)> enable[] = {&UIcontroler::materoEnable, &UIcontroler::powerShildEnable,
                                                            &UIcontroler::bombEnable, &UIcontroler::lazerEnable};
        for (int power = 0; power < 4; ++power) {
            UIcontroler& ui = *world().findComponent<UIcontroler>();
            ui.whatPowerUse = power;
            enable[power](ui);
            EXPECT_TRUE(game.press(ops::powerUse)) << "power " << power;
            game.stepSeconds(9);
        }
    }

    Recorded recorded(const std::string& name) {
        return {name, engine::bindingFaults(world(), log()), log().requests(), log().names(), log().tags()};
    }

    testing_support::HeadlessGame game;

private:
    std::optional<Autopilot> pilot_;
};

std::vector<Recorded> recordEveryScene() {
    std::vector<Recorded> runs;
    {
        SceneRun r("mainManu");
        r.game.stepSeconds(3);
        runs.push_back(r.recorded("mainManu"));
    }
    for (int level : {0, 3, 7, 11}) {
        SceneRun r("gameScene1", level);
        r.autoplay(15);
        runs.push_back(r.recorded("gameScene1 at level " + std::to_string(level)));
    }
    {
        SceneRun r("killMod");
        r.autoplay(20);
        runs.push_back(r.recorded("killMod"));
    }
    {
        SceneRun r("battleField");
        r.autoplay(10);
        r.copyEveryTemplate();
        r.releaseEveryPower();
        runs.push_back(r.recorded("battleField"));
    }
    for (const char* scene : {"playground", "renderTest"}) {
        SceneRun r(scene);
        r.game.stepSeconds(2);
        runs.push_back(r.recorded(scene));
    }
    return runs;
}

bool inTable(const WiringLog::Request& r) {
    const auto& table = r.kind == WiringLog::Kind::Name ? std::set<std::string>(std::begin(names::all), std::end(names::all))
                                                        : std::set<std::string>(std::begin(tags::all), std::end(tags::all));
    return table.count(r.value) > 0;
}

}  // namespace

TEST(GameWiring, EveryScenesButtonsDelayedCallsAndFindsResolve) {
    const std::vector<Recorded> runs = recordEveryScene();
    std::set<std::string> names, tags;
    for (const Recorded& r : runs) {
        names.insert(r.names.begin(), r.names.end());
        tags.insert(r.tags.begin(), r.tags.end());
    }
    int finds = 0;
    for (const Recorded& r : runs) {
        SCOPED_TRACE(r.run);
        EXPECT_EQ(r.bindingFaults, std::vector<std::string>{});
        EXPECT_EQ(engine::lookupFaults(r.requests, names, tags), std::vector<std::string>{});
        for (const WiringLog::Request& q : r.requests) {
            if (q.kind == WiringLog::Kind::DelayedCall) continue;
            ++finds;
            EXPECT_TRUE(inTable(q)) << "\"" << q.value << "\" is looked up but is not in the table of names and tags";
        }
    }
    // Every entry of the table is something the game's objects carry.
    for (const char* n : names::all) EXPECT_TRUE(names.count(n)) << "no object is named \"" << n << "\"";
    for (const char* t : tags::all) EXPECT_TRUE(tags.count(t)) << "no object carries the tag \"" << t << "\"";
    // The runs really asked (the game's own delayed calls name member functions, checked by
    // the compiler, so no delayed call by name is left to count).
    EXPECT_GT(finds, 20);
}

TEST(GameWiring, AMisspelledOperationInTheCampaignFailsTheCheck) {
    SceneRun run("gameScene1");
    EXPECT_EQ(engine::bindingFaults(run.world(), run.log()), std::vector<std::string>{});
    // The level panel's start button bound as a slip of the keyboard would bind it.
    engine::Button* start = nullptr;
    for (const auto& o : run.world().objects())
        for (engine::Button* b : o->getComponents<engine::Button>())
            if (b->operation() == ops::clickStartLevel) start = b;
    ASSERT_NE(start, nullptr);
    start->bind(start->target(), "clickStratLevel");
    EXPECT_THAT(engine::bindingFaults(run.world(), run.log()),
                Contains(HasSubstr("calls \"clickStratLevel\", which \"levels\" does not expose")));
    EXPECT_FALSE(run.game.press(ops::clickStartLevel)) << "the campaign cannot be started any more";
}
