#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Threads.h"
#include "platform/core/World.h"
#include "platform/render/SpritePainting.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/UiInput.h"

namespace engine {

namespace {
constexpr int kMouse = -1;
constexpr float kPadDeadZone = 0.25f;
// The left stick pushed this far to a side presses that side's key; it lets go back nearer
// the middle, so a thumb resting near the edge does not press it again and again.
constexpr float kStickSidePress = 0.6f;
constexpr float kStickSideRelease = 0.3f;
constexpr double kTexturesAheadSeconds = 0.004;
// Before the first frame nothing else runs between slices, so they are longer (fewer handovers),
// yet short of the 50 ms that counts as a long task on a phone four times slower.
constexpr double kFirstFrameSliceSeconds = 0.008;
// Measured: the first frame comes sooner with two painters than with one a core, as the
// window system and the graphics driver open the window on the same cores.
constexpr unsigned kPainters = 2;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string keyName(SDL_Keycode k) { return lower(SDL_GetKeyName(k)); }

float padAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    const float v = SDL_GameControllerGetAxis(pad, axis) / 32767.0f;
    return std::fabs(v) < kPadDeadZone ? 0 : clampf(v, -1, 1);
}
}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() { close(); }

void SdlBackend::startSystemsBeforeThreads() {
    // Kept until the program ends; a failure here shows again, with its reason, when the
    // window or the sound opens.
    SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS | SDL_INIT_AUDIO);
    AudioDevice::expectSound();
}

bool SdlBackend::open(const WindowOptions& options) { return openWindow(options) && openRenderer(); }

bool SdlBackend::openWindow(const WindowOptions& options) {
    options_ = options;
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, options.pauseWhenUnfocused ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("no window: ") + SDL_GetError());
        return false;
    }
    videoInit_ = true;
    // The sprites paint beside this thread while it opens the window and renderer, and go on
    // while the first frames are up (the first one paints what it draws and is not painted yet).
    painting_ = std::make_unique<SpritePainting>(SpriteRegistry::all(), coreCount() > 2 ? kPainters : 1u);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
    // A page draws with WebGL only: its window is made for it at once, rather than made again
    // when the renderer opens (which sizes the page's canvas twice more).
    flags |= SDL_WINDOW_OPENGL;
    // Sprites and texts are drawn in order, never by depth: without a depth buffer the page's
    // drawing buffer, made at the screen's size, is half as much to make.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        Log::error(std::string("no window: ") + SDL_GetError());
        close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 135, 240);
    return true;
}

bool SdlBackend::openRenderer() {
    if (!window_) return false;
    // Vsync where the display has it; any renderer that works beats none.
    const Uint32 vsync = options_.vsync ? Uint32(SDL_RENDERER_PRESENTVSYNC) : 0u;
    const Uint32 tries[] = {SDL_RENDERER_ACCELERATED | vsync,
                            SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE};
    for (Uint32 t : tries)
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, t);
    if (!renderer_) {
        Log::error(std::string("no renderer for the window: ") + SDL_GetError());
        close();
        return false;
    }
    // Without a GPU every turned or scaled copy is done pixel by pixel: keep them.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (software) Log::info(std::string("drawing with the software renderer (") + info.name + "): sprites are kept turned");
    scene_ = std::make_unique<SceneRenderer>(renderer_, software ? SpriteCopies::Cached : SpriteCopies::Direct);
    lastTick_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlBackend::close() {
    painting_.reset();
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
    pads_.clear();
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    videoInit_ = false;
}

void SdlBackend::attach(World& world) {
    world_ = &world;
    ui_ = std::make_unique<UiInput>(world);
    // The first frame makes the textures it draws (painting what is not painted yet); every
    // other sprite becomes a texture in the frames after, as it comes out of the painting.
    texturesAhead_ = SpriteRegistry::all();
    world.addInputHook([this] {
        if (!onWatchPress_) readInput();
    });
    world.addDrawHook([this] {
        if (!onWatchPress_) draw();
    });
}

bool SdlBackend::running() {
    if (world_ && world_->quitRequested() && !closed_) {
        world_->quit();
        closed_ = true;
    }
    return !closed_ && window_ != nullptr;
}

float SdlBackend::waitNextFrame(int targetFps) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    if (paused()) {
        SDL_Event e;
        // The world does not step, but its last frame stays on screen.
        draw();
        while (paused() && !closed_)
            if (SDL_WaitEventTimeout(&e, 100)) handleEvent(e);
        lastTick_ = SDL_GetPerformanceCounter();
        return 1.0f / static_cast<float>(targetFps > 0 ? targetFps : 60);
    }
    if (targetFps > 0) {
        const Uint64 due = lastTick_ + static_cast<Uint64>(freq / targetFps);
        for (Uint64 now = SDL_GetPerformanceCounter(); now < due; now = SDL_GetPerformanceCounter()) {
            const double ms = (due - now) * 1000.0 / freq;
            SDL_Delay(ms > 2 ? static_cast<Uint32>(ms - 1) : 0);
        }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>((now - lastTick_) / freq);
    lastTick_ = now;
    return dt;
}

