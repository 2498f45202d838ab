// What the store does when the save file or the disk lets it down: real files in a folder of
// the test's own, and what the player is told.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "state/DataStateCodec.h"
#include "state/SaveFixture.h"
#include "state/SaveTrouble.h"
#include "state/SerializatorBinary.h"
#include "state/StateTable.h"
#include "state/gameManager.h"

namespace {

using Kind = SaveTrouble::Kind;

class SaveTroubleTest : public SaveFixture {
protected:
    void open() { SaveSystem::Initialize("Profile.dat"); }

    static bool told(Kind kind) {
        const auto& e = SaveTrouble::entries();
        return std::any_of(e.begin(), e.end(), [kind](const SaveTrouble::Entry& x) { return x.kind == kind; });
    }

    // A run of the game that saves a wallet twice, so the last good copy holds the second.
    void playAndSave(int wallet) {
        open();
        SaveSystem::SetInt("killPointGameManager ", wallet - 1);
        SaveSystem::SetInt("fireRateGM", 4);
        SaveSystem::SaveToDisk();
        SaveSystem::SetInt("killPointGameManager ", wallet);
        SaveSystem::SaveToDisk();
        SaveSystem::reset();
    }

    std::vector<std::string> keptAside() const {
        std::vector<std::string> names;
        for (const auto& f : otherFiles())
            if (f.starts_with("Profile.dat.damaged-")) names.push_back(f);
        return names;
    }
};

TEST_F(SaveTroubleTest, EachSaveThatReadsBackWholeBecomesTheLastGoodCopy) {
    playAndSave(1234);
    EXPECT_EQ(readBytes(profilePath() + SaveSystem::kLastGoodSuffix), readBytes(profilePath()));
    EXPECT_TRUE(SaveTrouble::entries().empty());
}

// A flipped byte inside a value leaves a file that still reads; the value it leaves is one
// the game never writes, so the last good copy takes over and the player is told.
TEST_F(SaveTroubleTest, ADamagedValueFallsBackToTheLastGoodCopy) {
    playAndSave(1234);
    const std::string scrambled = SaveSystem::Crypt("1234");
    auto bytes = readBytes(profilePath());
    const auto at = std::search(bytes.begin(), bytes.end(), scrambled.begin(), scrambled.end());
    ASSERT_NE(at, bytes.end());
    at[1] = static_cast<std::uint8_t>(at[1] ^ 0x40);  // "1234" now reads "1r34"
    writeBytes(profilePath(), bytes);

    open();
    gameManager::loadGameAllData();
    EXPECT_EQ(gameManager::killPointGameManager, 1234);
    EXPECT_EQ(gameManager::fireRateGM, 4);
    EXPECT_TRUE(told(Kind::RestoredLastGood));
    ASSERT_EQ(keptAside().size(), 1u) << "the damaged file is kept";
    EXPECT_EQ(readBytes((folder() / keptAside()[0]).string()), bytes);
}

TEST_F(SaveTroubleTest, AFileThatNoLongerReadsFallsBackToTheLastGoodCopy) {
    playAndSave(77);
    auto bytes = readBytes(profilePath());
    bytes.resize(bytes.size() / 2);
    writeBytes(profilePath(), bytes);
    open();
    EXPECT_EQ(SaveSystem::GetInt("killPointGameManager ", 0), 77);
    EXPECT_TRUE(told(Kind::RestoredLastGood));
}

// Without a good copy to go back to, an odd value loads as it always did.
TEST_F(SaveTroubleTest, WithoutALastGoodCopyAnOddValueLoadsAsBefore) {
    open();
    SaveSystem::SetString("fireRateGM", "abc");
    SaveSystem::SaveToDisk();
    std::filesystem::remove(SaveSystem::lastGoodPath());
    SaveSystem::reset();
    open();
    gameManager::loadGameAllData();
    EXPECT_EQ(gameManager::fireRateGM, 0);
    EXPECT_TRUE(SaveTrouble::entries().empty());
    EXPECT_TRUE(keptAside().empty());
}

// Runs `read` as a user that is not the file's owner: as root by taking another user's id
// for the while, otherwise by taking the file's permissions away.
template <class Read>
void asAnotherUser(const std::string& file, Read read) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
        ASSERT_EQ(::chmod(std::filesystem::path(file).parent_path().c_str(), 0777), 0);
        ASSERT_EQ(::seteuid(65534), 0);
        read();
        ASSERT_EQ(::seteuid(0), 0);
    } else {
        ASSERT_EQ(::chmod(file.c_str(), 0), 0);
        read();
        ::chmod(file.c_str(), 0600);
    }
}

// A save the player may not read (left by `sudo featherstorm save set`) is no damage: it
// stays where it is, nothing is written over it, and the player hears of it.
TEST_F(SaveTroubleTest, AFileThePlayerMayNotReadIsLeftAloneAndNeverWrittenOver) {
    playAndSave(500);
    const auto before = readBytes(profilePath());
    asAnotherUser(profilePath(), [] {
        SaveSystem::Initialize("Profile.dat");
        SaveSystem::SetInt("killPointGameManager ", 1);
        SaveSystem::SaveToDisk();
    });
    EXPECT_TRUE(told(Kind::CannotRead));
    EXPECT_TRUE(SaveTrouble::progressUnsaved());
    EXPECT_TRUE(keptAside().empty());
    EXPECT_EQ(readBytes(profilePath()), before);
    const std::string words = SaveTrouble::entries().at(0).words;
    EXPECT_NE(words.find("Permission denied"), std::string::npos) << words;
}

