#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Storage.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

// Every save test starts as a fresh run of the app: an empty private storage folder of
// its own, a closed store with its default settings, the statics at their start values.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("featherstorm-save-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::Storage::setFolder(folder_.string());
        SaveSystem::reset();
        gameManager::resetStatics();
        engine::Log::setEcho(false);
        engine::Log::clear();
    }

    void TearDown() override {
        SaveSystem::reset();
        gameManager::resetStatics();
        engine::Log::setEcho(true);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    const std::filesystem::path& folder() const { return folder_; }
    std::string profilePath() const { return (folder_ / "Profile.dat").string(); }

    // Files in the folder other than the given one, its last good copy and the folder's lock
    // (what a write left behind).
    std::vector<std::string> otherFiles(const std::string& except = "Profile.dat") const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder_))
            if (e.path().filename() != except && e.path().filename() != except + SaveSystem::kLastGoodSuffix &&
                e.path().filename() != "featherstorm.lock")
                names.push_back(e.path().filename().string());
        return names;
    }

    static std::vector<std::uint8_t> readBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path folder_;
};
