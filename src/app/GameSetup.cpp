#include "app/GameSetup.h"

#include <charconv>
#include <map>

#include "battle/BattleStats.h"
#include "bosses/BossStats.h"
#include "content/Scenes.h"
#include "modes/killMod.h"
#include "modes/levels.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"
#include "powers/PowerStats.h"
#include "state/StateReport.h"

namespace {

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

int sceneIndexFor(const engine::World& world, const std::string& nameOrIndex) {
    auto& scenes = const_cast<engine::World&>(world).scenes();
    if (nameOrIndex.empty()) {
        for (int i = 0; i < 1000; ++i)
            if (scenes.has(i)) return i;
        return -1;
    }
    int index = -1;
    const char* b = nameOrIndex.data();
    const char* e = b + nameOrIndex.size();
    auto r = std::from_chars(b, e, index);
    if (r.ec == std::errc() && r.ptr == e) return scenes.has(index) ? index : -1;
    return scenes.indexOf(nameOrIndex);
}
