// The browser build copies the save folder out to the page's lasting storage each time a file
// is put in place; the listener it uses is told only once the new file is really there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "platform/device/Storage.h"

using engine::Storage;
using testing_support::TempFolder;

namespace {

class StorageWriteListener : public ::testing::Test {
protected:
    void SetUp() override {
        Storage::setWriteListener([this](const std::string& path) {
            told.push_back(path);
            // What the copy would find at that moment.
            contentWhenTold = Storage::fileExists(path) ? Storage::readFile(path, 1024) : std::vector<std::uint8_t>{};
        });
    }
    void TearDown() override { Storage::setWriteListener({}); }

    TempFolder folder{"featherstorm-write-listener-"};
    std::vector<std::string> told;
    std::vector<std::uint8_t> contentWhenTold;
};

const std::vector<std::uint8_t> kBytes = {1, 2, 3, 4};

}  // namespace

TEST_F(StorageWriteListener, IsToldOfEachWriteOnceTheNewFileIsInPlace) {
    const std::string file = folder / "Profile.dat";
    Storage::writeFileAtomically(file, kBytes);
    ASSERT_EQ(told, std::vector<std::string>{file});
    EXPECT_EQ(contentWhenTold, kBytes);

    Storage::writeFileAtomically(file, std::vector<std::uint8_t>{9});
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(contentWhenTold, std::vector<std::uint8_t>{9});
}

TEST_F(StorageWriteListener, IsToldWhereAFileWasKeptAside) {
    const std::string file = folder / "Profile.dat";
    Storage::writeFileAtomically(file, kBytes);
    const std::string aside = Storage::keepAside(file, ".unreadable");
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told.back(), aside);
    EXPECT_EQ(contentWhenTold, kBytes);
}

TEST_F(StorageWriteListener, IsNotToldOfAWriteThatFailed) {
    // A folder where the file should go: the rename cannot replace it.
    const std::string file = folder / "Profile.dat";
    std::filesystem::create_directories(file);
    EXPECT_THROW(Storage::writeFileAtomically(file, kBytes), engine::StorageError);
    EXPECT_TRUE(told.empty());
}

TEST_F(StorageWriteListener, AnEmptyListenerIsNone) {
    Storage::setWriteListener({});
    EXPECT_NO_THROW(Storage::writeFileAtomically(folder / "Profile.dat", kBytes));
    EXPECT_TRUE(told.empty());
}
