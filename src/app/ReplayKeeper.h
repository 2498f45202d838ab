#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/InputRecorder.h"

namespace engine {
class World;
}

// Keeps every run of the game as a replay in the data folder's replays/: the whole run from
// its start, with notes where each campaign battle or kill-mode run begins and what it reached,
// so that any battle in it can be watched later (featherstorm --replay). The file begins with
// the save as the run found it, so a replay plays on the same progress whatever came after.
// At each start and battle's end the folder is pruned (see ReplayShelf).
class ReplayKeeper {
public:
    // The lines a replay begins with: the game version and the save files as they are now.
    // Read before the game opens the save.
    static std::vector<std::string> header();
    static std::string folder();

    ReplayKeeper(engine::World& world, unsigned seed, const std::string& scene, const std::vector<std::string>& header);
    ReplayKeeper(const ReplayKeeper&) = delete;
    ReplayKeeper& operator=(const ReplayKeeper&) = delete;

    // After every other input hook (as the recorder's).
    void attach();
    // Notes the battle's end if one is on, and closes the file.
    void finish();
    // Writes what is recorded so far (before the battle being played is watched, or the page
    // goes) and tells the storage, so the browser's copy has it too.
    void flush();
    bool ok() const { return recorder_ && recorder_->ok(); }
    const std::string& path() const { return path_; }

private:
    void watchScene();
    void noteResult();
    void beginBattleIfOne(long long firstFrame);
    void flushIfNoted();

    engine::World& world_;
    std::string path_;
    std::unique_ptr<engine::InputRecorder> recorder_;
    int loadsSeen_ = -1;
    bool inBattle_ = false;
    int reached_ = 0;
    int killPoints_ = 0;
    double battleBegan_ = 0;
    bool finished_ = false;
    // A battle began or ended this frame: the file is flushed once the frame is written.
    bool noted_ = false;
};
