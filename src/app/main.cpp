#include <SDL_messagebox.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <filesystem>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <thread>

#include "app/Autopilot.h"
#include "app/FirstFrame.h"
#include "app/GameSetup.h"
#include "app/IdleDemo.h"
#include "app/OneLevel.h"
#include "app/Options.h"
#include "app/PlayTime.h"
#include "app/ReplayKeeper.h"
#include "app/ReplayWatch.h"
#include "app/RunParts.h"
#include "services/ReplayViewer.h"
#include "app/SaveCommand.h"
#include "content/art/GameArt.h"
#include "content/battle/BattleLayout.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/headless/InputRecorder.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/StartSteps.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/FolderLock.h"
#include "platform/device/Storage.h"
#include "platform/serialization/Printable.h"
#include "state/SaveTrouble.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/backend/web/BrowserDevice.h"
#include "platform/backend/web/BrowserLoop.h"
#include "platform/backend/web/BrowserPage.h"
#include "platform/backend/web/BrowserStorage.h"
#endif

namespace {

bool displayAvailable() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#else
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
#endif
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

// Ctrl-C or a polite kill ends a run the way closing the window does: the app-quit calls run
// and the save file is written.
std::atomic<bool> g_stopAsked{false};
extern "C" void askToStop(int) { g_stopAsked = true; }

// How long the game runs headless when it was asked for a window but there is no display.
constexpr double kNoDisplayDemoSeconds = 60.0;

// The game in a window until it is closed, after the rest of the start; false when no window
// could be opened.
bool runWindowed(engine::World& world, const Options& options, std::function<void()> attachRecorders,
                 engine::StartSteps& start) {
    // On the heap: in a browser this function's frame is given up once the page takes over,
    // so the steps hold pointers to what outlives it (main's locals and the window).
    auto window = std::make_unique<engine::SdlBackend>();
    engine::SdlBackend* sdl = window.get();
    engine::World* game = &world;
    const Options* opts = &options;
    start.addCheck([sdl] { return sdl->openWindow({}); });
    start.addCheck([sdl] { return sdl->openRenderer(); });
    start.add([sdl, game, opts, attachRecorders = std::move(attachRecorders)] {
#ifndef __EMSCRIPTEN__
        engine::AudioDevice::open();  // a page opens it with the player's first touch (BrowserLoop)
#endif
        // Back in focus, the sound stays off while the game's own pause panel is open.
        sdl->addPauseListener([game](bool paused) { engine::AudioDevice::setPaused(paused || game->paused()); });
        sdl->setGamepadKeys(battle::gamepadKeys());
        sdl->attach(*game);
        if (opts->tellFirstFrame) tellFirstFrame(*game);  // after the window's drawing: the frame is on screen
        attachRecorders();  // after the window's input: they record what the window read
    });
#ifdef __EMSCRIPTEN__
    engine::keepSavesInBrowser();
    // The page runs the rest of the start a step a task; its refreshes drive the frames after.
    engine::runInBrowser(std::move(window), world, {}, std::move(start));
#endif
    if (!start.runAll()) return false;
    long long frames = 0;
    while (sdl->running()) {
        world.step(sdl->waitNextFrame(engine::Application::targetFrameRate()));
        ++frames;
        if ((options.frames >= 0 && frames >= options.frames) ||
            (options.seconds >= 0 && world.clock().realtime >= options.seconds))
            break;
    }
    world.quit();
    if (!options.screenshotFile.empty()) engine::renderFrameToPng(world, options.screenshotFile);
    engine::AudioDevice::close();
    return true;
}

// "mainManu (0), gameScene1 (1), ..."
std::string sceneList(engine::World& world) {
    std::string list;
    for (int i : sceneIndices(world)) {
        if (!list.empty()) list += ", ";
        list += world.scenes().nameOf(i) + " (" + std::to_string(i) + ")";
    }
    return list;
}

// Empty when a file could be written at `path`; otherwise why not.
std::string whyNotWritable(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (fs::exists(status)) {
        if (fs::is_directory(status)) return "it is a folder";
        return ::access(path.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
    }
    const fs::path parent = fs::path(path).parent_path().empty() ? fs::path(".") : fs::path(path).parent_path();
    if (!fs::is_directory(parent, ec)) return "there is no folder " + parent.string();
    return ::access(parent.c_str(), W_OK | X_OK) == 0 ? "" : parent.string() + ": " + std::strerror(errno);
}

#ifndef __EMSCRIPTEN__
// The box waits for a click, and the system's box may be a program of its own: it is shown
// from a child in a process group of its own, which a polite kill of this copy takes down.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The box's own process. This copy only notes a stop and carries on; the box must end on one,
// as any program does, and a stop that came while it was being made ends it at once.
[[noreturn]] void runBox(const std::string& text, const sigset_t& mask) {
    for (int sig : kStopSignals) std::signal(sig, SIG_DFL);
    ::setpgid(0, 0);
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "featherstorm", text.c_str(), nullptr);
    std::_Exit(0);
}

// Ends the box and whatever it started: politely, and for sure after two seconds.
void endBox(pid_t box) {
    ::kill(-box, SIGTERM);
    int status = 0;
    for (int tries = 0; tries < 100; ++tries) {
        if (::waitpid(box, &status, WNOHANG) != 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(-box, SIGKILL);
    ::waitpid(box, &status, 0);
}

void showBoxUntilClickedOrStopped(const std::string& text) {
    // Held back until the box's process answers a stop the system's way.
    sigset_t stops, before;
    sigemptyset(&stops);
    for (int sig : kStopSignals) sigaddset(&stops, sig);
    ::sigprocmask(SIG_BLOCK, &stops, &before);
    const pid_t box = ::fork();
    if (box == 0) runBox(text, before);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    if (box < 0) return;
    ::setpgid(box, box);
    // Looked at now and then, so that a stop asked just before the wait is not missed.
    int status = 0;
    while (::waitpid(box, &status, WNOHANG) == 0) {
        if (g_stopAsked) return endBox(box);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
#endif

// One line on the terminal, and a message box too when the player expected a window.
void tellFolderInUse(const std::string& error, bool windowed) {
    std::fprintf(stderr, "featherstorm: %s\n", engine::printable(error).c_str());
    if (!windowed) return;
#ifdef __EMSCRIPTEN__
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "featherstorm", engine::printable(error).c_str(), nullptr);
#else
    showBoxUntilClickedOrStopped(engine::printable(error));
#endif
}

// The exit code of a run whose save file could not take all of its progress.
constexpr int kProgressUnsaved = 4;

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "save") == 0) return runSaveCommand(argc, argv);

#ifdef __EMSCRIPTEN__
    RunParts& parts = *new RunParts;  // never freed: the page's frames use what it holds after main
#else
    RunParts parts;
#endif
    std::string error;
    auto& options = parts.keep(parseOptions(argc, argv, error));
    if (!options) {
        std::fprintf(stderr, "featherstorm: %s\n%s", engine::printable(error).c_str(), usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText(), stdout);
        return 0;
    }

    // From the start: a stop asked while the game is still setting up ends it at its first frame.
    std::signal(SIGINT, askToStop);
    std::signal(SIGTERM, askToStop);
    std::signal(SIGHUP, askToStop);  // the terminal closed: save and go like any polite stop

    // Watching runs on a folder of its own that holds the save as the replay found it: the
    // player's folder is never opened.
    auto& watch = parts.make<std::optional<ReplayToWatch>>();
    if (!options->replayFile.empty()) {
        const auto operations = buttonOperations();
        if (auto opened = ReplayToWatch::open(options->replayFile, options->battle, operations, error))
            watch.emplace(std::move(*opened));
        if (!watch) {
            const std::string line = "featherstorm: cannot play " + engine::printable(options->replayFile) + ": " +
                                     engine::printable(error);
            std::fprintf(stderr, "%s\n", line.c_str());
#ifdef __EMSCRIPTEN__
            EM_ASM({ featherstormReplayRefused(UTF8ToString($0)); }, line.c_str());
#endif
            return 2;
        }
        options->dataDir = watch->folder();
    }
    if (!options->dataDir.empty()) engine::Storage::setFolder(options->dataDir);
    bool headless = options->headless || !displayAvailable();
    // Held until the game ends: a second copy on the same folder would lose one copy's progress.
    const auto& folderLock = parts.keep(engine::FolderLock::take(engine::Storage::folder(), 0, error));
    if (!folderLock) {
        tellFolderInUse(error, !headless);
        return 1;
    }
    engine::Log::setFile(engine::Storage::folder() + "/debug.log");
    if (const int n = engine::Storage::removeLeftTemporaries(engine::Storage::folder() + "/Profile.dat"))
        engine::Log::info("[SaveGame] --> Removed " + std::to_string(n) + " temporary file(s) of writes cut short");

    // The save as it is before the game reads it: where every replay of this run begins.
    const bool keepReplay = !watch && options->inputFile.empty() && options->recordFile.empty();
    // A person's game in a window has the demo on its idle menu; a replay of one has it too.
    const bool demoOnIdle = watch ? watch->idleDemo() : !headless && !options->autoplay && options->inputFile.empty();
    auto& replayHeader = parts.keep(keepReplay ? ReplayKeeper::header() : std::vector<std::string>{});
    if (keepReplay && demoOnIdle) replayHeader.push_back(std::string("note ") + kIdleDemoNote);
#ifdef __EMSCRIPTEN__
    engine::useBrowserDevice();  // before the first scene: a phone's page builds a touch-only menu
#endif
    auto& world = parts.make<engine::World>();
    setUpGame(world);
    watchPlayTime(world);

    auto& script = parts.make<std::optional<engine::InputScript>>();
    if (watch) {
        script = watch->takeScript();
        options->scene = script->scene();
        options->seed = script->seed();
        if (options->frames < 0 && options->seconds < 0) options->frames = watch->battle().lastFrame;
    } else if (!options->inputFile.empty()) {
        const auto operations = buttonOperations();
        script = engine::InputScript::load(options->inputFile, error, &operations);
        if (!script) {
            std::fprintf(stderr, "featherstorm: %s\n", engine::printable(error).c_str());
            return 2;
        }
        // A recording brings its own start and length; the command line may still override them.
        if (options->scene.empty()) options->scene = script->scene();
        if (!options->seed) options->seed = script->seed();
        // A script that says nothing of its end ends with its last action.
        if (options->frames < 0 && options->seconds < 0 && headless)
            options->frames = script->endFrame().value_or(script->actions().empty() ? 1 : script->actions().back().frame + 1);
    }
    const int scene = sceneIndexFor(world, options->scene);
    if (scene < 0) {
        std::fprintf(stderr, "featherstorm: no scene \"%s\"; the scenes are %s\n", engine::printable(options->scene).c_str(),
                     sceneList(world).c_str());
        return 2;
    }
    // Found out now, not after a long run whose report would then be lost.
    for (const std::string* out : {&options->reportFile, &options->screenshotFile, &options->recordFile}) {
        if (out->empty() || *out == "-") continue;
        const std::string why = whyNotWritable(*out);
        if (!why.empty()) {
            std::fprintf(stderr, "featherstorm: cannot write %s: %s\n", engine::printable(*out).c_str(),
                         engine::printable(why).c_str());
            return 2;
        }
    }
    const unsigned seed = options->seed.value_or(headless ? 1u : static_cast<unsigned>(std::time(nullptr)));
    engine::Random::seed(seed);
    auto& recorder = parts.make<std::optional<engine::InputRecorder>>();
    if (!options->recordFile.empty()) recorder.emplace(world, options->recordFile, seed, world.scenes().nameOf(scene));
    // From here on the start is made of steps of a few milliseconds each (a page runs one a task,
    // after main is gone: the steps copy main's plain values and refer only to the run's parts).
    engine::StartSteps start;
    auto& keeper = parts.make<std::optional<ReplayKeeper>>();
    auto& idleDemo = parts.make<std::optional<IdleDemo>>();
    start.add([&, keepReplay, seed, scene, headless, demoOnIdle] {
        if (keepReplay) keeper.emplace(world, seed, world.scenes().nameOf(scene), replayHeader);
        if (keeper && !headless)
            ReplayViewer::setOpener([&keeper](const std::string& path, std::optional<int> battle) {
                keeper->flush();  // the battle being played, up to now
                openReplayWindow(path, battle);
            });
#ifdef __EMSCRIPTEN__
        if (keeper) engine::browserPage().hidden = [&keeper] { keeper->flush(); };
#endif
        if (demoOnIdle) idleDemo.emplace(world, !watch);
    });
    // After the window's input or the script's: what they read is the frame's input.
    const auto attachRecorders = [&] {
        if (idleDemo) world.addInputHook([&idleDemo] { idleDemo->watch(); });
        if (recorder) recorder->attach();
        if (keeper) keeper->attach();
    };
    if (!headless) start.add(engine::SdlBackend::startSystemsBeforeThreads);  // the start scene makes the sounds on threads
    auto& autopilot = parts.make<std::optional<Autopilot>>();
    // The start scene in steps: the game's art (its sprites, not painted yet), the scene
    // begun, each of its parts built, then what they built woken.
    start.add(registerGameArt);
    start.add([&world, scene] { beginStartScene(world, scene); });
    for (size_t part = 0; part < world.scenes().partsOf(scene)->size(); ++part)
        start.add([&world, part] { world.scenes().buildPartNow(part); });
    start.add([&, seed] {
        world.scenes().wakeBuilt();
        world.addInputHook([&world] {
            if (g_stopAsked) world.requestQuit();
        });
        // Without a display the plain game command shows the game at work: the autopilot plays.
        autopilot.emplace(world);
        autopilot->setPreferKillMode(options->autoplayKillMode);
        if (options->autoplayNovice) autopilot->playAsNovice(seed);
        if (options->oneLevel) playOneLevel(world);
        if (options->autoplay || (!options->headless && !displayAvailable()))
            world.addInputHook([&autopilot] { autopilot->play(); });
    });

    std::optional<long long> replayDifference;
    if (headless || watch) start.runAll();
    if (!headless && watch) {
        if (!watchInWindow(world, *script, watch->battle(), replayDifference, attachRecorders)) {
            std::puts("featherstorm: no window could be opened, running headless instead.");
            headless = true;
        }
    } else if (!headless) {
        if (script)
            start.add([&world, s = &*script] { world.addInputHook([&world, s] { s->apply(world); }); });
        if (!runWindowed(world, *options, attachRecorders, start)) {
            std::puts("featherstorm: no window could be opened, running headless instead.");
            headless = true;
        }
    } else if (!options->headless) {
        std::puts("featherstorm: no display found, running headless instead.");
        if (options->frames < 0 && options->seconds < 0) options->seconds = kNoDisplayDemoSeconds;
    }

    if (headless) {
        engine::HeadlessOptions run;
        run.frameTime = options->frameTime;
        run.frames = options->frames;
        run.seconds = options->seconds;
        run.printProgress = !options->headless;
        run.input = std::move(script);
        engine::HeadlessRunner runner(world, std::move(run));
        if (options->tellFirstFrame) tellFirstFrame(world);
        attachRecorders();  // after the script's hook: they record what the frame read
        runner.run();
        replayDifference = runner.firstReplayDifference();
        if (!options->screenshotFile.empty() && !engine::renderFrameToPng(world, options->screenshotFile)) {
            std::fprintf(stderr, "featherstorm: cannot write the screenshot to %s\n", options->screenshotFile.c_str());
            return 1;
        }
    }

    ReplayViewer::setOpener(nullptr);
    if (keeper) keeper->finish();
    if (recorder) {
        recorder->finish();
        if (!recorder->ok()) {
            std::fprintf(stderr, "featherstorm: cannot write the recording to %s (is the disk full?)\n",
                         engine::printable(options->recordFile).c_str());
            return 1;
        }
    }
    if (!options->reportFile.empty() && !writeReport(world, options->reportFile)) {
        std::fprintf(stderr, "featherstorm: cannot write the report to %s\n", options->reportFile.c_str());
        return 1;
    }
    if (replayDifference) {
        std::fprintf(stderr, "featherstorm: the replay differs from its recording from frame %lld on\n",
                     *replayDifference);
        return 3;
    }
    if (SaveTrouble::progressUnsaved()) {
        std::fprintf(stderr, "featherstorm: some progress of this run could not be saved (see %s/debug.log)\n",
                     engine::printable(engine::Storage::folder()).c_str());
        return kProgressUnsaved;
    }
    return 0;
}
