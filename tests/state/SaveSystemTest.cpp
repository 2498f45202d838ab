// The key-value store: typed setters and getters, the scramble, opening once, writing the
// file, and what happens to files that cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "state/SaveFixture.h"
#include "state/SaveSystem.h"
#include "state/SerializatorBinary.h"

namespace {

// Drives the static store through its whole life: open, set, get, save, reset and open again.
// Values pass through the setters as plain text, are kept scrambled in data and are turned back by
// the getters, so the cases look at both the typed results and the stored texts. The store is
// shared by the whole process; the fixture resets it around each case, and a reset within a case
// stands for a restart of the app.
class SaveSystemTest : public SaveFixture {
protected:
    // Left to each case instead of the set-up, because some need the store closed or its settings
    // changed first.
    void open() { SaveSystem::Initialize("Profile.dat"); }
    // Puts a value text into the store as it would be on disk (scrambled).
    void putRaw(const std::string& key, const std::string& plain) { SaveSystem::ReplaceItem(key, plain); }
};

TEST_F(SaveSystemTest, IntsRoundTripAndMissingKeysGiveTheDefault) {
    open();
    SaveSystem::SetInt("a", 5);
    EXPECT_EQ(SaveSystem::GetInt("a", 7), 5);
    EXPECT_EQ(SaveSystem::GetInt("b", 7), 7);
    EXPECT_EQ(SaveSystem::GetInt("b"), 0);
    // Both ends of the range are included, so a sign or an overflow lost in the text form would
    // show.
    for (std::int32_t v : {0, -1, 42, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        SaveSystem::SetInt("n", v);
        EXPECT_EQ(SaveSystem::GetInt("n", 9), v);
    }
}

TEST_F(SaveSystemTest, StoredValueTextsAreTheFixedFormScrambled) {
    open();
    SaveSystem::SetInt("i", -12);
    SaveSystem::SetFloat("f", 1.5f);
    SaveSystem::SetFloat("g", 100.0f);
    SaveSystem::SetBool("t", true);
    SaveSystem::SetBool("u", false);
    // Parts are joined with a bar, each in the same short form as a single float, so -2 and 0
    // carry no decimals.
    SaveSystem::SetVector3("v", {1.5f, -2, 0});
    SaveSystem::SetColor("c", {1, 0.5f, 0, 1});
    const struct {
        const char* key;
        const char* text;
    } cases[] = {{"i", "-12"}, {"f", "1.5"}, {"g", "100"}, {"t", "1"}, {"u", "0"}, {"v", "1.5|-2|0"}, {"c", "1|0.5|0|1"}};
    for (const auto& c : cases) {
        const SaveData* d = SaveSystem::data->find(c.key);
        ASSERT_NE(d, nullptr) << c.key;
        EXPECT_EQ(d->Value, SaveSystem::Crypt(c.text)) << c.key;
        EXPECT_NE(d->Value, c.text) << c.key << ": values are kept scrambled";
        EXPECT_EQ(SaveSystem::GetString(c.key), c.text) << c.key;
    }
}

TEST_F(SaveSystemTest, ValuesThatDoNotParse) {
    open();
    struct Case {
        const char* stored;
        std::int32_t asInt;
        float asFloat;
        bool asBool;
    };
    // A key that exists but does not parse gives 0 or false, not the default passed in: the calls
    // below pass 7 and true to make that visible. An integer is not cut from a fraction, so "1.5"
    // reads as 0. A flag is true only for the exact text "1", so " 1" is the integer 1 but a false
    // flag. The last row is beyond 32 bits and fits only the float.
    const Case cases[] = {
        {"x", 0, 0, false},          {"", 0, 0, false},          {"1", 1, 1, true},
        {"0", 0, 0, false},          {"2", 2, 2, false},         {"true", 0, 0, false},
        {" 1", 1, 1, false},         {"1.5", 0, 1.5f, false},    {"1,5", 0, 1.5f, false},
        {"99999999999", 0, 99999999999.0f, false},
    };
    for (const Case& c : cases) {
        putRaw("k", c.stored);
        EXPECT_EQ(SaveSystem::GetInt("k", 7), c.asInt) << '"' << c.stored << '"';
        EXPECT_EQ(SaveSystem::GetFloat("k", 7), c.asFloat) << '"' << c.stored << '"';
        EXPECT_EQ(SaveSystem::GetBool("k", true), c.asBool) << '"' << c.stored << '"';
    }
}

TEST_F(SaveSystemTest, PointsAndColoursNeedExactlyTheirParts) {
    open();
    const engine::Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
    struct Case {
        const char* stored;
        engine::Color colour;
        engine::Vec3 point3;
        Point2 point2;
    };
    // The number of parts picks the type: four for a colour, three for a Vec3, two for a Point2.
    // Any other count gives the whole default, which for the points is the empty value passed
    // below. Within the right count a part that does not parse becomes 0 on its own, so "1|x|3|4"
    // reads as 1, 0, 3, 4.
    const Case cases[] = {
        {"1|2|3|4", {1, 2, 3, 4}, {}, {}},
        {"1|2|3", fallback, {1, 2, 3}, {}},
        {"1|2", fallback, {}, {1, 2}},
        {"1|x|3|4", {1, 0, 3, 4}, {}, {}},
        {"", fallback, {}, {}},
        {"1|2|3|4|5", fallback, {}, {}},
        {"0,5|1.25|-0|1e1", {0.5f, 1.25f, 0, 10}, {}, {}},
    };
    for (const Case& c : cases) {
        putRaw("p", c.stored);
        EXPECT_EQ(SaveSystem::GetColor("p", fallback), c.colour) << c.stored;
        EXPECT_EQ(SaveSystem::GetVector3("p", {}), c.point3) << c.stored;
        EXPECT_EQ(SaveSystem::GetVector2("p", {}), c.point2) << c.stored;
    }
    // With no default passed, a missing colour is white.
    EXPECT_EQ(SaveSystem::GetColor("missing"), engine::Color::white());
}

TEST_F(SaveSystemTest, EmptyKeysAreIgnoredAndAClosedStoreGivesDefaults) {
    EXPECT_EQ(SaveSystem::GetInt("a", 3), 3) << "closed store";
    EXPECT_FALSE(SaveSystem::HasKey("a"));
    SaveSystem::SetInt("a", 1);  // a bug of the caller: logged and ignored, no crash
    SaveSystem::SaveToDisk();
    EXPECT_TRUE(engine::Log::contains("The store is not open"));
    // The ignored set must not have opened the store by the back door; only Initialize gives data
    // a value.
    EXPECT_FALSE(SaveSystem::data.has_value());

    open();
    SaveSystem::SetInt("", 1);
    SaveSystem::SetVector2("", {1, 2});
    SaveSystem::SetColor("", {});
    // All three setters refuse the empty key, so not even an entry without a name is added.
    EXPECT_TRUE(SaveSystem::data->items.empty());
    EXPECT_EQ(SaveSystem::GetInt("", 4), 4);
    EXPECT_FALSE(SaveSystem::HasKey(""));
}

TEST_F(SaveSystemTest, SettingAKeyAgainKeepsItsPlace) {
    open();
    SaveSystem::SetInt("a", 1);
    SaveSystem::SetInt("b", 2);
    SaveSystem::SetInt("c", 3);
    // A key has no fixed type: the float's text simply takes the place of the integer's.
    SaveSystem::SetFloat("b", 2.5f);
    const auto& items = SaveSystem::data->items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].Key, "b");
    EXPECT_EQ(SaveSystem::GetFloat("b"), 2.5f);
    // Three new keys make version 3; the fourth set found "b" and replaced its value.
    EXPECT_EQ(SaveSystem::data->version, 3) << "only additions count";
    EXPECT_EQ(SaveSystem::data->capacity, 4);
}

