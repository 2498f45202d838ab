#pragma once

#include <optional>
#include <string>

#include "platform/backend/headless/InputScript.h"

// What the command line asks of the game.
struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    bool autoplayKillMode = false;  // from the menu, the autopilot picks kill mode
    bool autoplayNovice = false;    // the autopilot plays as a beginner does
    bool oneLevel = false;          // a campaign battle ends with its first level's end
    float frameTime = 1.0f / 60.0f;
    long long frames = -1;
    double seconds = -1;
    std::optional<unsigned> seed;
    std::string scene;        // name or build index; empty: the first scene
    std::string dataDir;      // where the save file lives; empty: the per-user folder
    std::string inputFile;
    std::string reportFile;   // "-" for stdout
    std::string screenshotFile;
    std::string recordFile;   // the run as a replayable input script
    bool tellFirstFrame = false;   // a line on stdout when the first frame is drawn
};

// The ranges the numbers are taken in: each run ends, on a clock that can still count.
inline constexpr float kLeastFrameTime = 1e-4f, kMostFrameTime = 1;
inline constexpr long long kMostFrames = engine::InputScript::kLastFrame;
inline constexpr double kMostSeconds = 10'000'000;   // about four months

// Parses the arguments after the program name. On a mistake returns nothing and says why.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

const char* usageText();
