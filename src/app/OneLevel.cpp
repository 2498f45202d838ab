/*
 * Follows one campaign level from frame to frame and asks the world to quit once it is decided. An
 * input hook runs watchFrame, which updates a single static record, and the report section reads
 * that same record at the end. The record moves one way: panel seen, started, then won or ship
 * down, after which it is frozen.
 */
#include "app/OneLevel.h"

#include "battle/GC.h"
#include "battle/health.h"
#include "modes/levels.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"

namespace {

struct OneLevel {
    int level = -1;        // the level the battle opened at
    bool panelShown = false;  // its level panel came up ...
    bool started = false;     // ... and its start button was pressed
    bool won = false;
    bool shipDown = false;
    double seconds = 0;    // flown since the start, in real seconds
    int healthAtStart = 0;  // the ship's health bars when the level started ...
    int healthLeft = 0;     // ... and at its end
};

OneLevel& trial() {
    static OneLevel t;
    return t;
}

void watchFrame(engine::World& world) {
    OneLevel& t = trial();
    const levels* director = world.findComponent<levels>();
    const GC* gc = world.findComponent<GC>();
    // Waits until both controllers exist, and leaves the result untouched once the level is
    // decided.
    if (!director || !gc || t.won || t.shipDown) return;
    if (t.level < 0) t.level = director->currentLevel;
    const health* bars = world.findComponent<health>();
    const bool panel = director->levelCompaletPanel && director->levelCompaletPanel->activeInHierarchy();
    t.panelShown = t.panelShown || panel;
    // The button press is inferred: the panel was up in this or an earlier frame, is now gone, and
    // nowBirdSpone is set.
    if (!t.started && t.panelShown && !panel && gc->nowBirdSpone) {
        t.started = true;
        t.healthAtStart = bars ? bars->greenBar : 0;
    }
    if (!t.started) return;
    // Read before the end is tested, so the deciding frame's health is the one reported.
    t.healthLeft = bars ? bars->greenBar : 0;
    t.seconds += world.clock().unscaledDeltaTime;
    // A level opened at 3 is won as soon as currentLevel reads anything but 3; a win outranks a
    // ship lost in the same frame.
    t.won = director->currentLevel != t.level;
    t.shipDown = !t.won && (gc->playerRemove || !world.findWithTag("player"));
    if (t.won || t.shipDown) world.requestQuit();
}

}  // namespace

void playOneLevel(engine::World& world) {
    trial() = OneLevel{};
    world.addInputHook([&world] { watchFrame(world); });
    engine::Report::addSection("oneLevel", [](engine::World&) {
        const OneLevel& t = trial();
        engine::Json j = engine::Json::object();
        j.set("level", t.level);
        j.set("started", t.started);
        j.set("won", t.won);
        j.set("shipDown", t.shipDown);
        j.set("seconds", t.seconds);
        j.set("healthAtStart", t.healthAtStart);
        j.set("healthLeft", t.healthLeft);
        return j;
    });
}
