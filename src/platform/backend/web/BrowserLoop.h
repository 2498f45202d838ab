#pragma once

namespace engine {

class SdlBackend;
class World;

// Hands the frames over to the browser: from here on each display refresh of the page steps
// the world and draws it through the same SDL backend as on the desktop. It never returns;
// the caller's locals stay alive for the frames to use. A page that goes out of sight writes
// the save as quitting does on the desktop, since a phone's browser may end it unannounced.
[[noreturn]] void runInBrowser(SdlBackend& sdl, World& world);

}  // namespace engine
