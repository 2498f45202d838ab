#pragma once

#include <functional>
#include <optional>
#include <string>

// Where the game's "watch" buttons lead. The app says what watching is (on the desktop: the
// replay in a window of its own; in a browser: the page itself, in place of the game; both on
// a copy of the save) and which file the run being played is kept in; without an opener the
// buttons do nothing but say so in the log.
class ReplayViewer {
public:
    // `battle` from 1 (none: the file's last).
    using Opener = std::function<void(const std::string& path, std::optional<int> battle)>;
    static void setOpener(Opener opener);
    static void setCurrentRun(const std::string& path);
    static const std::string& currentRun();
    // The data folder's kept replays.
    static std::string folder();

    static bool watch(const std::string& path, std::optional<int> battle);
    // The battle of the run being played now, as far as it went.
    static bool watchCurrent() { return watch(currentRun(), std::nullopt); }
};