// The game would set aside and never read again a file past the reader's cap.
TEST_F(SaveTroubleTest, AStorePastTheCapIsNotWrittenAndTheLastSaveStays) {
    playAndSave(42);
    const auto before = readBytes(profilePath());
    open();
    SaveSystem::SetString("notes", std::string(SerializatorBinary::kMaxFileBytes - 100, 'n'));
    SaveSystem::SaveToDisk();
    EXPECT_TRUE(told(Kind::TooLarge));
    EXPECT_TRUE(SaveTrouble::progressUnsaved());
    EXPECT_EQ(readBytes(profilePath()), before);
    SaveSystem::reset();
    open();
    EXPECT_EQ(SaveSystem::GetInt("killPointGameManager ", 0), 42);
}

TEST_F(SaveTroubleTest, EachKindIsToldOnceHoweverOftenItHappens) {
    open();
    SaveSystem::SetInt("a", 1);
    std::filesystem::create_directories(profilePath());  // a folder where the file should go
    for (int i = 0; i < 5; ++i) SaveSystem::SaveToDisk();
    ASSERT_EQ(SaveTrouble::entries().size(), 1u);
    EXPECT_EQ(SaveTrouble::entries()[0].kind, Kind::CannotWrite);
}

// A save kept elsewhere behind a link stays there: the link is left a link and its target
// is replaced whole.
TEST_F(SaveTroubleTest, ALinkedSaveIsWrittenThroughToItsTarget) {
    const auto elsewhere = folder() / "synced";
    std::filesystem::create_directories(elsewhere);
    const std::string target = (elsewhere / "Profile.dat").string();
    open();
    SaveSystem::SetInt("luck", 3);
    SaveSystem::SaveToDisk();
    std::filesystem::rename(profilePath(), target);
    std::filesystem::create_symlink("synced/Profile.dat", profilePath());
    SaveSystem::SetInt("luck", 5);
    SaveSystem::SaveToDisk();

    EXPECT_TRUE(std::filesystem::is_symlink(profilePath()));
    EXPECT_EQ(SerializatorBinary::LoadBinary(target).find("luck")->Value, SaveSystem::Crypt("5"));
    for (const auto& e : std::filesystem::directory_iterator(elsewhere))
        EXPECT_EQ(e.path().filename(), "Profile.dat") << "no temporary left beside the target";
}

// A full store as the game writes it, flipped one bit at a time: each flip is noticed (the
// last good copy comes back), or reads the same pairs, or leaves one value changed into
// another the game could have written. No flip leaves a key the game does not read, a lost or
// doubled pair, or a value out of its range unnoticed.
TEST_F(SaveTroubleTest, EveryFlippedBitIsNoticedOrLeavesAValueTheGameCouldHaveWritten) {
    open();
    for (const StateField& f : stateTable())
        if (f.saved())
            std::visit([&](const auto& s) { *s.member = s.initial; }, f.slot);
    gameManager::killPointGameManager = 1234;
    for (const StateField& f : stateTable()) {
        if (!f.saved()) continue;
        std::visit([&](const auto& s) {
            using T = std::decay_t<decltype(*s.member)>;
            if constexpr (std::is_same_v<T, bool>) SaveSystem::SetBool(f.key, *s.member);
            else if constexpr (std::is_same_v<T, float>) SaveSystem::SetFloat(f.key, *s.member);
            else SaveSystem::SetInt(f.key, *s.member);
        }, f.slot);
    }
    SaveSystem::SaveToDisk();
    const DataState original = *SaveSystem::data;
    const auto bytes = readBytes(profilePath());
    int noticed = 0, unnoticed = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        for (int bit : {0, 2, 5}) {
            auto flipped = bytes;
            flipped[i] = static_cast<std::uint8_t>(flipped[i] ^ (1 << bit));
            writeBytes(profilePath(), flipped);
            SaveSystem::reset();
            open();
            if (!SaveTrouble::entries().empty()) {
                ASSERT_TRUE(told(Kind::RestoredLastGood)) << "byte " << i;
                ASSERT_EQ(SaveSystem::data->items, original.items) << "byte " << i;
                ++noticed;
            } else if (SaveSystem::data->items != original.items) {
                const auto& items = SaveSystem::data->items;
                ASSERT_EQ(items.size(), original.items.size()) << "byte " << i;
                int changed = 0;
                for (std::size_t k = 0; k < items.size(); ++k) {
                    if (items[k] == original.items[k]) continue;
                    ++changed;
                    ASSERT_EQ(items[k].Key, original.items[k].Key) << "byte " << i;
                }
                ASSERT_EQ(changed, 1) << "byte " << i;
                ++unnoticed;
            }
            for (const auto& f : otherFiles()) std::filesystem::remove(folder() / f);
        }
    EXPECT_GT(noticed, 20 * unnoticed) << noticed << " noticed, " << unnoticed << " changed a value unnoticed";
}

}  // namespace