std::optional<float> SdlBackend::frameDue(int targetFps) {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (paused()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handleEvent(e);
        // Time stands still while paused, as it does on the desktop.
        lastTick_ = nextDue_ = now;
        return std::nullopt;
    }
    if (targetFps > 0) {
        const Uint64 freq = SDL_GetPerformanceFrequency();
        // A refresh that comes a hair early still counts; the schedule keeps the average rate
        // (45 a second on a 60 Hz display alternates one and two refreshes).
        if (now + freq / 500 < nextDue_) return std::nullopt;
        const Uint64 period = freq / static_cast<Uint64>(targetFps);
        // After a stall the schedule starts again from this frame instead of catching up.
        nextDue_ = nextDue_ + period < now ? now + period : nextDue_ + period;
    }
    const float dt = static_cast<float>(static_cast<double>(now - lastTick_) / SDL_GetPerformanceFrequency());
    lastTick_ = now;
    return dt;
}

void SdlBackend::readWatchEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_KEYDOWN:
                if (!e.key.repeat) onWatchPress_(keyName(e.key.keysym.sym));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID) onWatchPress_("click");
                break;
            case SDL_FINGERDOWN: onWatchPress_("click"); break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (const char* b = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                    onWatchPress_("pad " + lower(b));
                break;
            case SDL_KEYUP:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
            case SDL_CONTROLLERBUTTONUP: break;
            default: handleEvent(e); break;  // the window's own: close, focus, pads coming and going
        }
    }
}

void SdlBackend::readInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    updateStick();
    if (ui_) ui_->endOfInput();
}

Vec2 SdlBackend::viewPointAt(float wx, float wy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const float px = wx * ow / std::max(ww, 1), py = wy * oh / std::max(wh, 1);
    const SDL_Rect v = SceneRenderer::viewRect(ow, oh, SceneRenderer::viewAspect(world_));
    return {(px - v.x) / std::max(v.w, 1), 1 - (py - v.y) / std::max(v.h, 1)};
}

Vec2 SdlBackend::windowPointAt(Vec2 view) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const SDL_Rect v = SceneRenderer::viewRect(ow, oh, SceneRenderer::viewAspect(world_));
    const float px = v.x + view.x * v.w, py = v.y + (1 - view.y) * v.h;
    return {px * ww / std::max(ow, 1), py * wh / std::max(oh, 1)};
}

void SdlBackend::handleEvent(const SDL_Event& e) {
    int ww = 1, wh = 1;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    switch (e.type) {
        case SDL_QUIT:
            if (world_) world_->quit();
            closed_ = true;
            break;
        case SDL_WINDOWEVENT: handleWindowEvent(e); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(e); break;
        // Touches also arrive as mouse events; those are skipped so that a tap counts once.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID) Input::noteTouch();
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && ui_)
                ui_->pointerDown(kMouse, viewPointAt(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && ui_)
                ui_->pointerUp(kMouse, viewPointAt(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && ui_)
                ui_->pointerMove(kMouse, viewPointAt(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
            Input::noteTouch();
            if (ui_) ui_->pointerDown(static_cast<int>(e.tfinger.fingerId), viewPointAt(e.tfinger.x * ww, e.tfinger.y * wh));
            break;
        case SDL_FINGERMOTION:
            if (ui_) ui_->pointerMove(static_cast<int>(e.tfinger.fingerId), viewPointAt(e.tfinger.x * ww, e.tfinger.y * wh));
            break;
        case SDL_FINGERUP:
            if (ui_) ui_->pointerUp(static_cast<int>(e.tfinger.fingerId), viewPointAt(e.tfinger.x * ww, e.tfinger.y * wh));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* p = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(p);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(pads_, [&](SDL_GameController* p) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) != e.cdevice.which) return false;
                SDL_GameControllerClose(p);
                return true;
            });
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: handlePadButton(e); break;
        default: break;
    }
}

void SdlBackend::handleWindowEvent(const SDL_Event& e) {
    const bool was = paused();
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_CLOSE:
            if (world_) world_->quit();
            closed_ = true;
            break;
        // Uncovered or resized while the world waits: show its last frame again.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (paused()) draw();
            break;
        default: break;
    }
    setPaused(was);
}

void SdlBackend::setPaused(bool was) {
    if (was == paused()) return;
    if (paused() && ui_) ui_->releaseAll();
    for (auto& l : pauseListeners_) l(paused());
}

void SdlBackend::handleKey(const SDL_Event& e) {
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keycode k = e.key.keysym.sym;
    if (down && !e.key.repeat &&
        (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)))) {
        toggleFullscreen();
        return;
    }
    if (e.key.repeat) return;
    Input::setKey(keyName(k), down);
}

