#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"

namespace {

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

bool writeReport(engine::World& world, const std::string& target) {
    const std::string text = engine::Report::build(world).dump() + "\n";
    if (target == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return true;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// How long the game runs headless when it was asked for a window but there is no display.
constexpr double kNoDisplayDemoSeconds = 60.0;

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "featherstorm: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText(), stdout);
        return 0;
    }

    bool headless = options->headless;
    if (!headless) {
        std::puts(displayAvailable() ? "featherstorm: the window is not built yet, running headless instead."
                                     : "featherstorm: no display found, running headless instead.");
        headless = true;
        if (options->frames < 0 && options->seconds < 0) options->seconds = kNoDisplayDemoSeconds;
    }

    engine::World world;
    engine::Random::seed(options->seed.value_or(headless ? 1u : static_cast<unsigned>(std::time(nullptr))));
    setUpGame(world);

    const int scene = sceneIndexFor(world, options->scene);
    if (scene < 0) {
        std::fprintf(stderr, "featherstorm: no scene \"%s\"\n", options->scene.c_str());
        return 2;
    }

    engine::HeadlessOptions run;
    run.frameTime = options->frameTime;
    run.frames = options->frames;
    run.seconds = options->seconds;
    run.printProgress = !options->headless;
    if (!options->inputFile.empty()) {
        run.input = engine::InputScript::load(options->inputFile, error);
        if (!run.input) {
            std::fprintf(stderr, "featherstorm: %s\n", error.c_str());
            return 2;
        }
    }
    world.scenes().loadNow(scene);
    engine::HeadlessRunner(world, std::move(run)).run();

    if (!options->reportFile.empty() && !writeReport(world, options->reportFile)) {
        std::fprintf(stderr, "featherstorm: cannot write the report to %s\n", options->reportFile.c_str());
        return 1;
    }
    return 0;
}