TEST_F(SaveSystemTest, KeysMatchExactlyIncludingCaseAndBlanks) {
    open();
    // The blank at the end belongs to the key. Trimming it anywhere would cut players off from the
    // value saved under it.
    SaveSystem::SetInt("killPointGameManager ", 10);
    EXPECT_FALSE(SaveSystem::HasKey("killPointGameManager"));
    EXPECT_FALSE(SaveSystem::HasKey("KillPointGameManager "));
    EXPECT_TRUE(SaveSystem::HasKey("killPointGameManager "));
    EXPECT_EQ(SaveSystem::GetInt("killPointGameManager", -1), -1);
}

TEST_F(SaveSystemTest, CryptIsItsOwnInverseOnEverySixteenBitUnit) {
    // The last text is built with a length, because a literal would end at its first null
    // character.
    const std::string texts[] = {"", "1.5", "killPointGameManager ", "äöü €", "日本語", "😀𝄞", std::string(3, '\0')};
    for (const std::string& t : texts) {
        EXPECT_EQ(SaveSystem::Crypt(SaveSystem::Crypt(t)), t) << t;
        // An empty text has nothing to change, so it is left out of the check that scrambling
        // alters the text.
        if (!t.empty()) {
            EXPECT_NE(SaveSystem::Crypt(t), t) << t;
        }
    }
    // Each UTF-16 unit changes alone: "A" (0x41) ^ 0x5A is 0x1B; U+20AC ^ 0x5A is U+20F6.
    EXPECT_EQ(SaveSystem::Crypt("A", 0x5A), "\x1B");
    EXPECT_EQ(SaveSystem::Crypt("\u20AC", 0x5A), "\u20F6");
    // A character outside the basic plane is two units (D83D DE00), each scrambled, and the
    // result is still a valid pair (D83C DE01).
    EXPECT_EQ(SaveSystem::Crypt("\U0001F600", 0x01), "\U0001F201");
    // Zero flips no bits, so this constant stores plain text.
    EXPECT_EQ(SaveSystem::Crypt("x", 0), "x");
}