void SdlBackend::handlePadButton(const SDL_Event& e) {
    const char* raw = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
    if (!raw) return;
    const std::string name = "pad " + lower(raw);
    const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    // Itself too: a panel's choices take a pad's A, which in battle fires.
    Input::setKey(name, down);
    if (auto it = padKeys_.find(name); it != padKeys_.end()) Input::setKey(it->second, down);
}

void SdlBackend::readStickSides(float x) {
    const auto side = [](const char* key, float push) {
        const bool held = Input::keyDown(key);
        const bool now = push > (held ? kStickSideRelease : kStickSidePress);
        if (now != held) Input::setKey(key, now);
    };
    side(kStickLeftKey, -x);
    side(kStickRightKey, x);
}

void SdlBackend::updateStick() {
    auto held = [](const char* a, const char* b) { return Input::keyDown(a) || Input::keyDown(b); };
    float h = (held("right", "d") ? 1.0f : 0.0f) - (held("left", "a") ? 1.0f : 0.0f);
    float v = (held("up", "w") ? 1.0f : 0.0f) - (held("down", "s") ? 1.0f : 0.0f);
    h += (Input::keyDown("pad dpright") ? 1.0f : 0.0f) - (Input::keyDown("pad dpleft") ? 1.0f : 0.0f);
    v += (Input::keyDown("pad dpup") ? 1.0f : 0.0f) - (Input::keyDown("pad dpdown") ? 1.0f : 0.0f);
    float padX = 0;
    for (SDL_GameController* p : pads_) {
        // The stronger of keyboard and stick wins on each axis.
        const float ph = padAxis(p, SDL_CONTROLLER_AXIS_LEFTX), pv = -padAxis(p, SDL_CONTROLLER_AXIS_LEFTY);
        if (std::fabs(ph) > std::fabs(h)) h = ph;
        if (std::fabs(pv) > std::fabs(v)) v = pv;
        if (std::fabs(ph) > std::fabs(padX)) padX = ph;
    }
    Input::setStick(h, v);
    readStickSides(padX);
}

void SdlBackend::toggleFullscreen() {
    if (!window_) return;
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlBackend::draw() {
    frameLeftOut_ = false;
    // Drawing never steps the world, so a window paused out of focus still shows its frame.
    if (!renderer_ || !world_ || minimised_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Made ahead for later frames, once one is on screen: the first one waits for nothing.
    if (framesShown_ > 0 && canStartThreads()) makeTexturesAhead();
    // Where there are no painters, a frame is shown only once it is whole: the sprites it
    // would paint are left out and painted between frames (paintLeftOut), a slice at a time,
    // and the frame is drawn again; so are the texts of the first frame's first try. Later
    // tries write theirs (a text growing in does not wait for ever).
    const bool whole = !canStartThreads();
    scene_->leaveOutUnmade(whole, !firstTried_);
    firstTried_ = firstTried_ || whole;
    scene_->drawFrame(*world_, w, h);
    scene_->leaveOutUnmade(false);
    frameLeftOut_ = whole && scene_->leftOutAny();
    if (frameLeftOut_) return;
    SDL_RenderPresent(renderer_);
    ++framesShown_;
}

bool SdlBackend::paintLeftOut() {
    if (!scene_) return true;
    const Uint64 stop = SDL_GetPerformanceCounter() +
                        static_cast<Uint64>(static_cast<double>(SDL_GetPerformanceFrequency()) * kFirstFrameSliceSeconds);
    return scene_->makeLeftOut(stop);
}

// A few milliseconds a frame, so that the menu stays smooth while they are made and no
// later frame stalls on a sprite's first use. A sprite still waiting for its painter is
// left for a later frame; with no painters (or once they are done) it is painted here, a band
// of rows at a time, and a big one goes on in the next frames where this one's time ran out.
bool SdlBackend::makeTexturesAhead() {
    if (texturesAhead_.empty() || !scene_) return false;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 stop = SDL_GetPerformanceCounter() + static_cast<Uint64>(freq * kTexturesAheadSeconds);
    const bool painting = painting_ && painting_->threads() > 0 && !painting_->done();
    std::erase_if(texturesAhead_, [&](const Sprite& sprite) {
        if (SDL_GetPerformanceCounter() >= stop || (painting && !sprite->painted())) return false;
        // The texture too is made only in time: a big one takes a few milliseconds to send.
        if (!SceneRenderer::paintBands(sprite, stop) || SDL_GetPerformanceCounter() >= stop) return false;
        scene_->texture(sprite);
        return true;
    });
    if (texturesAhead_.empty()) painting_.reset();
    return !texturesAhead_.empty();
}

bool SdlBackend::saveScreenshot(const std::string& path) {
    if (!renderer_ || !world_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    scene_->drawFrame(*world_, w, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) Log::error(std::string("cannot read the window's pixels: ") + SDL_GetError());
    ok = ok && saveSurfacePng(s, path);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
