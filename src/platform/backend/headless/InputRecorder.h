#pragma once

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Button;
class World;

// What the world looks like at the end of a frame, boiled down to one number: the objects
// alive, their names, places and turns, the clocks. A replay compares it frame by frame with
// the recording to name the first frame where the two runs part.
std::uint64_t stateDigest(const World& world);

// Writes a run as an input script that replays it: the seed, the first scene, every frame's
// time, the stick, the keys and the buttons clicked (by whoever: a person, the autopilot, a
// script), a digest of each frame, and the last frame. `featherstorm --headless --input FILE`
// plays it back.
class InputRecorder {
public:
    InputRecorder(World& world, const std::string& path, unsigned seed, const std::string& scene);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool ok() const { return static_cast<bool>(out_); }
    // Installs the hooks (once); call after every other input hook, so the frame's input is complete.
    void attach();
    // Writes the last frame; the file is complete after this.
    void finish();

private:
    void readInput();
    void endOfFrame();
    void line(const std::string& text);

    World& world_;
    std::ofstream out_;
    float lastFrameTime_ = -1;
    float lastH_ = 0, lastV_ = 0;
    std::set<std::string> lastDown_;
    std::vector<std::string> frameLines_;
    bool finished_ = false;
    bool attached_ = false;
};

}  // namespace engine
