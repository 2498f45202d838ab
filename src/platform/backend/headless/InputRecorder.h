#pragma once

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;
class World;

// What the world looks like at the end of a frame, boiled down to one number: the objects
// alive, their names, places and turns, the clocks. A replay compares it frame by frame with
// the recording to name the first frame where the two runs part.
std::uint64_t stateDigest(const World& world);

// The checksum of one block of a recording: the text since the last "sum" line, up to the
// next one. A reader takes a file block by block and knows a damaged one.
std::uint32_t blockSum(std::string_view text);

// Writes a run as an input script that replays it: the seed, the first scene, every frame's
// time, the stick, the keys and the buttons clicked (by whoever: a person, the autopilot, a
// script), a digest of each frame, and the last frame. `featherstorm --headless --input FILE`
// plays it back. The file is written in blocks of whole frames, each closed by its checksum,
// at least once a second of real time: a run cut short leaves every block before the cut.
class InputRecorder {
public:
    // `header`: lines the file begins with, after the seed and the scene (without a frame).
    InputRecorder(World& world, const std::string& path, unsigned seed, const std::string& scene,
                  const std::vector<std::string>& header = {});
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool ok() const { return static_cast<bool>(out_); }
    // Installs the hooks (once); call after every other input hook, so the frame's input is complete.
    void attach();
    // Writes the last frame; the file is complete after this.
    void finish();
    // A line for the frame being recorded (after the verb's frame number).
    void note(const std::string& text) { frameLines_.push_back(text); }
    // Writes the whole frames recorded so far now, not at the next second.
    void flush() { writeBlock(); }

private:
    void readInput();
    void endOfFrame();
    void line(const std::string& text);
    void writeBlock();

    World& world_;
    std::ofstream out_;
    float lastFrameTime_ = -1;
    float lastH_ = 0, lastV_ = 0;
    std::set<std::string> lastDown_;
    std::uint64_t lastTouches_ = 0;
    std::vector<std::string> frameLines_;
    std::string block_;
    double lastWrite_ = 0;
    bool finished_ = false;
    bool attached_ = false;
};

}  // namespace engine
