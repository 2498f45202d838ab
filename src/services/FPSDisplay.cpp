#include "services/FPSDisplay.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/World.h"

void FPSDisplay::onFrame() {
    const engine::Clock& clock = world().clock();
    const double seconds = clock.time;
    // The clock adds up single-precision frame times: 120 frames of 1/60 s come to a hair
    // over 2 s, and a bare truncation would show 59. The nudge is far below one frame.
    const double rate = static_cast<double>(clock.frameCount) / seconds * (1 + 1e-6);
    // Before any scaled time has passed there is no rate yet (and a huge one is no rate either).
    const bool measured = seconds > 0 && std::isfinite(rate) && rate < std::numeric_limits<int>::max();
    if (measured) avgFrameRate = static_cast<int>(rate);
    if (display_Text) display_Text->setText(measured ? std::to_string(avgFrameRate) + " FPS" : "-- FPS");
}
