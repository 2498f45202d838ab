/*
 * Drives a game world by hand at one fixed frame time, after seeding the random numbers and
 * clearing input and log. Those three are reached through static calls, not through the world, so
 * a second fixture built while one lives resets them for both.
 */
#include "support/HeadlessGame.h"

#include <random>

#include "platform/backend/headless/InputScript.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace testing_support {

HeadlessGame::HeadlessGame(unsigned seed, float frameTime) : frameTime_(frameTime) {
    engine::Random::seed(seed);
    engine::Input::reset();
    engine::Log::setEcho(false);
    engine::Log::clear();
}

HeadlessGame::~HeadlessGame() {
    engine::Input::reset();
    engine::Log::setEcho(true);
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor, which would end
    // the test run.
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

void HeadlessGame::loadScene(engine::SceneManager::Builder builder, const std::string& name, int index) {
    world_.scenes().add(index, name, std::move(builder));
    world_.scenes().loadNow(index);
}

void HeadlessGame::stepFrames(int n) {
    for (int i = 0; i < n; ++i) world_.step(frameTime_);
}

void HeadlessGame::stepSeconds(double seconds) {
    // The nanosecond taken off keeps rounding in the clock's sum from costing an extra frame.
    const double end = world_.clock().realtime + seconds - 1e-9;
    while (world_.clock().realtime < end) world_.step(frameTime_);
}

void HeadlessGame::setStick(float horizontal, float vertical) { engine::Input::setStick(horizontal, vertical); }

bool HeadlessGame::press(const std::string& operation, const engine::OpArg& argument) {
    return engine::clickButtonBoundTo(world_, operation, argument);
}

std::vector<std::string> HeadlessGame::log() const { return engine::Log::lines(); }
bool HeadlessGame::logContains(const std::string& fragment) const { return engine::Log::contains(fragment); }

const std::filesystem::path& HeadlessGame::dataDir() {
    // An empty path means no folder yet: the first call makes it, later ones return the same.
    if (dataDir_.empty()) {
        std::random_device rd;
        dataDir_ = std::filesystem::temp_directory_path() / ("featherstorm-test-" + std::to_string(rd()));
        std::filesystem::create_directories(dataDir_);
    }
    return dataDir_;
}

}  // namespace testing_support
