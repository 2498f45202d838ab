/*
 * Builds a small headless scene with wiring recorded, runs it briefly and compares the faults
 * reported with the names that were put in wrong. The names travel from a Scene through faultsOf
 * into the components, so a test misspells one field and leaves the rest right. Recording is
 * switched on before the scene loads, and the faults are read after the run, because the delayed
 * call and the finds are made in onStart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Wiring.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "support/HeadlessGame.h"

using engine::GameObject;
using testing_support::HeadlessGame;

// A recorded world notes what its behaviours ask for by name, and the wiring check tells what
// only a run would have found out: a button calling an operation nobody exposes, a delayed call
// of a name nobody answers, a find of a name no object has.
namespace {

class Panel : public engine::Behaviour {
public:
    // faultsOf overwrites these after addComponent, so they must be read in onStart and not in the
    // constructor.
    std::string delayedCall = "hide";
    std::string lookFor = "panel";
    std::string tagToFind = "hud";
    int hidden = 0;

    Panel() {
        expose("gameStart", [] {});
        expose("hide", [this] { ++hidden; });
    }
    void onStart() override {
        // The 0.1 s delay falls inside the 0.5 s that faultsOf steps, so the call comes due within
        // the run.
        callLater(delayedCall, 0.1f);
        world().find(lookFor);
        world().findWithTag(tagToFind);
    }
};

// Each default matches something faultsOf builds or Panel exposes, so Scene{} is the faultless
// case.
struct Scene {
    std::string operation = "gameStart";
    std::string sliderOperation = "hide";
    std::string delayedCall = "hide";
    std::string lookFor = "panel";
    std::string tagToFind = "hud";
};

std::vector<std::string> faultsOf(const Scene& s) {
    HeadlessGame game;
    game.world().recordWiring();
    game.loadScene([&](engine::World& w) {
        GameObject& panel = w.create("panel");
        panel.setTag("hud");
        auto& p = panel.addComponent<Panel>();
        p.delayedCall = s.delayedCall;
        p.lookFor = s.lookFor;
        p.tagToFind = s.tagToFind;
        w.create("play", &panel).addComponent<engine::Button>().bind(&p, s.operation);
        // An inactive control is checked too: it is wired before it is shown.
        GameObject& volume = w.create("volume", &panel);
        volume.addComponent<engine::Slider>().bind(&p, s.sliderOperation);
        volume.setActive(false);
    });
    game.stepSeconds(0.5);
    // The log pointer is dereferenced unchecked, which relies on the recordWiring call above. The
    // strings are returned by value and outlive the game.
    return engine::wiringFaults(game.world(), *game.world().wiringLog());
}

bool has(const std::vector<std::string>& faults, const std::string& fragment) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(fragment) != std::string::npos; });
}

}  // namespace

TEST(Wiring, ASceneWiredRightHasNoFaults) { EXPECT_EQ(faultsOf(Scene{}), std::vector<std::string>{}); }

TEST(Wiring, EachMisspellingIsReportedWithWhatItNamed) {
    struct Case {
        Scene scene;
        const char* fault;
    };
    const Case cases[] = {
        {{.operation = "gameStrat"}, "button \"play\" calls \"gameStrat\", which \"panel\" does not expose"},
        {{.sliderOperation = "hdie"}, "slider \"volume\" calls \"hdie\", which \"panel\" does not expose"},
        {{.delayedCall = "hied"}, "a delayed call of \"hied\", which \"panel\" does not expose"},
        {{.lookFor = "pannel"}, "a find of \"pannel\", which no object is named"},
        {{.tagToFind = "hub"}, "a find by the tag \"hub\", which no object carries"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = faultsOf(c.scene);
        // Exactly one fault also proves that the four names left right raise none: with "hied" as
        // the delayed call, the button, the slider and both finds must stay silent.
        EXPECT_EQ(faults.size(), 1u) << c.fault;
        EXPECT_TRUE(has(faults, c.fault)) << "expected: " << c.fault << "\ngot: " << ::testing::PrintToString(faults);
    }
}

TEST(Wiring, AButtonWhoseTargetIsGoneIsAFault) {
    HeadlessGame game;
    game.world().recordWiring();
    game.loadScene([](engine::World& w) {
        GameObject& owner = w.create("owner");
        auto& p = owner.addComponent<Panel>();
        // "gameStart" is a name Panel exposes, so the fault can come only from the destroyed
        // owner.
        w.create("play").addComponent<engine::Button>().bind(&p, "gameStart");
        w.destroy(&owner);
    });
    game.stepFrames(2);
    EXPECT_TRUE(has(engine::bindingFaults(game.world(), *game.world().wiringLog()),
                    "button \"play\" calls \"gameStart\" on an object that is gone"));
}
