#include "app/PlayTime.h"

#include <cstdint>

#include "battle/GC.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"

namespace {

struct PlayTime {
    double inPlay = 0, shipDown = 0, elsewhere = 0;
    int battles = 0;
    std::uint64_t lastBattle = 0;  // the id of the last battle's controller object (ids start at 1)
    // The battle's controller, looked up again only once it is gone or switched off.
    engine::Ref<const GC> controller;
};

PlayTime& tally() {
    static PlayTime t;
    return t;
}

// The frame's time goes to what the player saw during it.
void countFrame(engine::World& world) {
    PlayTime& t = tally();
    const double dt = world.clock().unscaledDeltaTime;
    if (!t.controller || !t.controller->gameObject().activeInHierarchy()) t.controller = world.findComponent<GC>();
    const GC* gc = t.controller.get();
    const std::uint64_t battle = gc ? gc->gameObject().id() : 0;
    if (battle != 0 && battle != t.lastBattle) ++t.battles;
    t.lastBattle = battle;
    if (!gc)
        t.elsewhere += dt;
    else if (gc->playerRemove || !world.findWithTag("player"))
        t.shipDown += dt;
    else
        t.inPlay += dt;
}

}  // namespace

void watchPlayTime(engine::World& world) {
    tally() = PlayTime{};
    world.addInputHook([&world] { countFrame(world); });
    engine::Report::addSection("playTime", [](engine::World&) {
        const PlayTime& t = tally();
        engine::Json j = engine::Json::object();
        j.set("secondsInPlay", t.inPlay);
        j.set("secondsShipDown", t.shipDown);
        j.set("secondsElsewhere", t.elsewhere);
        j.set("battles", t.battles);
        return j;
    });
}
