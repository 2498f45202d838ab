#include <gtest/gtest.h>

#include <SDL.h>

#include <bit>
#include <cstdlib>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/BattleStats.h"
#include "battle/PauseMenu.h"
#include "content/battle/BattleLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonRow.h"
#include "state/gameManager.h"
#include "wiring/Names.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Input.h"
#include "render/OtherWindow.h"
#include "render/PngFile.h"
#include "render/XvfbDisplay.h"

namespace {

// A pad as SDL's own virtual device: two sticks, the face buttons, start and the d-pad's sides. SDL gives a
// virtual pad the standard mapping built from these masks, so the game opens it as a real one.
class VirtualPad {
    static constexpr unsigned kButtons = (1u << SDL_CONTROLLER_BUTTON_A) | (1u << SDL_CONTROLLER_BUTTON_B) |
                                         (1u << SDL_CONTROLLER_BUTTON_X) | (1u << SDL_CONTROLLER_BUTTON_START) |
                                         (1u << SDL_CONTROLLER_BUTTON_DPAD_LEFT) |
                                         (1u << SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

public:
    VirtualPad() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.axis_mask = (1u << SDL_CONTROLLER_AXIS_LEFTX) | (1u << SDL_CONTROLLER_AXIS_LEFTY);
        d.button_mask = kButtons;
        d.name = "test pad";
        device_ = SDL_JoystickAttachVirtualEx(&d);
        if (device_ >= 0) joystick_ = SDL_JoystickOpen(device_);
    }
    ~VirtualPad() { unplug(); }

    bool plugged() const { return joystick_ != nullptr; }
    std::string error() const { return SDL_GetError(); }
    void axis(SDL_GameControllerAxis a, float value) {
        SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value * 32767));
    }
    // The device's buttons are numbered in the order of the mask's bits: A is 0, B 1, X 2, start 3...
    void button(SDL_GameControllerButton b, bool down) {
        const int index = std::popcount(kButtons & ((1u << b) - 1));
        SDL_JoystickSetVirtualButton(joystick_, index, down ? 1 : 0);
    }
    void unplug() {
        if (joystick_) SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        device_ = -1;
    }

private:
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// A kill-mode battle in a real window, read through the SDL backend as the game reads it.
struct GamepadBattle : BattleFixture {
    engine::SdlBackend sdl;
    bool windowed = false;

    GamepadBattle() : BattleFixture("killMod") {
        if (!testing_support::ensureDisplay().empty()) return;
        engine::WindowOptions o;
        o.vsync = false;
        o.pauseWhenUnfocused = false;  // a test window may never get the focus
        if (!sdl.open(o)) return;
        sdl.setGamepadKeys(battle::gamepadKeys());
        sdl.attach(world());
        windowed = true;
        EXPECT_TRUE(game.press("killModStartButton"));
        game.stepFrames(30);
    }
    // Steps with the pad's state held; the backend pumps SDL's events at each frame's start.
    void hold(int frames) { game.stepFrames(frames); }
    // One press and release, a few frames apart as a thumb would.
    void tap(VirtualPad& pad, SDL_GameControllerButton b) {
        pad.button(b, true);
        hold(3);
        pad.button(b, false);
        hold(3);
    }
    // The left stick pushed over to a side and let go, as a thumb flicks it.
    void flick(VirtualPad& pad, float x) {
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, x);
        hold(3);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        hold(3);
    }
};

#define NEED_WINDOW(b)                                           \
    do {                                                         \
        if (!(b).windowed) GTEST_SKIP() << "no window could be opened"; \
    } while (0)

}  // namespace

