// A save interrupted at any moment leaves the previous file or the new one, never a torn
// one: a child keeps saving and is killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "state/SaveFixture.h"
#include "state/SerializatorBinary.h"

namespace {

constexpr int kRounds = 200;
constexpr const char* kGeneration = "generation";

// Generation g of the store: more pairs as it goes, every value derived from g, so that a
// file mixing two saves shows.
int pairCountOf(int g) { return 20 + g % 60; }
std::string valueOf(int g, int i) { return std::to_string(g * 1000 + i) + std::string(static_cast<std::size_t>(i % 7), 'x'); }

[[noreturn]] void saveForever(int firstGeneration) {
    engine::Log::setEcho(false);
    SaveSystem::reset();
    SaveSystem::Initialize("Profile.dat");
    // The last child's file may hold more pairs than this generation has.
    SaveSystem::data = DataState{};
    for (int g = firstGeneration;; ++g) {
        // A store only grows, so a smaller generation's pairs go: start each from scratch,
        // the first one too, since opening the store loaded what the previous child left.
        SaveSystem::data = DataState{};
        SaveSystem::SetInt(kGeneration, g);
        for (int i = 0; i < pairCountOf(g); ++i) SaveSystem::SetString("pair" + std::to_string(i), valueOf(g, i));
        SaveSystem::SaveToDisk();
    }
}

// The generation the file holds, after checking that every pair belongs to it.
int generationIn(const DataState& data) {
    const auto* g = data.find(kGeneration);
    if (!g) return -1;
    const int generation = SaveSystem::intParse(SaveSystem::Crypt(g->Value));
    EXPECT_EQ(static_cast<int>(data.items.size()), 1 + pairCountOf(generation));
    for (int i = 0; i < pairCountOf(generation); ++i) {
        const auto* p = data.find("pair" + std::to_string(i));
        if (!p) return -1;
        EXPECT_EQ(SaveSystem::Crypt(p->Value), valueOf(generation, i)) << "torn file at generation " << generation;
    }
    return generation;
}

using SaveCrashTest = SaveFixture;

TEST_F(SaveCrashTest, AKilledSaveLeavesTheOldFileOrTheNewOne) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pause(0, 4000);  // microseconds before the kill
    int lastGeneration = -1;
    int temporariesLeft = 0;
    int newFiles = 0;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(lastGeneration + 1);
        usleep(static_cast<useconds_t>(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (!std::filesystem::exists(profilePath())) continue;  // killed before its first save
        DataState data;
        ASSERT_NO_THROW(data = SerializatorBinary::LoadBinary(profilePath())) << "round " << round;
        const int generation = generationIn(data);
        ASSERT_GE(generation, lastGeneration) << "round " << round;
        if (generation > lastGeneration) ++newFiles;
        lastGeneration = generation;
        int left = 0;
        for (const auto& name : otherFiles()) left += name.rfind("Profile.dat.tmp-", 0) == 0 ? 1 : 0;
        // The killed child's temporary goes at the next start; a live writer's stays.
        const std::string live = engine::Storage::temporaryPrefixFor(profilePath()) + std::to_string(getpid()) + "-0";
        std::ofstream(live) << "being written";
        EXPECT_EQ(engine::Storage::removeLeftTemporaries(profilePath()), left);
        EXPECT_TRUE(std::filesystem::exists(live));
        std::filesystem::remove(live);
        temporariesLeft += left;
    }
    // Evidence that the kills landed both inside writes and between them.
    RecordProperty("rounds_with_a_new_file", newFiles);
    RecordProperty("kills_during_a_write", temporariesLeft);
    EXPECT_GT(newFiles, 0);
    EXPECT_GT(temporariesLeft, 0);
}

}  // namespace
