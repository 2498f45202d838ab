/*
 * Sets a fresh world up for a run and resolves scenes by name or index. setUpGame registers the
 * scenes and report sections, after which beginStartScene starts the chosen scene, loading the
 * saved game first when that scene is a battle. Scene listings come from probing build indices one
 * by one. buttonOperations reads bindings from a throwaway world, so the caller's world is not
 * touched.
 */
#include "app/GameSetup.h"

#include "app/BattleOnItsOwn.h"

#include <charconv>
#include <map>

#include "battle/BattleStats.h"
#include "bosses/BossStats.h"
#include "content/Scenes.h"
#include "modes/killMod.h"
#include "modes/levels.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "powers/PowerStats.h"
#include "state/StateReport.h"

namespace {

// Exclusive bound of the probe in sceneIndices: a scene is listed only when registered at 0 to
// 999.
constexpr int kMostSceneIndex = 1000;

void registerEngineReport() {
    engine::Report::addSection("frames", [](engine::World& w) { return engine::Json(w.clock().frameCount); });
    engine::Report::addSection("scene", [](engine::World& w) {
        engine::Json s = engine::Json::object();
        s.set("name", w.scenes().activeName());
        s.set("index", w.scenes().activeIndex());
        return s;
    });
    engine::Report::addSection("peakObjects", [](engine::World& w) { return engine::Json(w.peakObjectCount()); });
    engine::Report::addSection("objects", [](engine::World& w) {
        std::map<std::string, int> byTag;
        // Dead objects may still be in the list, so the life token decides; the map keeps the tags
        // sorted in the report.
        for (const auto& o : w.objects())
            if (o->lifeToken()->alive) ++byTag[o->tag()];
        engine::Json out = engine::Json::object();
        for (const auto& [tag, n] : byTag) out.set(tag, n);
        return out;
    });
}

}  // namespace

void setUpGame(engine::World& world) {
    registerGameScenes(world.scenes());
    registerEngineReport();
    registerStateReport();
    registerBattleReport();
    registerPowersReport();
    registerBossReport();
    killMod::registerReport();
    levels::registerReport();
}

void beginStartScene(engine::World& world, int index) {
    // Comes before the build, so that the battle's parts are built with the saved progress and
    // settings already in place.
    if (isBattleScene(world.scenes().nameOf(index))) prepareBattleOnItsOwn(world);
    world.scenes().beginBuildNow(index);
}

std::vector<int> sceneIndices(const engine::World& world) {
    // The cast only serves to reach scenes(), which is then merely asked has(i).
    auto& scenes = const_cast<engine::World&>(world).scenes();
    std::vector<int> out;
    for (int i = 0; i < kMostSceneIndex; ++i)
        if (scenes.has(i)) out.push_back(i);
    return out;
}

// Each scene built in a world of its own and never woken: its buttons exist, none of its
// behaviours runs (so nothing opens the save or plays a sound).
std::set<std::string> buttonOperations() {
    engine::World scratch;
    registerGameScenes(scratch.scenes());
    std::set<std::string> operations;
    scratch.beginBuild();
    for (int index : sceneIndices(scratch)) {
        // Nothing clears the scratch world between scenes, so later passes meet earlier objects
        // again; the set absorbs the repeats.
        for (const auto& part : *scratch.scenes().partsOf(index)) part(scratch);
        for (const auto& o : scratch.objects()) {
            for (const engine::Button* b : o->getComponents<engine::Button>())
                if (!b->operation().empty()) operations.insert(b->operation());
            for (const engine::Slider* s : o->getComponents<engine::Slider>())
                if (!s->operation().empty()) operations.insert(s->operation());
        }
    }
    scratch.endBuild();
    return operations;
}

int sceneIndexFor(const engine::World& world, const std::string& nameOrIndex) {
    auto& scenes = const_cast<engine::World&>(world).scenes();
    if (nameOrIndex.empty()) {
        const auto all = sceneIndices(world);
        return all.empty() ? -1 : all.front();
    }
    int index = -1;
    const char* b = nameOrIndex.data();
    const char* e = b + nameOrIndex.size();
    auto r = std::from_chars(b, e, index);
    // Counts as an index only if the whole text is a number: "2" is one, "2x" is looked up as a
    // name.
    if (r.ec == std::errc() && r.ptr == e) return scenes.has(index) ? index : -1;
    return scenes.indexOf(nameOrIndex);
}
