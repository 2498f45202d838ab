#pragma once

#include <map>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {

class World;

// Scripted input for the headless runner, tests and replays: a plain-text file with one
// action per line, "<frame> <action> <arguments>", frames counted from 1:
//
//   # comments (also at the end of a line) and blank lines are skipped
//   1   stick 0.5 -1          set the stick's horizontal and vertical axes
//   10  key space             press a key in this frame (released in the next)
//   10  keydown left          hold a key down ...
//   40  keyup left            ... and let it go
//   60  click fire            click the clickable button bound to operation "fire"
//   61  click buy 2           ... bound to "buy" with the whole-number argument 2
//   62  click pick "blue"     arguments: whole numbers, decimals (1.5), true/false, "text"
class InputScript {
public:
    struct Action {
        long long frame = 0;
        std::string verb;
        std::vector<std::string> words;
        int line = 0;
    };

    // No script of ours comes near this; a replay of a long soak stays well under it.
    static constexpr std::size_t kMaxBytes = 64u << 20;
    // The last frame an action may name: a script must end on a clock that can still count.
    static constexpr long long kLastFrame = 10'000'000'000;

    // Parses a script; on a malformed line returns nothing and says which line in `error`.
    // A stick outside -1..1, an unknown key and, when `knownOperations` is given, a click on
    // an operation outside it are malformed.
    static std::optional<InputScript> parse(const std::string& text, std::string& error,
                                            const std::set<std::string>* knownOperations = nullptr);
    static std::optional<InputScript> load(const std::string& path, std::string& error,
                                           const std::set<std::string>* knownOperations = nullptr);

    // Plays the actions of the world's current frame (call from an input hook).
    void apply(World& world);

    // From a recording (see InputRecorder): the seed and first scene of the recorded run, the
    // time of a frame (the last one given at or before it), the frame it ended with.
    std::optional<unsigned> seed() const { return seed_; }
    const std::string& scene() const { return scene_; }
    std::optional<float> frameTimeFor(long long frame) const;
    std::optional<long long> endFrame() const { return endFrame_; }
    bool hasChecks() const { return !checks_.empty(); }
    std::optional<long long> lastCheckFrame() const;
    // From a kept replay: the version of the game that made it (empty when not said), the
    // data folder's files as the run found them, and its notes (frame, then words).
    const std::string& version() const { return version_; }
    const std::map<std::string, std::vector<std::uint8_t>>& files() const { return files_; }
    const std::vector<Action>& notes() const { return notes_; }
    // Compares the world's digest at the end of `frame` with the recorded one, if any; false
    // at the first difference, which is kept (and logged).
    bool check(long long frame, std::uint64_t digest);
    std::optional<long long> firstDifference() const { return firstDifference_; }
    const std::vector<Action>& actions() const { return actions_; }
    int clicksMissed() const { return clicksMissed_; }

    // "2" -> int, "1.5" -> float, "true" -> bool, "\"x\"" -> string, anything else -> string.
    static OpArg parseArgument(const std::string& word);

private:
    std::vector<Action> actions_;
    std::optional<unsigned> seed_;
    std::string scene_;
    std::map<long long, float> frameTimes_;
    std::map<long long, std::uint64_t> checks_;
    std::optional<long long> endFrame_;
    std::string version_;
    std::map<std::string, std::vector<std::uint8_t>> files_;
    std::vector<Action> notes_;
    std::optional<long long> firstDifference_;
    size_t next_ = 0;
    std::vector<std::string> releaseNextFrame_;
    int clicksMissed_ = 0;
};

class Button;
// The first button bound to `operation` with `argument` that could be clicked now, if any.
// A button laid out on a canvas counts only when it is the topmost thing under its centre.
Button* clickableBoundTo(World& world, std::string_view operation, const OpArg& argument);
// Clicks the first clickable button bound to `operation` with `argument`; false when none is.
// A button laid out on a canvas counts only when it is the topmost thing under its centre.
bool clickButtonBoundTo(World& world, std::string_view operation, const OpArg& argument);
// Whether such a button could be clicked now.
bool canClickButtonBoundTo(World& world, std::string_view operation, const OpArg& argument);
// Moves the first slider that a finger could move, bound to `operation`, to `value`, as a
// drag would; false when there is none.
bool slideSliderBoundTo(World& world, const std::string& operation, float value);

}  // namespace engine
