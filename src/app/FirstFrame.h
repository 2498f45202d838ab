#pragma once

namespace engine {
class World;
}

// For timing the start-up: once the world's first frame is drawn (on screen in a window),
// one line on standard output, "first frame after N ms", counted from the start of the
// process. Call it after the backend has attached its own drawing to the world.
void tellFirstFrame(engine::World& world);