TEST_F(SaveSystemTest, TheScrambleConstantIsASettingUsedBothWays) {
    // Set before opening, so that reading and writing use the same constant throughout.
    SaveSystem::scrambleConstant = 0x21;
    open();
    SaveSystem::SetInt("a", 12);
    SaveSystem::SaveToDisk();
    EXPECT_EQ(SerializatorBinary::LoadBinary(profilePath()).find("a")->Value, SaveSystem::Crypt("12", 0x21));

    SaveSystem::reset();
    // The reset also put the constant back to its default. Without this line the stored "12" would
    // be unscrambled with the wrong constant.
    SaveSystem::scrambleConstant = 0x21;
    open();
    EXPECT_EQ(SaveSystem::GetInt("a"), 12);
}

TEST_F(SaveSystemTest, InitializeOpensOnceAndTheFirstFileNameStays) {
    SaveSystem::Initialize("Profile.dat");
    SaveSystem::SetInt("a", 1);
    // Ignored, as the store is already open: neither the name nor the values in memory change.
    SaveSystem::Initialize("Other.dat");
    EXPECT_EQ(SaveSystem::file, "Profile.dat");
    EXPECT_EQ(SaveSystem::GetPath(), profilePath());
    SaveSystem::SaveToDisk();
    EXPECT_TRUE(std::filesystem::exists(profilePath()));
    EXPECT_FALSE(std::filesystem::exists(folder() / "Other.dat"));
    EXPECT_EQ(SaveSystem::GetInt("a"), 1) << "a second Initialize does not reload";
}

TEST_F(SaveSystemTest, WritesAndLoadsTheFileWithTheTwoLogLines) {
    open();
    EXPECT_TRUE(SaveSystem::loaded);
    SaveSystem::SetInt("a", 1);
    SaveSystem::SetString("s", "hello");
    SaveSystem::SaveToDisk();
    EXPECT_TRUE(engine::Log::contains("[SaveGame] --> Save game data: " + profilePath()));
    EXPECT_TRUE(otherFiles().empty()) << "no temporary file is left behind";

    SaveSystem::reset();
    // The reset emptied the memory, so the values below can only come from the file.
    open();
    EXPECT_TRUE(engine::Log::contains("[SaveGame] --> Loading the save file: " + profilePath()));
    EXPECT_EQ(SaveSystem::GetInt("a"), 1);
    EXPECT_EQ(SaveSystem::GetString("s"), "hello");
}

TEST_F(SaveSystemTest, AnEmptyStoreNeverOverwritesAFile) {
    open();
    SaveSystem::SetInt("a", 1);
    SaveSystem::SaveToDisk();
    const auto before = readBytes(profilePath());

    // Emptied behind the setters' back while the store stays open, to stand for progress lost in
    // memory. Saving then must skip the write and keep the older file.
    SaveSystem::data->items.clear();
    // The first save logged its line too; it has to go, or the check below would find it.
    engine::Log::clear();
    SaveSystem::SaveToDisk();
    EXPECT_EQ(readBytes(profilePath()), before);
    EXPECT_FALSE(engine::Log::contains("Save game data"));
}

