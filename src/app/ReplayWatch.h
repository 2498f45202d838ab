#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "state/ReplayFile.h"

namespace engine {
class World;
}

// The note a kept replay begins with when its run had the menu's demo.
inline constexpr const char* kIdleDemoNote = "idle-demo";

// A kept replay opened for watching, with a folder of its own that holds the save as the
// replay found it: the game plays the replay on that folder, never on the player's. The
// folder goes with this.
class ReplayToWatch {
public:
    // `battle` from 1; none: the last. On failure says why in `error` (one line).
    static std::optional<ReplayToWatch> open(const std::string& path, std::optional<int> battle,
                                             const std::set<std::string>& operations, std::string& error);
    ReplayToWatch(ReplayToWatch&& other) noexcept;
    ReplayToWatch& operator=(ReplayToWatch&&) = delete;
    ~ReplayToWatch();

    const std::string& folder() const { return folder_; }
    const ReplayBattle& battle() const { return battle_; }
    engine::InputScript takeScript() { return std::move(file_.script); }
    // Whether the run it was kept from had the menu's demo (the replay must have it too).
    bool idleDemo() const { return idleDemo_; }

private:
    ReplayToWatch(ReplayFile file, ReplayBattle battle, std::string folder);

    ReplayFile file_;
    ReplayBattle battle_;
    std::string folder_;
    bool idleDemo_ = false;
};

// Plays `script` up to the battle's first frame unseen, then the battle in a window (see
// ReplayWatchLoop): closing the window leaves too. False when no window could be opened
// (nothing was played then). A replay that goes another way than its recording stops there,
// and `difference` names the frame. In a browser the page's refreshes play it and this never
// returns: the page goes back to the game once the watch is over.
// `afterInput` installs what must see each frame's input once the replay has set it.
bool watchInWindow(engine::World& world, engine::InputScript& script, const ReplayBattle& battle,
                   std::optional<long long>& difference, const std::function<void()>& afterInput);

// Opens the battle in a window of its own (another copy of the game, playing the replay on a
// copy of its save), and reaps the copies opened before that have ended. A page has one
// window: it is opened again on the replay, and comes back to the game after it.
void openReplayWindow(const std::string& path, std::optional<int> battle);
