/*
 * Keeps the frame rate and touch settings in process-wide globals, and turns a quit request into a
 * flag on the current world; with no world current, the request is dropped.
 */
#include "platform/device/Application.h"

#include "platform/core/World.h"

namespace engine {

namespace {
int g_targetFrameRate = 60;
bool g_touchOnly = false;
}

void Application::quit() {
    if (World::hasCurrent()) world().requestQuit();
}

void Application::setTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond; }
int Application::targetFrameRate() { return g_targetFrameRate; }

void Application::setTouchOnly(bool touchOnly) { g_touchOnly = touchOnly; }
bool Application::touchOnly() { return g_touchOnly; }

}  // namespace engine