TEST_F(SaveSystemTest, NoFileMeansAnEmptyStore) {
    open();
    EXPECT_TRUE(SaveSystem::data->items.empty());
    EXPECT_FALSE(std::filesystem::exists(profilePath())) << "opening writes nothing";
    EXPECT_EQ(SaveSystem::GetFloat("musicVolume", 11), 11);
}

TEST_F(SaveSystemTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {},                                     // empty file
        {'h', 'e', 'l', 'l', 'o'},              // not the format
        {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0},   // a header and nothing more
    };
    for (const auto& bytes : damaged) {
        // Closes the store left open by the round before; otherwise open would do nothing and the
        // damaged bytes would never be read.
        SaveSystem::reset();
        engine::Log::clear();
        // With an empty name, otherFiles also lists Profile.dat and its last good copy. Both must
        // go, since a good copy from the round before could be restored and the store would not
        // start empty.
        for (const auto& f : otherFiles("")) std::filesystem::remove(folder() / f);
        writeBytes(profilePath(), bytes);

        open();
        EXPECT_TRUE(SaveSystem::loaded);
        EXPECT_TRUE(SaveSystem::data->items.empty());
        ASSERT_FALSE(std::filesystem::exists(profilePath()));
        const auto kept = otherFiles();
        // One file exactly: the damaged one under its new name, with no temporary beside it.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(kept[0].starts_with("Profile.dat.damaged-")) << kept[0];
        EXPECT_EQ(readBytes((folder() / kept[0]).string()), bytes) << "kept as it was";
        EXPECT_TRUE(engine::Log::contains("cannot be read")) << "the log says why";
        EXPECT_TRUE(engine::Log::contains("offset")) << "and where";

        // The game goes on and its next write makes a good file.
        SaveSystem::SetInt("a", 3);
        SaveSystem::SaveToDisk();
        EXPECT_EQ(SerializatorBinary::LoadBinary(profilePath()).items.size(), 1u);
    }
}

TEST_F(SaveSystemTest, AFileKeptAsideTwiceInOneSecondGetsTwoNames) {
    for (int i = 0; i < 2; ++i) {
        SaveSystem::reset();
        // Written again each time, because opening moved the previous one away. If both were given
        // the same name, the second would replace the first and only one would be left.
        writeBytes(profilePath(), {'x'});
        open();
    }
    EXPECT_EQ(otherFiles().size(), 2u);
}

TEST_F(SaveSystemTest, AFailedWriteIsLoggedNotReportedAsSaved) {
    open();
    SaveSystem::SetInt("a", 1);
    // Made after opening, so the store starts normally and only the final step of the save fails.
    std::filesystem::create_directories(profilePath());  // a folder where the file should go
    SaveSystem::SaveToDisk();
    EXPECT_TRUE(engine::Log::contains("Could not write the save file"));
    EXPECT_FALSE(engine::Log::contains("Save game data"));
    EXPECT_FALSE(std::filesystem::exists(profilePath() + ".tmp"));
}

TEST_F(SaveSystemTest, FloatTextsReadBackExactly) {
    open();
    // Includes the largest float, the smallest normal one and the smallest above zero, where a
    // text with too few digits would read back as a neighbouring value.
    const float values[] = {0.0f, 1.5f, 11.0f, 100.0f, 0.1f, -3.25f, 1e-7f, 3.4028235e38f, 1.17549435e-38f,
                            std::numeric_limits<float>::denorm_min()};
    for (float v : values) {
        SaveSystem::SetFloat("f", v);
        EXPECT_EQ(SaveSystem::GetFloat("f"), v) << SaveSystem::GetString("f");
    }
    SaveSystem::SetFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_EQ(SaveSystem::GetFloat("f"), std::numeric_limits<float>::infinity());
    SaveSystem::SetFloat("f", std::nanf(""));
    // Comparing would fail even for a correct result, as NaN never equals NaN.
    EXPECT_TRUE(std::isnan(SaveSystem::GetFloat("f")));
}

}  // namespace
