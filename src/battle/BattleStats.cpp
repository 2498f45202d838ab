#include "battle/BattleStats.h"

#include "battle/GC.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"

void registerBattleReport() {
    engine::Report::addSection("battle", [](engine::World& w) -> engine::Json {
        GC* gc = w.findComponent<GC>();
        if (!gc) return nullptr;
        engine::Json kills = engine::Json::object();
        const std::pair<const char*, std::int32_t> counters[] = {
            {"E1Ball", gc->E1Ball},     {"E1V1Ball", gc->E1V1Ball}, {"E2Ball", gc->E2Ball},
            {"E2V1Ball", gc->E2V1Ball}, {"E3Ball", gc->E3Ball},     {"E4Ball", gc->E4Ball},
            {"E5Ball", gc->E5Ball},     {"E6Ball", gc->E6Ball},     {"E7Ball", gc->E7Ball},
            {"E8Ball", gc->E8Ball},     {"E9Ball", gc->E9Ball},     {"E10Ball", gc->E10Ball},
            {"E11Ball", gc->E11Ball},   {"boss1Ball", gc->boss1Ball}, {"boss2Ball", gc->boss2Ball},
            {"boss3Ball", gc->boss3Ball},
        };
        for (auto [name, n] : counters) kills.set(name, n);
        engine::Json b = engine::Json::object();
        b.set("killPoint", gc->killPoint);
        b.set("shotsFired", BattleStats::shotsFired);
        b.set("hitsTaken", BattleStats::hitsTaken);
        b.set("deaths", BattleStats::deaths);
        b.set("batteriesUsed", BattleStats::batteriesUsed);
        b.set("birdsAlive", gc->circle);
        b.set("shipDown", gc->playerRemove);
        b.set("kills", kills);
        return b;
    });
}
