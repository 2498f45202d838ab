#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioDevice.h"

// Opens SDL's dummy sound driver: a real mixer and a real audio thread, no speakers.
class DummyAudio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(engine::AudioDevice::open());
    }
    void TearDown() override {
        engine::AudioDevice::music().stop();
        engine::AudioDevice::close();
    }

    // Records the final mix for `seconds` of sound (the dummy driver runs in real time).
    static std::vector<std::int16_t> record(float seconds) {
        const size_t frames = static_cast<size_t>(seconds * engine::AudioClip::kSampleRate);
        engine::AudioDevice::startCapture(frames);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (engine::AudioDevice::capturedFrames() < frames && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine::AudioDevice::stopCapture();
        return engine::AudioDevice::capture();
    }
};
