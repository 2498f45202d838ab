#pragma once

namespace engine {

// App-wide device settings and requests the game makes of the platform.
class Application {
public:
    // Asks the frame loop to end after this frame (the app-quit calls then run).
    static void quit();

    // Frames per second the backend aims for; 0 or less: as fast as the display goes.
    static void setTargetFrameRate(int framesPerSecond);
    static int targetFrameRate();

    // The player has a touch screen and no keyboard (a phone's browser says so): the game
    // then speaks of the stick and its buttons only, and offers no quit, which a page lacks.
    // False unless the platform sets it.
    static void setTouchOnly(bool touchOnly);
    static bool touchOnly();
};

}  // namespace engine
