// Our save files against an independent implementation of the format: Mono's
// BinaryFormatter with the same classes. Its files load in our store pair for pair, and
// ours load in it into the same pairs, with the list's size, capacity and version.
#include <gtest/gtest.h>

#include <functional>

#include "interop/SavePeerProcess.h"
#include "serialization/SampleFiles.h"
#include "state/DataStateCodec.h"
#include "state/SaveFixture.h"
#include "state/SerializatorBinary.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Case {
    std::string name;
    Pairs sets;                              // in order; a key set again replaces its value
    std::vector<std::pair<int, int>> shares;  // pair `second` takes pair `first`'s value object
};

Pairs numbered(int n) {
    Pairs p;
    for (int i = 0; i < n; ++i) p.emplace_back("key" + std::to_string(i), std::to_string(i * 37));
    return p;
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

std::vector<Case> cases() {
    return {
        {"one pair", {{"killPointGameManager ", "1500"}}, {}},
        {"32 pairs", numbered(32), {}},
        {"33 pairs", numbered(33), {}},
        {"513 pairs", numbered(513), {}},
        {"values replaced in place", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"b", "20"}, {"a", "10"}, {"b", "200"}}, {}},
        {"one string referenced twice", {{"a", "same"}, {"b", "other"}, {"c", "x"}}, {{0, 2}}},
        {"non-ASCII text",
         {{"gr\u00f6\u00dfe", "\u00e4\u00f6\u00fc \u20ac"},
          {"\u65e5\u672c\u8a9e", "\U0001F600 \U0001D11E \U00010348"},
          {"mixed \u00e9 key", "caf\u00e9\u0301"}},
         {}},
        {"long values",
         {{"200 bytes", std::string(200, 'v')},
          {"20000 bytes", std::string(20000, 'w')},
          {"18000 bytes of euros", repeated("\u20ac", 6000)},
          {"astral run", repeated("\U0001F680", 5000)}},
         {}},
        {"an empty list", {}, {}},
    };
}

// The store the game builds from the same calls, as the list would hold it.
DataState expectedStore(const Case& c) {
    DataState d;
    for (const auto& [k, v] : c.sets) {
        if (SaveData* existing = d.find(k))
            existing->Value = SaveSystem::Crypt(v);
        else
            d.AddItem(SaveData(k, SaveSystem::Crypt(v)));
    }
    for (const auto& [from, to] : c.shares) d.items[static_cast<std::size_t>(to)].Value = d.items[static_cast<std::size_t>(from)].Value;
    return d;
}

std::string peerScript(const Case& c) {
    std::string s = "scramble " + std::to_string(SaveSystem::kDefaultScramble) + "\n";
    for (const auto& [k, v] : c.sets) s += "set " + SavePeerProcess::hex(k) + " " + SavePeerProcess::hex(v) + "\n";
    for (const auto& [from, to] : c.shares) s += "share " + std::to_string(from) + " " + std::to_string(to) + "\n";
    return s;
}

class BinaryFormatterInterop : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        const std::string why = SavePeerProcess::missing();
        ASSERT_TRUE(why.empty()) << why;
    }
};

TEST_F(BinaryFormatterInterop, ItsFilesLoadInOurStorePairForPair) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        SaveSystem::reset();
        std::filesystem::remove(profilePath());
        SavePeerProcess::write(profilePath(), peerScript(c));
        const DataState expected = expectedStore(c);

        SaveSystem::Initialize("Profile.dat");
        ASSERT_FALSE(engine::Log::contains("cannot be read")) << "the file was refused";
        const DataState& got = *SaveSystem::data;
        EXPECT_EQ(got.items.size(), expected.items.size());
        EXPECT_EQ(got.capacity, expected.capacity);
        EXPECT_EQ(got.version, expected.version);
        ASSERT_EQ(got.items, expected.items);
        // The C# side scrambled each value as the game does; our getters give back its text.
        for (const SaveData& d : expected.items) EXPECT_EQ(SaveSystem::GetString(d.Key), SaveSystem::Crypt(d.Value));

        // Written back unchanged, the file is what BinaryFormatter wrote (our writer uses the
        // same ids and records), except that a shared string is written twice.
        const auto original = readBytes(profilePath());
        const auto rewritten = DataStateCodec::encode(got);
        if (c.shares.empty()) {
            EXPECT_EQ(rewritten, original);
        }
        // And BinaryFormatter reads our rewrite as the same list.
        SerializatorBinary::SaveBinary(got, profilePath());
        const auto back = SavePeerProcess::dump(profilePath(), SaveSystem::kDefaultScramble);
        EXPECT_EQ(back.size, static_cast<int>(expected.items.size()));
        EXPECT_EQ(back.capacity, expected.capacity);
        EXPECT_EQ(back.version, expected.version);
    }
}

TEST_F(BinaryFormatterInterop, OurFilesLoadInBinaryFormatterIntoTheSamePairs) {
    for (const Case& c : cases()) {
        if (!c.shares.empty()) continue;  // our store has no way to share a value object
        SCOPED_TRACE(c.name);
        SaveSystem::reset();
        std::filesystem::remove(profilePath());
        SaveSystem::Initialize("Profile.dat");
        for (const auto& [k, v] : c.sets) SaveSystem::SetString(k, v);
        if (c.sets.empty())
            SerializatorBinary::SaveBinary(*SaveSystem::data, profilePath());  // the store itself never writes an empty list
        else
            SaveSystem::SaveToDisk();

        const DataState expected = expectedStore(c);
        const auto list = SavePeerProcess::dump(profilePath(), SaveSystem::kDefaultScramble);
        EXPECT_EQ(list.size, static_cast<int>(expected.items.size()));
        EXPECT_EQ(list.capacity, expected.capacity);
        EXPECT_EQ(list.version, expected.version);
        ASSERT_EQ(list.pairs.size(), expected.items.size());
        for (std::size_t i = 0; i < list.pairs.size(); ++i) {
            EXPECT_EQ(list.pairs[i].first, expected.items[i].Key) << i;
            EXPECT_EQ(list.pairs[i].second, SaveSystem::Crypt(expected.items[i].Value)) << i;
        }
    }
}

TEST_F(BinaryFormatterInterop, ItBindsOurClassesWhateverLibraryTheFileNames) {
    DataState d;
    d.AddItem(SaveData("k", SaveSystem::Crypt("v")));
    SerializatorBinary::SaveBinary(d, profilePath(), "Another.Game.Library");
    const auto list = SavePeerProcess::dump(profilePath(), SaveSystem::kDefaultScramble);
    ASSERT_EQ(list.pairs.size(), 1u);
    EXPECT_EQ(list.pairs[0], (std::pair<std::string, std::string>{"k", "v"}));
}

TEST_F(BinaryFormatterInterop, TheCommittedSamplesAreWhatItReads) {
    for (const std::string& name : sampleNames()) {
        SCOPED_TRACE(name);
        const DataState ours = DataStateCodec::decode(sampleBytes(name));
        const auto theirs = SavePeerProcess::dump((sampleFolder() / name).string(), SaveSystem::kDefaultScramble);
        EXPECT_EQ(theirs.capacity, ours.capacity);
        EXPECT_EQ(theirs.version, ours.version);
        ASSERT_EQ(theirs.pairs.size(), ours.items.size());
        for (std::size_t i = 0; i < ours.items.size(); ++i) {
            EXPECT_EQ(theirs.pairs[i].first, ours.items[i].Key);
            EXPECT_EQ(theirs.pairs[i].second, SaveSystem::Crypt(ours.items[i].Value));
        }
    }
}

}  // namespace
