#pragma once

#include <optional>
#include <string>

#include "state/ReplayFile.h"

namespace engine {
class InputScript;
class SdlBackend;
class World;
}  // namespace engine

// One battle of a replay shown frame by frame, driven by whoever owns the frames: the
// desktop's loop or the browser's display refreshes. The frames before the battle (the menu,
// earlier battles) play unseen and unheard, a slice of them at a time so the window keeps
// answering; then each call reads the viewer's presses (1, 2 and 4 set the speed; space, P,
// a click or a pad's A pauses; Escape, Q or a pad's B leaves), plays as many of the battle's
// frames as the speed asks and shows the last. The report's "watch" section says how it goes.
class ReplayWatchLoop {
public:
    ReplayWatchLoop(engine::World& world, engine::InputScript& script, const ReplayBattle& battle,
                    engine::SdlBackend& sdl);
    ReplayWatchLoop(const ReplayWatchLoop&) = delete;
    ReplayWatchLoop& operator=(const ReplayWatchLoop&) = delete;
    ~ReplayWatchLoop();

    // False once the viewer left, the window went or the replay went another way.
    bool frame();
    // A press the page makes for the viewer (its own buttons), as readWatchEvents would tell it.
    void press(const std::string& what);
    // The first frame where the replay went another way than its recording.
    const std::optional<long long>& difference() const { return difference_; }

private:
    void stepOne();
    bool ended() const;
    void showState();

    engine::World& world_;
    engine::InputScript& script_;
    ReplayBattle battle_;
    engine::SdlBackend& sdl_;
    std::optional<long long> difference_;
    int speed_ = 1;
    bool paused_ = false;
    bool leave_ = false;
    bool shown_ = false;
};
