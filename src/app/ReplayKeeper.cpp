/*
 * Records a run as a replay file and marks the battles in it. The header carries the game version
 * and the save files; the constructor opens a fresh file, and attach hooks the scene watcher, the
 * recorder and the flush into drawing, in that order. A change in the scene load count closes the
 * current battle with a result note and may open another. Notes set noted_, which makes the last
 * hook flush the file once in that frame.
 */
#include "app/ReplayKeeper.h"

#include <cmath>
#include <ctime>
#include <filesystem>

#include "state/GameVersion.h"
#include "state/ReplayShelf.h"
#include "app/IdleDemo.h"
#include "battle/GC.h"
#include "modes/killMod.h"
#include "modes/levels.h"
#include "services/ReplayViewer.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Storage.h"
#include "state/SaveSystem.h"
#include "state/SaveSystemSetup.h"

namespace {

// The save as large as it may be read (the save's own bound is far below this).
constexpr std::size_t kMostSaveBytes = 16u << 20;

// Two lowercase digits a byte, high half first: 10, 255 gives "0aff". Empty input gives "-", so
// the header line still has a value in that place.
std::string hex(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    if (bytes.empty()) return "-";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string utcNow(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    // Room for 31 characters and the terminator; the longer format used here yields 17.
    char text[32];
    std::strftime(text, sizeof text, format, &t);
    return text;
}

// replays/20261225-214000-001.replay, then -002 ... for runs begun in the same second: the
// names sort as the runs began.
std::string freshPath(const std::string& folder) {
    // The time is read once, so the counter alone changes while a free name is sought.
    const std::string stem = folder + "/" + utcNow("%Y%m%d-%H%M%S");
    for (int n = 1;; ++n) {
        char count[16];
        std::snprintf(count, sizeof count, "-%03d", n);
        const std::string path = stem + count + ".replay";
        if (!std::filesystem::exists(path)) return path;
    }
}

// Names the same scenes as isBattleScene in BattleOnItsOwn.cpp; a new battle scene has to be added
// to both.
bool battleScene(const std::string& name) { return name == "gameScene1" || name == "killMod"; }

}  // namespace

std::string ReplayKeeper::folder() { return ReplayViewer::folder(); }

std::vector<std::string> ReplayKeeper::header() {
    std::vector<std::string> lines{std::string("version \"") + kGameVersion + "\""};
    const std::string save = SaveSystemSetup{}.fileName;
    for (const std::string& name : {save, save + SaveSystem::kLastGoodSuffix}) {
        const std::string path = engine::Storage::folder() + "/" + name;
        if (!engine::Storage::fileExists(path)) continue;
        try {
            // An absent file is passed over, and one that cannot be read costs only a warning, so
            // recording goes ahead without it.
            lines.push_back("file \"" + name + "\" " + hex(engine::Storage::readFile(path, kMostSaveBytes)));
        } catch (const engine::StorageError& e) {
            engine::Log::warning(std::string("[Replay] --> The save is not in this run's replay: ") + e.what());
        }
    }
    return lines;
}

ReplayKeeper::ReplayKeeper(engine::World& world, unsigned seed, const std::string& scene,
                           const std::vector<std::string>& header)
    : world_(world) {
    // The error code keeps a failed creation from throwing; the recorder's ok() check below
    // reports a file that cannot be written.
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    path_ = freshPath(folder());
    recorder_ = std::make_unique<engine::InputRecorder>(world, path_, seed, scene, header);
    if (!recorder_->ok()) engine::Log::warning("[Replay] --> Cannot write the replay " + path_);
    ReplayViewer::setCurrentRun(path_);
    ReplayShelf::prune(folder(), path_);
}

void ReplayKeeper::attach() {
    // Before the recorder's own hook: the notes belong to the frame they are made in.
    world_.addDrawHook([this] { watchScene(); });
    recorder_->attach();
    world_.addDrawHook([this] { flushIfNoted(); });
    // Counting from here keeps the start scene from looking like a new load, which is why its
    // battle is begun by hand below.
    loadsSeen_ = world_.scenes().loadCount();
    beginBattleIfOne(1);  // the scene the game starts in
}

void ReplayKeeper::beginBattleIfOne(long long firstFrame) {
    const std::string scene = world_.scenes().activeName();
    // A demo's battles get no notes.
    if (!battleScene(scene) || IdleDemo::playing()) return;
    inBattle_ = true;
    reached_ = killPoints_ = 0;
    battleBegan_ = world_.clock().time;
    recorder_->note("note battle " + scene + " " + utcNow("%Y-%m-%dT%H:%MZ") + " " + std::to_string(firstFrame));
    noted_ = true;
}

// A scene load shows at the end of the frame: a battle scene begins a battle, any load ends one.
void ReplayKeeper::watchScene() {
    // Sampled each frame because noteResult needs the figures later; if a component is gone by
    // then, its last value stands.
    if (inBattle_) {
        if (const killMod* k = world_.findComponent<killMod>()) reached_ = k->waveLevel;
        if (const levels* l = world_.findComponent<levels>()) reached_ = l->currentLevel;
        if (const GC* gc = world_.findComponent<GC>()) killPoints_ = gc->killPoint;
    }
    const int loads = world_.scenes().loadCount();
    // Compares counts, not names, so loading the same battle scene again still ends one battle and
    // begins another.
    if (loads == loadsSeen_) return;
    loadsSeen_ = loads;
    // Must run before beginBattleIfOne, which resets the points and the start time this result is
    // made from.
    noteResult();
    beginBattleIfOne(world_.clock().frameCount + 1);
}

void ReplayKeeper::noteResult() {
    // Makes the call harmless outside a battle, so both watchScene and finish can use it.
    if (!inBattle_) return;
    inBattle_ = false;
    // Game time to the nearest second: 61.6 becomes 62.
    const long seconds = std::lround(world_.clock().time - battleBegan_);
    recorder_->note("note result " + std::to_string(reached_) + " " + std::to_string(killPoints_) + " " +
                    std::to_string(seconds));
    noted_ = true;
    ReplayShelf::prune(folder(), path_);
}

// Not at every block: each copy to the browser's storage takes the whole file again.
void ReplayKeeper::flushIfNoted() {
    if (!noted_) return;
    noted_ = false;
    flush();
}

void ReplayKeeper::flush() {
    recorder_->flush();
    engine::Storage::noteWritten(path_);
}

void ReplayKeeper::finish() {
    if (finished_) return;
    finished_ = true;
    // Closes a battle still under way; the note has to go in before the recorder finishes.
    noteResult();
    recorder_->finish();
    engine::Storage::noteWritten(path_);
}
