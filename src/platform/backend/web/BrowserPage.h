#pragma once

#include <functional>

namespace engine {

class SdlBackend;
class World;

// The game that the page runs, for the few calls the page makes into it (its frames, its
// going out of sight, the page test's questions). Set once the browser takes over the frames.
struct BrowserPage {
    SdlBackend* sdl = nullptr;
    World* world = nullptr;
    // Done first when the page goes out of sight (before the world's quit handlers save).
    std::function<void()> hidden;
};
BrowserPage& browserPage();

}  // namespace engine
