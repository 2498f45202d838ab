#include "platform/backend/web/BrowserLoop.h"

#include <emscripten.h>

#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/web/BrowserPage.h"
#include "platform/core/Json.h"
#include "platform/core/Report.h"
#include "platform/core/StartSteps.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"

namespace engine {

BrowserPage& browserPage() {
    static BrowserPage page;
    return page;
}

namespace {

bool g_firstFrameShown = false;
// What is left of the game's start: a step a task, before the frames.
StartSteps g_start;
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

// The sounds are all made at the start (one made later is made at its first use). A step of
// one is a task of its own after the frame's, so that neither is long.
bool g_soundsWaiting = true;
void makeSoundStep(void*) { g_soundsWaiting = AudioClip::makeNextWaiting(); }

// So are the textures of later frames, a few milliseconds of them after each frame.
bool g_texturesWaiting = true;
void makeTexturesStep(void*) { g_texturesWaiting = browserPage().sdl->makeTexturesAhead(); }

// A step of the start; once it ended, the frames begin (or, should it have failed, never do).
// Each step of the start and each slice of a frame waiting for its sprites is a task of its
// own, run right after the one before rather than a display refresh later; the frames shown
// come at each display refresh.
void runTasksBackToBack() { emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0); }
void runAtEachRefresh() { emscripten_set_main_loop_timing(EM_TIMING_RAF, 1); }

void startStep() {
    const bool goOn = g_start.runNext() || !g_start.failed();
    // Again after each: making the renderer with vsync turns the loop to the display's refreshes.
    runTasksBackToBack();
    if (goOn) return;
    emscripten_cancel_main_loop();
    EM_ASM(featherstormCouldNotStart(););
}

// A frame drawn: shown, or waiting for what it left out.
void afterDrawing(BrowserPage& page) {
    static bool backToBack = true;
    if (page.sdl->frameLeftOut() != backToBack) {
        backToBack = page.sdl->frameLeftOut();
        backToBack ? runTasksBackToBack() : runAtEachRefresh();
    }
    if (backToBack) return;
    if (page.sdl->framesShown() > 0) tellFirstFrame();
    if (g_firstFrameShown && g_texturesWaiting) emscripten_async_call(makeTexturesStep, nullptr, 0);
}

void frame() {
    BrowserPage& page = browserPage();
    static bool begun = false;
    if (!begun) {
        begun = true;
        runTasksBackToBack();
    }
    if (!g_start.done()) return startStep();
    if (!page.sdl->running()) {
        // The game asked to quit: its quit handlers have run; the last frame stays on the page.
        emscripten_cancel_main_loop();
        EM_ASM(featherstormStopped(););
        return;
    }
    // A frame that left out sprites not painted yet (the page has no painters) is shown once
    // they are: a slice of them each task, then the same frame drawn again. Another step of
    // the world would bring in more to paint (the particles it spawns).
    if (page.sdl->frameLeftOut()) {
        if (page.sdl->paintLeftOut()) {
            page.sdl->show();
            afterDrawing(page);
        }
        return;
    }
    // The page has no threads to make the sounds on: a step of one is made after each frame.
    if (g_firstFrameShown && g_soundsWaiting) emscripten_async_call(makeSoundStep, nullptr, 0);
    const auto dt = page.sdl->frameDue(Application::targetFrameRate());
    if (!dt) return;
    const double start = emscripten_get_now();
    const bool goOn = g_frame(*dt);
    g_work.milliseconds += emscripten_get_now() - start;
    ++g_work.frames;
    afterDrawing(page);
    if (!goOn) emscripten_cancel_main_loop();
}

}  // namespace

void runInBrowser(std::unique_ptr<SdlBackend> sdl, World& world, std::function<bool(float dt)> playFrame,
                  StartSteps start) {
    g_start = std::move(start);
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

// Called by the page at the player's first touches: a browser lets a page's sound start only
// with one, and a sound context made then runs at once, so the sound device opens then (the
// game's sounds play into nothing until it does).
extern "C" EMSCRIPTEN_KEEPALIVE void featherstorm_start_sound() { engine::AudioDevice::open(); }

// Called by the page when it goes out of sight or away. A page going away is told both, one
// right after the other: nothing changes between them without a frame, so the second time
// there is nothing new to save.
extern "C" EMSCRIPTEN_KEEPALIVE void featherstorm_page_hidden() {
    static long long savedAtFrame = -1;
    if (engine::g_work.frames == savedAtFrame) return;
    savedAtFrame = engine::g_work.frames;
    if (engine::browserPage().hidden) engine::browserPage().hidden();
    if (engine::World* world = engine::browserPage().world) world->runQuitHandlers();
}
