#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/headless/InputScript.h"

// One battle of a kept replay, as its notes tell it.
struct ReplayBattle {
    std::string scene;            // "gameScene1" (campaign) or "killMod"
    std::string date;             // when it began, UTC ("2026-12-25T21:40Z")
    long long firstFrame = 0;     // its first frame
    long long lastFrame = 0;      // its last frame (the last whole frame of a cut replay)
    int reached = 0;              // the level (campaign) or wave (kill mode) it reached
    int killPoints = 0;           // the kill points it earned
    int seconds = 0;              // how long it lasted, in game time
    bool killMode() const { return scene == "killMod"; }
};

// A replay the game kept of a run (see ReplayKeeper), read for watching. A file cut short
// (the game was killed) keeps its whole blocks; a block whose checksum fails, a file made by
// another version of the game and one that is no replay at all are refused with one line.
struct ReplayFile {
    engine::InputScript script;
    std::vector<ReplayBattle> battles;
    long long lastFrame = 0;  // the last whole frame recorded

    static std::optional<ReplayFile> load(const std::string& path, std::string& error,
                                          const std::set<std::string>* knownOperations = nullptr);
    static std::optional<ReplayFile> read(const std::string& text, std::string& error,
                                          const std::set<std::string>* knownOperations = nullptr);
    // Only the battles, without the checks (for listing many files).
    static std::vector<ReplayBattle> battlesOf(const std::string& path);
};
