#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "render/XvfbDisplay.h"

namespace {

struct Game : engine::Behaviour {
    int fired = 0, quits = 0, frames = 0;
    void onCreate() override { expose("playerFire", [this] { ++fired; }); }
    void onFrame() override { ++frames; }
    void onAppQuit() override { ++quits; }
};

// A real window under a display, with events pushed as the desktop would send them.
struct SdlBackendTest : ::testing::Test {
    engine::World w;
    engine::SdlBackend sdl;
    Game* game = nullptr;
    engine::Button* fire = nullptr;

    void SetUp() override {
        const std::string why = testing_support::ensureDisplay();
        if (!why.empty()) GTEST_SKIP() << "no display for a window: " << why;
        engine::Input::reset();
        engine::WindowOptions o;
        o.vsync = false;
        ASSERT_TRUE(sdl.open(o));
        sdl.attach(w);
        w.create("camera").addComponent<engine::Camera>();
        game = &w.create("game").addComponent<Game>();
        engine::GameObject& canvas = w.create("Canvas");
        canvas.addComponent<engine::Canvas>(1080, 1920);
        engine::GameObject& b = w.create("fire", &canvas);
        b.addComponent<engine::RectTransform>().place({0, 0}, {900, 300}, {200, 200});  // pixels 400..500 x 760..860
        b.addComponent<engine::Image>();
        fire = &b.addComponent<engine::Button>();
        fire->bind(game, "playerFire");
        fire->setShortcut("space");
        w.step(1.0f / 60);
    }
    void TearDown() override { engine::Input::reset(); }

    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static void key(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        push(e);
    }
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        push(e);
    }
};

TEST_F(SdlBackendTest, ArrowsAndWasdDriveTheStickAndShortcutKeysClickButtons) {
    key(SDLK_LEFT, true);
    key(SDLK_w, true);
    key(SDLK_SPACE, true);
    w.step(1.0f / 60);
    EXPECT_FLOAT_EQ(engine::Input::stickHorizontal(), -1);
    EXPECT_FLOAT_EQ(engine::Input::stickVertical(), 1);
    EXPECT_EQ(game->fired, 1);
    key(SDLK_LEFT, false);
    w.step(1.0f / 60);
    EXPECT_FLOAT_EQ(engine::Input::stickHorizontal(), 0);
    EXPECT_EQ(game->fired, 1) << "a held key clicks once";
}

TEST_F(SdlBackendTest, AMouseClickOnAButtonClicksIt) {
    mouse(SDL_MOUSEBUTTONDOWN, 450, 810);
    mouse(SDL_MOUSEBUTTONUP, 450, 810);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 810);
    mouse(SDL_MOUSEBUTTONUP, 100, 810);
    w.step(1.0f / 60);
    EXPECT_EQ(game->fired, 1);
}

TEST_F(SdlBackendTest, AMinimisedWindowPausesTheGameUntilItIsBack) {
    window(SDL_WINDOWEVENT_MINIMIZED);
    w.step(1.0f / 60);
    EXPECT_TRUE(sdl.paused());
    const int frames = game->frames;
    window(SDL_WINDOWEVENT_RESTORED);  // waitNextFrame waits for this
    const float dt = sdl.waitNextFrame(60);
    EXPECT_FALSE(sdl.paused());
    EXPECT_EQ(game->frames, frames) << "no frame ran while paused";
    EXPECT_NEAR(dt, 1.0f / 60, 1e-4f) << "the pause does not count as game time";
}

TEST_F(SdlBackendTest, ClosingTheWindowRunsTheAppQuitCallsOnce) {
    EXPECT_TRUE(sdl.running());
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    w.step(1.0f / 60);
    EXPECT_FALSE(sdl.running());
    EXPECT_EQ(game->quits, 1);
}

TEST_F(SdlBackendTest, AQuitAskedByTheGameEndsTheLoopAfterTheQuitCalls) {
    w.requestQuit();
    EXPECT_FALSE(sdl.running());
    EXPECT_EQ(game->quits, 1);
}

}  // namespace
