#include "app/ReplayWatch.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/ReplayWatchLoop.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/Storage.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/backend/web/BrowserLoop.h"
#endif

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

#ifdef __EMSCRIPTEN__
namespace {
ReplayWatchLoop* g_watching = nullptr;

// The display refreshes of the page play the watch from here on. When it is over the page
// goes back to the game's menu.
[[noreturn]] void watchInBrowser(std::unique_ptr<engine::SdlBackend> sdl, engine::World& world,
                                 std::unique_ptr<ReplayWatchLoop> loop) {
    std::shared_ptr<ReplayWatchLoop> shared = std::move(loop);
    g_watching = shared.get();
    engine::runInBrowser(std::move(sdl), world, [shared](float) {
        if (shared->frame()) return true;
        if (shared->difference())
            engine::Log::warning("[Replay] --> The replay differs from its recording from frame " +
                                 std::to_string(*shared->difference()) + " on");
        EM_ASM(featherstormLeaveReplay(););
        return false;
    });
}
}  // namespace

// The page's own buttons for watching ("1", "2", "4", "space", "escape").
extern "C" EMSCRIPTEN_KEEPALIVE void featherstorm_watch_press(const char* what) {
    if (g_watching && what) g_watching->press(what);
}
#endif

bool watchInWindow(engine::World& world, engine::InputScript& script, const ReplayBattle& battle,
                   std::optional<long long>& difference, const std::function<void()>& afterInput) {
    auto sdl = std::make_unique<engine::SdlBackend>();
    if (!sdl->open({})) return false;
    engine::AudioDevice::open();
    sdl->attach(world);
    // On the heap: in a browser this function's frame is given up once the page takes over.
    auto loop = std::make_unique<ReplayWatchLoop>(world, script, battle, *sdl);
    afterInput();
#ifdef __EMSCRIPTEN__
    watchInBrowser(std::move(sdl), world, std::move(loop));
#endif
    while (loop->frame()) sdl->waitNextFrame(engine::Application::targetFrameRate());
    difference = loop->difference();
    world.quit();
    engine::AudioDevice::close();
    return true;
}

#ifdef __EMSCRIPTEN__
// A page has one window: it shows the replay in place of the game (see the page's
// featherstormWatch), on the copy of the save the replay holds, and then the game again.
void openReplayWindow(const std::string& path, std::optional<int> battle) {
    const std::string name = fs::path(path).filename().string();
    EM_ASM({ featherstormWatch(UTF8ToString($0), $1); }, name.c_str(), battle.value_or(0));
}
#else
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
