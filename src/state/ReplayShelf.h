#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/ReplayFile.h"

// The replays kept in a folder, and which of them go when it is pruned: the last 20 battles
// and the best kill-mode wave stay, files holding none of them go, and then the oldest go
// first until the folder holds at most 5 MB. The file being written now always stays.
class ReplayShelf {
public:
    static constexpr int kBattlesKept = 20;
    static constexpr std::uintmax_t kMostBytes = 5u << 20;

    struct Entry {
        std::string path;
        std::uintmax_t bytes = 0;
        std::vector<ReplayBattle> battles;
    };
    struct Listed {
        std::string path;
        int index = 0;  // of the battle in its file, from 1 (as --battle takes it)
        ReplayBattle battle;
    };

    // The replay files of the folder, oldest first (their names are their start times).
    static std::vector<Entry> read(const std::string& folder);
    // Of `entries` (oldest first), the paths to remove; `current` never.
    static std::vector<std::string> toRemove(const std::vector<Entry>& entries, const std::string& current);
    // Removes them; returns how many went.
    static int prune(const std::string& folder, const std::string& current);
    // Every battle kept, newest first.
    static std::vector<Listed> battles(const std::string& folder);
};
