// A small save file whose pairs all refer to one long string: valid in the format, but each
// pair read gets copies of its own, so the copies count against the file cap.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "app/GameProcess.h"
#include "platform/serialization/NrbfError.h"
#include "serialization/ReferenceBomb.h"
#include "state/DataStateCodec.h"
#include "state/SaveFixture.h"
#include "state/SaveSystem.h"

namespace {

using testing_support::TempFolder;

// 9,000 pairs naming one 64,000-byte text as key and value: a 280 KB file that would
// become over a gigabyte of texts.
std::vector<std::uint8_t> bomb() { return referenceBomb(9000, 64000); }

void write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

#if !defined(__SANITIZE_ADDRESS__)
// The game binary with `args` under a cap on its address space; its exit status, -1 for a signal.
int runUnderMemoryCap(const std::vector<std::string>& args, rlim_t bytes, const std::string& outFile) {
    return testing_support::waitForGame(testing_support::startGame(args, outFile, bytes));
}
#endif

TEST(ReferenceBombTest, IsRefusedBeforeItsCopiesAreMade) {
    const auto bytes = bomb();
    ASSERT_LT(bytes.size(), 300'000u);
    try {
        DataStateCodec::decode(bytes);
        FAIL() << "the bomb was read";
    } catch (const engine::NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find("more than the"), std::string::npos) << e.what();
    }
}

TEST(ReferenceBombTest, AFewPairsSharingOneTextStillRead) {
    const DataState data = DataStateCodec::decode(referenceBomb(3, 10));
    ASSERT_EQ(data.items.size(), 3u);
    for (const SaveData& d : data.items) EXPECT_EQ(d.Value, std::string(10, 'x'));
}

// The save tool under a memory cap a player's machine could well have: a clear refusal,
// not an abort on an allocation failure.
TEST(ReferenceBombTest, SaveToolRefusesItUnderAMemoryCap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the cap";
#else
    TempFolder folder;
    const std::string file = folder / "Profile.dat";
    write(file, bomb());
    const std::string out = folder / "out.txt";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"save", "dump", file}, {"save", "set", file, "luck", "1"}}) {
        EXPECT_EQ(runUnderMemoryCap(args, rlim_t{256} << 20, out), 1) << testing_support::fileText(out);
        EXPECT_NE(testing_support::fileText(out).find("more than the"), std::string::npos)
            << testing_support::fileText(out);
    }
#endif
}

class ReferenceBombStoreTest : public SaveFixture {};

TEST_F(ReferenceBombStoreTest, TheStoreSetsItAsideAndNeverWritesItBack) {
    write(profilePath(), bomb());
    SaveSystem::Initialize("Profile.dat");
    EXPECT_TRUE(SaveSystem::data->items.empty());
    SaveSystem::SetInt("luck", 1);
    SaveSystem::SaveToDisk();
    EXPECT_LT(std::filesystem::file_size(profilePath()), 1000u);
}

}  // namespace
