// The save file's layout: the list's capacity and nulls, round trips, and the samples
// BinaryFormatter wrote.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/serialization/NrbfReader.h"
#include "serialization/SampleFiles.h"
#include "state/DataStateCodec.h"
#include "state/SaveSystem.h"

namespace {

// Fills the store through AddItem, so capacity and version come out as real insertions leave them.
// Only the value goes through Crypt; the key stays readable.
DataState storeOf(int pairs) {
    DataState d;
    for (int i = 0; i < pairs; ++i) d.AddItem(SaveData("key" + std::to_string(i), SaveSystem::Crypt(std::to_string(i))));
    return d;
}

bool contains(const std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> run) {
    return std::search(bytes.begin(), bytes.end(), run.begin(), run.end()) != bytes.end();
}

// The element array of the file's graph.
const engine::NrbfObject& elementArray(const engine::NrbfGraph& g) {
    // Returns the first array found. The reference points into the graph passed in, so that graph
    // has to outlive it; a temporary would leave it dangling.
    for (const auto& o : g.objects)
        if (o.kind == engine::NrbfObject::Kind::Array) return o;
    throw std::logic_error("no array");
}

// Capacity starts at 4 with the first pair and doubles when full: five pairs take 8 slots, so 3
// nulls fill the rest of the array.
TEST(DataStateCodec, CapacityAndNullRunsFollowTheList) {
    struct Case {
        int pairs;
        std::int32_t capacity;
        std::int32_t nulls;
        std::vector<std::uint8_t> nullRecord;   // how the unused capacity is spelled
    };
    // The run's length picks the record: 0x0A is a single null, 0x0D carries a one-byte count, and
    // 0x0E a four-byte little-endian count for runs over 255. 511 is 0x1FF, hence FF 01 00 00.
    const Case cases[] = {
        {0, 0, 0, {}},
        {1, 4, 3, {0x0D, 3}},
        {4, 4, 0, {}},
        {5, 8, 3, {0x0D, 3}},
        {7, 8, 1, {0x0A}},
        {32, 32, 0, {}},
        {33, 64, 31, {0x0D, 31}},
        {513, 1024, 511, {0x0E, 0xFF, 0x01, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        const DataState d = storeOf(c.pairs);
        EXPECT_EQ(d.capacity, c.capacity) << c.pairs;
        // Each AddItem raises the version by one, so a store built only by insertions has as many
        // changes as pairs.
        EXPECT_EQ(d.version, c.pairs) << c.pairs;
        const auto bytes = DataStateCodec::encode(d);
        const engine::NrbfGraph g = engine::NrbfReader::read(bytes);
        const auto& array = elementArray(g);
        EXPECT_EQ(array.length, c.capacity);
        std::int32_t nulls = 0;
        // A run of nulls is read as one value with a count, so the counts are summed rather than
        // the values.
        for (const auto& v : array.values)
            if (v.isNull()) nulls += v.nullCount();
        EXPECT_EQ(nulls, c.nulls) << c.pairs;
        // An empty nullRecord would be found in any file, so this case looks at the parsed array
        // instead.
        if (c.nulls == 0) {
            EXPECT_TRUE(std::none_of(array.values.begin(), array.values.end(), [](auto& v) { return v.isNull(); }));
        } else if (c.nulls == 1) {
            // ObjectNull follows the last pair reference directly.
            const std::int32_t lastPair = 4 + c.pairs;
            // Pair ids start at 5, so seven pairs end at id 11. A lone 0x0A byte can turn up
            // elsewhere; searching for it together with the reference before it pins down its
            // place.
            EXPECT_TRUE(contains(bytes, {0x09, static_cast<std::uint8_t>(lastPair), 0, 0, 0, 0x0A})) << c.pairs;
        } else {
            EXPECT_TRUE(std::search(bytes.begin(), bytes.end(), c.nullRecord.begin(), c.nullRecord.end()) != bytes.end())
                << c.pairs;
        }
        EXPECT_EQ(DataStateCodec::decode(bytes), d) << c.pairs;
    }
}

TEST(DataStateCodec, AFileReadAndWrittenBackKeepsItsRecords) {
    for (const std::string& name : sampleNames()) {
        if (name == "mono-replaced-and-shared.dat") continue;  // we write the shared string twice
        const auto bytes = sampleBytes(name);
        // Comparing bytes rather than states also covers the order of records, the ids and the
        // spelling of null runs.
        EXPECT_EQ(DataStateCodec::encode(DataStateCodec::decode(bytes)), bytes) << name;
    }
}

TEST(DataStateCodec, SizeCapacityAndVersionAreKeptAsRead) {
    DataState d = storeOf(3);
    // Neither number could come from three insertions, which would give 4 and 3, so the codec has
    // to carry both instead of working them out from the pairs.
    d.capacity = 100;
    d.version = 41;
    const DataState back = DataStateCodec::decode(DataStateCodec::encode(d));
    EXPECT_EQ(back.capacity, 100);
    EXPECT_EQ(back.version, 41);
    EXPECT_EQ(back.items, d.items);

    // Growing from there behaves as the list does.
    DataState grown = back;
    grown.AddItem(SaveData("x", "y"));
    // The fourth pair fits into the 100 slots, so only the version moves, from 41 to 42.
    EXPECT_EQ(grown.capacity, 100);
    EXPECT_EQ(grown.version, 42);
}

TEST(DataStateCodec, TheChangeCounterWrapsLikeTheLists) {
    DataState d;
    // One more change goes from the largest to the smallest 32-bit value; a plain signed increment
    // would be undefined behaviour here.
    d.version = INT32_MAX;
    d.AddItem(SaveData("a", "b"));
    EXPECT_EQ(d.version, INT32_MIN);
}

TEST(DataStateCodec, KeysAreStoredReadableWithTheirBlanks) {
    DataState d;
    d.AddItem(SaveData("killPointGameManager ", SaveSystem::Crypt("10")));
    const auto bytes = DataStateCodec::encode(d);
    const std::string key = "killPointGameManager ";
    // Strings carry a length prefix of 7 bits per byte. The key has 21 characters with its
    // trailing blank, so the prefix is the single byte 0x15; a key of 128 bytes or more would need
    // a longer one.
    std::vector<std::uint8_t> spelled{static_cast<std::uint8_t>(key.size())};
    spelled.insert(spelled.end(), key.begin(), key.end());
    EXPECT_TRUE(std::search(bytes.begin(), bytes.end(), spelled.begin(), spelled.end()) != bytes.end());
    EXPECT_EQ(DataStateCodec::decode(bytes).items[0].Key, key);
}

TEST(DataStateCodec, ReadsTheSamplesBinaryFormatterWrote) {
    const DataState one = DataStateCodec::decode(sampleBytes("mono-one-pair.dat"));
    ASSERT_EQ(one.items.size(), 1u);
    EXPECT_EQ(one.items[0].Key, "killPointGameManager ");
    // Crypt undoes itself: applied to the stored value, it gives the readable text back.
    EXPECT_EQ(SaveSystem::Crypt(one.items[0].Value), "1500");

    const DataState shared = DataStateCodec::decode(sampleBytes("mono-replaced-and-shared.dat"));
    ASSERT_EQ(shared.items.size(), 3u);
    EXPECT_EQ(shared.version, 3);
    EXPECT_EQ(SaveSystem::Crypt(shared.items[1].Value), "20");
    EXPECT_EQ(shared.items[2].Value, shared.items[0].Value) << "one string object, referenced twice";

    const DataState unicode = DataStateCodec::decode(sampleBytes("mono-unicode.dat"));
    ASSERT_EQ(unicode.items.size(), 3u);
    EXPECT_EQ(unicode.items[0].Key, "gr\u00f6\u00dfe");
    // Both characters lie outside the 16-bit range and take four bytes each in UTF-8, so they show
    // whether decoding and Crypt keep such text whole.
    EXPECT_EQ(SaveSystem::Crypt(unicode.items[1].Value), "\U0001F600\U0001D11E");

    const DataState empty = DataStateCodec::decode(sampleBytes("mono-empty.dat"));
    EXPECT_TRUE(empty.items.empty());
    EXPECT_EQ(empty.capacity, 0);
}

TEST(DataStateCodec, TheLibraryNameIsASettingAndAnyNameReads) {
    const DataState d = storeOf(2);
    const auto bytes = DataStateCodec::encode(d, "Some.Other_Library");
    // The caller passes the short name, and encode adds the version, culture and key token. The
    // decoded state equals the original, so the library name leaves no trace in it.
    const std::string full = "Some.Other_Library, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    EXPECT_TRUE(std::search(bytes.begin(), bytes.end(), full.begin(), full.end()) != bytes.end());
    EXPECT_EQ(DataStateCodec::decode(bytes), d);
}

}  // namespace
