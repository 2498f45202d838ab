/*
 * Adds a "boss" section to the engine's report, joining the state of the boss now in the world
 * with the list of those already defeated. The registered function looks the boss up afresh on
 * each call and keeps no pointer between calls, so a destroyed boss leaves nothing stale behind.
 * attackOf adds the fields that belong to one kind of boss.
 */
#include "bosses/BossStats.h"

#include "bosses/Boss1.h"
#include "bosses/Boss2.h"
#include "bosses/Boss3.h"
#include "bosses/b3Tentical.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"
#include "wiring/Names.h"

namespace {

// Each cast gives null for the other kinds, so the result holds only the keys of the boss's own
// type.
engine::Json attackOf(engine::World& w, const bossBase& b) {
    engine::Json a = engine::Json::object();
    if (const auto* b2 = dynamic_cast<const Boss2*>(&b)) a.set("chooseAttack", b2->chooseAttack);
    if (const auto* b3 = dynamic_cast<const Boss3*>(&b)) {
        a.set("attackNumber", b3->attackNumber);
        a.set("noOfTentialDie", b3->noOfTentialDie);
        int out = 0;
        // Counted from the tentacles' own hits, separately from the boss's noOfTentialDie, so the
        // two numbers can be compared.
        for (const b3Tentical* t : w.findComponents<b3Tentical>())
            if (t->bulletHitCount >= b3Tentical::kHitsToGiveOut) ++out;
        a.set("tentaclesGivenOut", out);
    }
    if (const auto* b1 = dynamic_cast<const Boss1*>(&b)) a.set("resting", b1->arrived());
    return a;
}

}  // namespace

void registerBossReport() {
    engine::Report::addSection("boss", [](engine::World& w) -> engine::Json {
        engine::Json out = engine::Json::object();
        const bossBase* b = nullptr;
        if (engine::GameObject* o = w.findWithTag(tags::boss)) b = o->getComponent<bossBase>();
        if (b) {
            engine::Json alive = engine::Json::object();
            alive.set("name", b->gameObject().name());
            alive.set("itAlive", b->itAlive);
            alive.set("currentBulletHit", b->currentBulletHit);
            alive.set("DieLimit", b->DieLimit);
            alive.set("attack", attackOf(w, *b));
            out.set("alive", alive);
        } else {
            // The key stays present with a null value, so a reader can tell "no boss" without
            // testing for a missing key.
            out.set("alive", nullptr);
        }
        engine::Json defeated = engine::Json::array();
        for (const BossStats::Defeat& d : BossStats::defeated) {
            engine::Json e = engine::Json::object();
            e.set("boss", d.boss);
            e.set("frame", d.frame);
            e.set("seconds", d.seconds);
            defeated.push(e);
        }
        out.set("defeated", defeated);
        return out;
    });
}
