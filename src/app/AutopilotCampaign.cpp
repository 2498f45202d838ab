#include "app/AutopilotCampaign.h"

#include <cstdio>
#include <string>

#include "battle/GC.h"
#include "modes/levels.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

namespace {

constexpr int kPressEvery = 30;      // frames between presses on a panel, as a person would
constexpr float kWantedBonus = 1.5f;  // a counted bird this far away seems as near as any other

bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

// The bird kinds (object names) whose kills each level counts; none for any kind.
struct Wanted {
    int level;
    const char* kinds[2];
};
constexpr Wanted kWanted[] = {{0, {"E1", nullptr}}, {1, {"E1V1", "E2V1"}}, {2, {"E3", nullptr}},
                              {4, {"E7", nullptr}}, {6, {"E5", nullptr}},   {10, {"E10", nullptr}}};

}  // namespace

levels* AutopilotCampaign::director() const { return world_.findComponent<levels>(); }

bool AutopilotCampaign::press(const char* operation) { return engine::clickButtonBoundTo(world_, operation, {}); }

bool AutopilotCampaign::play(long long frame) {
    levels* l = director();
    level_ = l ? std::optional<int>(l->currentLevel) : std::nullopt;
    if (!l) return false;
    noteProgress(*l);
    const bool onPanel = frame % kPressEvery == 0;
    if (shown(l->theEndPanel) || shown(l->finalTheEndPanel)) {
        if (!finished_ && !endLogged_) logEnd();
        if (onPanel && press(ops::mainManu)) finished_ = true;
        return true;
    }
    if (shown(l->levelCompaletPanel)) {
        if (onPanel) press(ops::clickStartLevel);
        return true;
    }
    // Down: a battery revives if there is one. With none left, the revive in place keeps the
    // level and what it has counted; where the panel has none, save and leave keeps at least
    // the level for the next try.
    const GC* gc = world_.findComponent<GC>();
    if (!gc || !shown(gc->gameOverPannel)) return false;
    if (!onPanel) return true;
    const std::string down = "campaign: down at level " + std::to_string(l->currentLevel);
    if (gameManager::currentNoOfBattery > 0) {
        if (press(ops::batteryUseButton)) engine::Log::info(down + ", revived with a battery");
    } else if (press(ops::startAgainButton)) {
        engine::Log::info(down + " without a battery, revived in place");
    } else if (press(ops::saveGame)) {
        engine::Log::info(down + " without a battery, saved and left");
    }
    return true;
}

// The line the campaign runs are measured by: the game time from the start of the run.
void AutopilotCampaign::logEnd() {
    endLogged_ = true;
    char line[160];
    std::snprintf(line, sizeof line, "campaign: %s campaign reached its end screen after %.1f s", difficulty_.c_str(),
                  world_.clock().realtime);
    engine::Log::info(line);
}

void AutopilotCampaign::noteProgress(const levels& l) {
    const double now = world_.clock().realtime;
    if (l.currentLevel == lastLevel_) return;
    if (lastLevel_ >= 0 && l.currentLevel == lastLevel_ + 1) {
        char line[160];
        std::snprintf(line, sizeof line, "campaign: %s level %d won after %.1f s", difficulty_.c_str(), lastLevel_,
                      now - levelStart_);
        engine::Log::info(line);
    }
    difficulty_ = l.difficultyMod ? l.difficultyMod->text() : "";
    lastLevel_ = l.currentLevel;
    levelStart_ = now;
}

float AutopilotCampaign::preference(const engine::GameObject& bird) const {
    if (!level_) return 0;
    for (const Wanted& w : kWanted)
        if (w.level == *level_)
            for (const char* kind : w.kinds)
                if (kind && bird.name() == kind) return kWantedBonus;
    return 0;
}
