#pragma once

#include <string>
#include <vector>

// What went wrong with the save file in this run, for the player to be told: each kind once,
// in the order it happened, on screen (SaveNotice) and in the log; and, where progress of
// this run could not reach the disk, in the game's exit code.
class SaveTrouble {
public:
    enum class Kind {
        CannotRead,        // the file is there but the system will not let it be read
        SetAside,          // the file was damaged; kept aside, the store started empty
        RestoredLastGood,  // the file was damaged; the last good copy took its place
        TooLarge,          // the store grew past what the game can read back; not written
        CannotWrite,       // the file could not be written (a full disk, a folder not ours)
    };

    struct Entry {
        Kind kind;
        std::string words;   // for the player, one or two short sentences
    };

    // Logs the detail every time; keeps the words for the screen the first time of each kind.
    static void report(Kind kind, const std::string& words, const std::string& detail);

    static const std::vector<Entry>& entries() { return entries_; }
    // Whether some of this run's progress could not be saved.
    static bool progressUnsaved();
    static void reset() { entries_.clear(); }

private:
    static inline std::vector<Entry> entries_;
};
