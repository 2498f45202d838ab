#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/core/Math.h"

namespace engine {

// What the player's hands do this frame, whoever they are: a person on a keyboard or a
// gamepad, a test, the autopilot or a replay. Backends and scripts write it at the start of a
// frame; controls read it.
class Input {
public:
    // The stick's two axes in -1..1 (keyboard arrows, a gamepad's stick, a script).
    static void setStick(float horizontal, float vertical);
    static float stickHorizontal();
    static float stickVertical();

    // Keys by name ("space", "left", "f", ...). A press counts in the frame it happens.
    static void setKey(const std::string& key, bool down);
    static bool keyDown(const std::string& key);
    static bool keyPressed(const std::string& key);
    // Each press (of a key, a pad button, a finger or the mouse) takes the next number of a
    // count that only grows, so a control can tell a press that began after it came on screen
    // from one still held from before. The number of the press holding the key down now, 0
    // when it is up; the count so far; and the next number, for a finger or a click.
    static std::uint64_t pressNumber(const std::string& key);
    static std::uint64_t pressCount();
    static std::uint64_t notePress();
    // Every key held, and every key pressed this frame (a recording of the run reads them).
    static const std::set<std::string>& keysDown();
    static const std::set<std::string>& keysPressed();

    // Each touch or click, on a control or not: how many so far (what an idle screen waits for).
    static void noteTouch();
    static std::uint64_t touchCount();

    // Forgets this frame's presses; called by the frame loop before input is read.
    static void beginFrame();
    static void reset();
};

}  // namespace engine
