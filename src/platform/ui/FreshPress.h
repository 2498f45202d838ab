#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class GameObject;

// On screen and settled: active, and no animation that plays once is still moving it or one
// of its parents (a panel popping in or shrinking away).
bool fullyShown(const GameObject& o);

// Since when a control has been fully shown, by the count of presses: only a press that
// began after that may press it, never one held from before it came (fire held through a
// death, an arrow held while a panel pops in).
class FreshPress {
public:
    // Once a frame, with whether the control is fully shown now.
    void update(bool shownNow);
    void reset() { since_.reset(); }
    bool shown() const { return since_.has_value(); }
    // Whether the press with this number (Input::pressNumber) began after the control was shown.
    bool takes(std::uint64_t press) const { return since_ && press > *since_; }

private:
    std::optional<std::uint64_t> since_;
};

}  // namespace engine
