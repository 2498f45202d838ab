#include "platform/backend/web/BrowserLoop.h"

#include <emscripten.h>

#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/web/BrowserPage.h"
#include "platform/core/Json.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"

namespace engine {

BrowserPage& browserPage() {
    static BrowserPage page;
    return page;
}

namespace {

bool g_firstFrameShown = false;
// Plays one due frame; false stops the frames. By default the world steps by the real time.
std::function<bool(float dt)> g_frame;

// How long the page spends in the game's frames (its logic and its drawing calls; the
// browser draws them afterwards, on the GPU or, without one, in software).
struct FrameWork {
    long long frames = 0;
    double milliseconds = 0;
};
FrameWork g_work;

Json frameWorkReport() {
    Json json = Json::object();
    json["frames"] = g_work.frames;
    json["msInFrames"] = g_work.milliseconds;
    return json;
}

// The page learns when the game first showed itself (the loading line goes, the page test
// measures the start-up from it).
void tellFirstFrame() {
    if (g_firstFrameShown) return;
    g_firstFrameShown = true;
    EM_ASM(featherstormFirstFrame(););
}

void frame() {
    BrowserPage& page = browserPage();
    if (!page.sdl->running()) {
        // The game asked to quit: its quit handlers have run; the last frame stays on the page.
        emscripten_cancel_main_loop();
        EM_ASM(featherstormStopped(););
        return;
    }
    // The page has no threads to make the sounds on: one is made in each gap between frames.
    if (g_firstFrameShown) AudioClip::makeNextWaiting();
    const auto dt = page.sdl->frameDue(Application::targetFrameRate());
    if (!dt) return;
    const double start = emscripten_get_now();
    const bool goOn = g_frame(*dt);
    g_work.milliseconds += emscripten_get_now() - start;
    ++g_work.frames;
    tellFirstFrame();
    if (!goOn) emscripten_cancel_main_loop();
}

}  // namespace

void runInBrowser(std::unique_ptr<SdlBackend> sdl, World& world, std::function<bool(float dt)> playFrame) {
    static std::unique_ptr<SdlBackend> kept;
    kept = std::move(sdl);
    browserPage().sdl = kept.get();
    browserPage().world = &world;
    g_frame = playFrame ? std::move(playFrame) : [&world](float dt) {
        world.step(dt);
        return true;
    };
    Report::addSection("browser", [](World&) { return frameWorkReport(); });
    // 0: the browser's own display refresh; true: never return, so main's locals live on.
    emscripten_set_main_loop(frame, 0, true);
    __builtin_unreachable();
}

}  // namespace engine

// Called by the page when it goes out of sight or away.
extern "C" EMSCRIPTEN_KEEPALIVE void featherstorm_page_hidden() {
    if (engine::browserPage().hidden) engine::browserPage().hidden();
    if (engine::World* world = engine::browserPage().world) world->runQuitHandlers();
}
