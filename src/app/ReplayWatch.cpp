#include "app/ReplayWatch.h"

#include <SDL_video.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "content/battle/BattleLayout.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/headless/InputRecorder.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/Storage.h"

namespace fs = std::filesystem;

std::optional<ReplayToWatch> ReplayToWatch::open(const std::string& path, std::optional<int> battle,
                                                 const std::set<std::string>& operations, std::string& error) {
    auto file = ReplayFile::load(path, error, &operations);
    if (!file) return std::nullopt;
    if (file->battles.empty()) {
        error = "it holds no battle";
        return std::nullopt;
    }
    const int n = battle.value_or(static_cast<int>(file->battles.size()));
    if (n < 1 || n > static_cast<int>(file->battles.size())) {
        error = "it holds " + std::to_string(file->battles.size()) + " battle(s), not a battle " + std::to_string(n);
        return std::nullopt;
    }
    std::string folder = (fs::temp_directory_path() / "featherstorm-replay-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        error = "no folder could be made to play it in";
        return std::nullopt;
    }
    try {
        for (const auto& [name, bytes] : file->script.files()) {
            if (name.empty() || name.find('/') != std::string::npos || name.front() == '.') {
                error = "it is damaged (a file named \"" + name + "\")";
                fs::remove_all(folder);
                return std::nullopt;
            }
            engine::Storage::writeFileAtomically(folder + "/" + name, bytes, false);
        }
    } catch (const engine::StorageError& e) {
        error = std::string("its save could not be laid out: ") + e.what();
        fs::remove_all(folder);
        return std::nullopt;
    }
    const ReplayBattle chosen = file->battles[static_cast<size_t>(n - 1)];
    return ReplayToWatch(std::move(*file), chosen, std::move(folder));
}

ReplayToWatch::ReplayToWatch(ReplayFile file, ReplayBattle battle, std::string folder)
    : file_(std::move(file)), battle_(std::move(battle)), folder_(std::move(folder)) {
    for (const auto& n : file_.script.notes())
        if (n.words[0] == kIdleDemoNote) idleDemo_ = true;
}

ReplayToWatch::ReplayToWatch(ReplayToWatch&& other) noexcept
    : file_(std::move(other.file_)), battle_(std::move(other.battle_)), folder_(std::move(other.folder_)),
      idleDemo_(other.idleDemo_) {
    other.folder_.clear();
}

ReplayToWatch::~ReplayToWatch() {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

namespace {

// What the viewer has asked for so far.
struct Controls {
    int speed = 1;
    bool paused = false;
    bool leave = false;

    void press(const std::string& p) {
        if (p == "1" || p == "2" || p == "4") speed = p[0] - '0';
        else if (p == "space" || p == "p" || p == "click" || p == "pad a") paused = !paused;
        else if (p == "escape" || p == "q" || p == "pad b" || p == "pad back") leave = true;
    }
};

void showState(engine::SdlBackend& sdl, const Controls& c, bool ended) {
    const std::string title = "featherstorm replay " + std::to_string(c.speed) + "x" + (ended ? " (the end)" : c.paused ? " (paused)" : "") +
                              " - 1 2 4 speed, space pause, Esc leave";
    SDL_SetWindowTitle(sdl.window(), title.c_str());
}

}  // namespace

bool watchInWindow(engine::World& world, engine::InputScript& script, const ReplayBattle& battle,
                   std::optional<long long>& difference, const std::function<void()>& afterInput) {
    auto sdl = std::make_unique<engine::SdlBackend>();
    if (!sdl->open({})) return false;
    engine::AudioDevice::open();
    Controls controls;
    sdl->attach(world);
    sdl->watchOnly([&controls](const std::string& press) { controls.press(press); });
    world.addInputHook([&world, &script] { script.apply(world); });
    afterInput();
    const auto stepOne = [&] {
        const long long next = world.clock().frameCount + 1;
        world.step(script.frameTimeFor(next).value_or(1.0f / 60.0f));
        if (!script.check(world.clock().frameCount, engine::stateDigest(world))) difference = script.firstDifference();
    };
    // The frames before the battle (the menu, earlier battles) play unseen and unheard.
    engine::AudioDevice::setPaused(true);
    while (world.clock().frameCount + 1 < battle.firstFrame && !difference) stepOne();
    engine::AudioDevice::setPaused(false);
    while (sdl->running() && !controls.leave && !difference) {
        sdl->readWatchEvents();
        const bool ended = world.clock().frameCount >= battle.lastFrame;
        for (int i = 0; i < controls.speed && !controls.paused && !difference && world.clock().frameCount < battle.lastFrame; ++i)
            stepOne();
        engine::AudioDevice::setPaused(controls.paused || ended);
        showState(*sdl, controls, ended);
        sdl->show();
        sdl->waitNextFrame(engine::Application::targetFrameRate());
    }
    world.quit();
    engine::AudioDevice::close();
    return true;
}

#ifndef __EMSCRIPTEN__
extern char** environ;

void openReplayWindow(const std::string& path, std::optional<int> battle) {
    static std::vector<pid_t> opened;
    std::erase_if(opened, [](pid_t p) { return ::waitpid(p, nullptr, WNOHANG) != 0; });
    std::vector<std::string> args{"featherstorm", "--replay", path};
    if (battle) args.insert(args.end(), {"--battle", std::to_string(*battle)});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) == 0)
        opened.push_back(child);
    else
        engine::Log::warning("[Replay] --> The replay window could not be opened");
}
#endif
