#pragma once

#include <functional>
#include <memory>

#include "platform/core/StartSteps.h"

namespace engine {

class SdlBackend;
class World;

// Hands the frames over to the browser: from here on each display refresh of the page steps
// the world and draws it through the same SDL backend as on the desktop. It never returns,
// and keeps the backend; main's own locals (the world) stay alive, as main is stopped without
// being unwound, but the frames of the functions between are given up. A page that goes out of sight writes
// the save as quitting does on the desktop, since a phone's browser may end it unannounced.
// `playFrame` plays each due frame instead of the world's plain step, and stops the frames
// when it returns false. The steps of `start` not run yet are run first, one a task; the
// frames begin after the last (and never, with the page told, when one fails).
[[noreturn]] void runInBrowser(std::unique_ptr<SdlBackend> sdl, World& world,
                               std::function<bool(float dt)> playFrame = {}, StartSteps start = {});

}  // namespace engine
