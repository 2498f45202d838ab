#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Vec2.h"

struct SDL_Window;
struct SDL_Renderer;
typedef union SDL_Event SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

class World;
class SceneRenderer;
class SpriteData;
class SpritePainting;
class UiInput;

struct WindowOptions {
    std::string title = "featherstorm";
    int width = 540, height = 960;   // window size in screen points
    bool fullscreen = false;
    bool vsync = true;
    // A window that plays on without the focus hears its pads then too: SDL drops a pad's
    // presses while another window has the keyboard, unless told otherwise.
    bool pauseWhenUnfocused = true;
};

// The game in a real window: a resizable portrait window with the view letterboxed in it,
// the keyboard, the mouse, touch and gamepads. Usage:
//     SdlBackend sdl; if (!sdl.open({})) ...; sdl.attach(world);
//     while (sdl.running()) world.step(sdl.waitNextFrame(fps));
// Window close runs the world's app-quit calls, then running() turns false.
class SdlBackend {
public:
    SdlBackend();
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens the window; false (with a log line) when there is no display.
    // Starts SDL's video, input and sound for good. Called before the game starts any thread
    // of its own: starting them may fork a helper (the session bus, the sound server), and a
    // child forked while another thread holds a lock of the memory checker's waits forever.
    static void startSystemsBeforeThreads();
    bool open(const WindowOptions& options);
    // The two halves of open(), for a start made of short steps: the window, then its renderer.
    bool openWindow(const WindowOptions& options);
    bool openRenderer();
    // Reads input at the start of each of the world's frames and draws at their end.
    void attach(World& world);
    // False once the window was closed or the game asked to quit (app-quit calls done).
    bool running();
    // Waits until the next frame is due for `targetFps` (0 or less: no cap beyond vsync) and
    // returns the real time since the last frame. While the window is minimised or has lost
    // focus it waits here, so time stands still; the frame after that counts as a normal one.
    float waitNextFrame(int targetFps);

    // For a frame loop that the browser drives, calling once per display refresh and never to
    // be kept waiting: the real time since the last frame when one is due for `targetFps` (0 or
    // less: every refresh), nothing while paused or too early. The events that come while
    // paused are still read, so the game notices when it is back.
    std::optional<float> frameDue(int targetFps);
    // Frames drawn and shown so far.
    long long framesShown() const { return framesShown_; }
    // Paints and writes, a few milliseconds' worth, what the last frame left out where there
    // are no painters (a frame is shown only once it is whole); true when nothing is left.
    bool paintLeftOut();
    // The last frame drawn was not shown: it waits for paintLeftOut, then to be drawn again.
    bool frameLeftOut() const { return frameLeftOut_; }
    // A few milliseconds of making the textures of later frames (painting their sprites where
    // needed). Frames do it themselves where painters run beside them; a page, which has none,
    // calls it in a task of its own after each frame. True while some are left.
    bool makeTexturesAhead();

    bool paused() const { return minimised_ || (options_.pauseWhenUnfocused && !focused_); }
    // Told when the game pauses or resumes (sound pauses with it).
    void addPauseListener(std::function<void(bool paused)> listener) { pauseListeners_.push_back(std::move(listener)); }

    // Which key a gamepad button reads as besides its own name ("pad a" -> "space"); every
    // button reads as its own name ("pad a", "pad dpleft").
    void setGamepadKeys(std::map<std::string, std::string> keys) { padKeys_ = std::move(keys); }
    // The keys of the left stick pushed well over to a side, as a press of that side (a panel's
    // choices walk with it as with the d-pad).
    static constexpr const char* kStickLeftKey = "pad stickleft";
    static constexpr const char* kStickRightKey = "pad stickright";
    void toggleFullscreen();

    // Watching a replay: the window's presses never reach the game. Each press is told to
    // `onPress` instead ("escape", "1", "click", "pad a") as readWatchEvents reads it, and the
    // world's frames show only when show() is called.
    void watchOnly(std::function<void(const std::string& press)> onPress) { onWatchPress_ = std::move(onPress); }
    void readWatchEvents();
    void show() { draw(); }
    // Draws the current frame again and saves it as PNG (without showing it).
    bool saveScreenshot(const std::string& path);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const SceneRenderer* sceneRenderer() const { return scene_.get(); }
    UiInput* uiInput() const { return ui_.get(); }
    // The point of the view under a window point (0..1 from the view's bottom-left corner).
    Vec2 viewPointAt(float windowX, float windowY) const;
    // The other way: the window point over a point of the view.
    Vec2 windowPointAt(Vec2 viewPoint) const;
    void close();

private:
    void readInput();
    void handleEvent(const SDL_Event& e);
    void handleWindowEvent(const SDL_Event& e);
    void handleKey(const SDL_Event& e);
    void handlePadButton(const SDL_Event& e);
    void updateStick();
    void readStickSides(float padX);
    void setPaused(bool wasPaused);
    void draw();

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<SpritePainting> painting_;
    std::vector<std::shared_ptr<const SpriteData>> texturesAhead_;
    std::unique_ptr<UiInput> ui_;
    World* world_ = nullptr;
    std::vector<SDL_GameController*> pads_;
    std::map<std::string, std::string> padKeys_;
    std::function<void(const std::string&)> onWatchPress_;
    std::vector<std::function<void(bool)>> pauseListeners_;
    unsigned long long lastTick_ = 0;
    unsigned long long nextDue_ = 0;
    long long framesShown_ = 0;
    bool firstTried_ = false;
    bool frameLeftOut_ = false;
    bool closed_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    bool videoInit_ = false;
};

}  // namespace engine