TEST(Gamepad, LeftStickDrivesAndAimsAFiresBSlowsTimeXReleasesThePower) {
    GamepadBattle b;
    NEED_WINDOW(b);
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << pad.error();
    b.hold(2);

    // Left stick to the right, held low: the ship drives right.
    const float startX = b.shipX();
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    b.hold(30);
    EXPECT_GT(b.shipX(), startX + 0.5f);
    EXPECT_GT(engine::Input::stickHorizontal(), 0.9f);

    // Pushed up: the nozzle turns up and the ship brakes.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);  // SDL's y grows downward
    b.hold(10);
    EXPECT_GT(engine::Input::stickVertical(), 0.9f);
    const float braked = b.shipX();
    b.hold(10);
    EXPECT_NEAR(b.shipX(), braked, 0.05f);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);

    const int shots = BattleStats::shotsFired;
    b.tap(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(BattleStats::shotsFired, shots + 1);

    b.tap(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(b.ui().check);  // slow motion runs
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    b.game.stepSeconds(2.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // A caught shield waits on the power button; X lets it go.
    b.ui().whatPowerUse = 1;
    b.ui().powerShildEnable();
    b.hold(2);
    ASSERT_TRUE(b.ui().anyPowerDrop);
    b.tap(pad, SDL_CONTROLLER_BUTTON_X);
    EXPECT_FALSE(b.ui().anyPowerDrop);
    EXPECT_TRUE(b.gc().ShildOn);

    // The report figure and a picture of the pad at work.
    if (const char* dir = std::getenv("FEATHERSTORM_SHOT_DIR"))
        b.sdl.saveScreenshot(std::string(dir) + "/gamepad-battle.png");
}

TEST(Gamepad, APadPluggedInOrPulledOutMidBattleIsPickedUpOrDropped) {
    GamepadBattle b;
    NEED_WINDOW(b);
    {
        VirtualPad pad;
        ASSERT_TRUE(pad.plugged()) << pad.error();
        b.hold(2);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -1.0f);
        b.hold(20);
        EXPECT_LT(engine::Input::stickHorizontal(), -0.9f);
        pad.button(SDL_CONTROLLER_BUTTON_A, true);
        b.hold(3);
        EXPECT_TRUE(engine::Input::keyDown(battle::kFireKey));
        // Pulled out with the stick over and A down: SDL lets both go, and so must the game.
    }
    b.hold(5);
    EXPECT_EQ(engine::Input::stickHorizontal(), 0.0f);
    EXPECT_FALSE(engine::Input::keyDown(battle::kFireKey));
    const float x = b.shipX();
    b.hold(20);
    EXPECT_NEAR(b.shipX(), x, 0.05f);

    // Plugged in again: a new pad drives at once.
    VirtualPad again;
    ASSERT_TRUE(again.plugged()) << again.error();
    b.hold(2);
    again.axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    b.hold(20);
    EXPECT_GT(b.shipX(), x + 0.3f);
    again.unplug();
    b.hold(5);
    EXPECT_EQ(engine::Input::stickHorizontal(), 0.0f);
}

// The game plays on while another program has the keyboard (this window never pauses for it), and
// the pad in the player's hands still drives and fires.
TEST(Gamepad, APadIsHeardWhileAnotherWindowHasTheKeyboard) {
    GamepadBattle b;
    NEED_WINDOW(b);
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << pad.error();
    testing_support::OtherWindow other;
    ASSERT_TRUE(other.opened());
    for (int i = 0; i < 60 && SDL_GetKeyboardFocus(); ++i) b.hold(1);
    ASSERT_EQ(SDL_GetKeyboardFocus(), nullptr) << "the other window took the keyboard";

    const float startX = b.shipX();
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    b.hold(30);
    EXPECT_GT(b.shipX(), startX + 0.5f);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    const int shots = BattleStats::shotsFired;
    b.tap(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(BattleStats::shotsFired, shots + 1);
}

// A pad walks a panel's choices as the arrows do: the d-pad or the left stick pushed over to a
// side moves the focus one step (held there, still one), and A takes the choice in focus.
TEST(Gamepad, TheDpadOrTheStickWalksThePanelsChoicesAndATakesOne) {
    GamepadBattle b;
    NEED_WINDOW(b);
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << pad.error();
    b.hold(2);

    // Paused with start: the focus starts on resume; right goes to the menu and back.
    PauseMenu& pause = *b.world().findComponent<PauseMenu>();
    b.tap(pad, SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(b.world().paused());
    b.hold(60);  // the panel has popped in
    auto* keys = pause.pausePannel->getComponentInChildren<engine::ButtonRow>();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->focused()->operation(), ops::resumeGame);
    b.tap(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(keys->focused()->operation(), ops::askLeave);
    b.flick(pad, -1.0f);
    EXPECT_EQ(keys->focused()->operation(), ops::resumeGame);
    b.tap(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(b.world().paused()) << "A took resume";

    // The game-over panel: battery, start again, the menu, WATCH.
    gameManager::currentNoOfBattery = 1;
    b.downShip(1.6);
    ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
    auto* row = b.gc().gameOverPannel->getComponent<engine::ButtonRow>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->focused()->operation(), ops::batteryUseButton);
    b.tap(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(row->focused()->operation(), ops::startAgainKillerMod);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
    b.hold(30);
    EXPECT_EQ(row->focused()->operation(), ops::killModHomeWithoutAd) << "held over: one step";
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0.45f);  // eased back, not yet near the middle
    b.hold(3);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
    b.hold(3);
    EXPECT_EQ(row->focused()->operation(), ops::killModHomeWithoutAd) << "a thumb resting near the edge";
    b.flick(pad, 0);
    b.flick(pad, -1.0f);
    EXPECT_EQ(row->focused()->operation(), ops::startAgainKillerMod);
    b.tap(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(row->focused()->operation(), ops::batteryUseButton);
    b.tap(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(gameManager::currentNoOfBattery, 0) << "A took the battery";
    EXPECT_FALSE(b.gc().gameOverPannel->activeSelf());
}
