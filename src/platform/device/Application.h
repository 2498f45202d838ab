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
};

}  // namespace engine
