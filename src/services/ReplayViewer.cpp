#include "services/ReplayViewer.h"

#include "platform/core/Log.h"
#include "platform/device/Storage.h"

namespace {
ReplayViewer::Opener& opener() {
    static ReplayViewer::Opener o;
    return o;
}
std::string& current() {
    static std::string path;
    return path;
}
}  // namespace

void ReplayViewer::setOpener(Opener o) { opener() = std::move(o); }
void ReplayViewer::setCurrentRun(const std::string& path) { current() = path; }
const std::string& ReplayViewer::currentRun() { return current(); }
std::string ReplayViewer::folder() { return engine::Storage::folder() + "/replays"; }

bool ReplayViewer::watch(const std::string& path, std::optional<int> battle) {
    if (!opener() || path.empty()) {
        engine::Log::warning("[Replay] --> This build cannot show a replay here");
        return false;
    }
    opener()(path, battle);
    return true;
}
