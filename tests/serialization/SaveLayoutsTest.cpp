// The one save reader against the layouts of this graph: every file the game writes and every
// spelling BinaryFormatter may give it reads, and any damaged file either reads as something
// that writes and reads back the same or is refused with a reason, never anything else.
#include <gtest/gtest.h>

#include <optional>

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfWriter.h"
#include "serialization/SampleFiles.h"
#include "state/DataStateCodec.h"
#include "state/SaveSystem.h"

namespace {

DataState storeOf(int pairs) {
    DataState d;
    for (int i = 0; i < pairs; ++i) d.AddItem(SaveData("key" + std::to_string(i), SaveSystem::Crypt(std::to_string(i))));
    return d;
}

// What the reader makes of the bytes, or nothing when it refuses them.
std::optional<DataState> read(const std::vector<std::uint8_t>& bytes) {
    try {
        return DataStateCodec::decode(bytes);
    } catch (const engine::NrbfError&) {
        return std::nullopt;
    }
}

TEST(SaveLayouts, EveryFileTheGameWritesReadsBack) {
    DataState odd = storeOf(3);
    odd.capacity = 1000;   // null runs of every record kind
    odd.version = -7;
    DataState texts;
    texts.AddItem(SaveData("killPointGameManager ", SaveSystem::Crypt("1500")));
    texts.AddItem(SaveData("gr\u00f6\u00dfe", SaveSystem::Crypt("\U0001F600")));
    texts.AddItem(SaveData("", ""));
    texts.AddItem(SaveData("long", std::string(20000, 'w')));   // a three-byte length
    const DataState stores[] = {storeOf(0), storeOf(1), storeOf(4), storeOf(5), storeOf(32), storeOf(33), storeOf(513),
                                odd, texts};
    for (const DataState& d : stores) {
        for (const char* library : {"featherstorm", "Another.Game.Library"}) {
            EXPECT_EQ(DataStateCodec::decode(DataStateCodec::encode(d, library)), d)
                << d.items.size() << " pairs, " << library;
        }
    }
}

TEST(SaveLayouts, ASpellingWithAnExtraLibraryRecordReads) {
    // A valid file with a library record before the list, as another writer may put it.
    engine::NrbfWriter w;
    const auto usual = DataStateCodec::encode(storeOf(2));
    const std::string library = DataStateCodec::libraryFullName("featherstorm");
    const std::size_t listStart = 17 + 6 + library.size() + 1 + 4 + 10 + 4 + 6 + 1 + 1 +
                                  DataStateCodec::listClassName(library).size() + 4 + 5;
    std::vector<std::uint8_t> bytes(usual.begin(), usual.begin() + static_cast<std::ptrdiff_t>(listStart));
    w.library(9, "Extra, Version=1.0.0.0");
    bytes.insert(bytes.end(), w.bytes().begin(), w.bytes().end());
    bytes.insert(bytes.end(), usual.begin() + static_cast<std::ptrdiff_t>(listStart), usual.end());
    EXPECT_EQ(DataStateCodec::decode(bytes), storeOf(2));
}

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Every truncation, byte flips everywhere and extreme numbers in every 32-bit place.
std::vector<std::vector<std::uint8_t>> damaged(const std::vector<std::uint8_t>& original) {
    std::vector<std::vector<std::uint8_t>> out;
    for (std::size_t length = 0; length < original.size(); ++length)
        out.emplace_back(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(length));
    for (std::size_t at = 0; at < original.size(); ++at)
        for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
            out.push_back(original);
            out.back()[at] ^= mask;
        }
    const auto n = static_cast<std::uint32_t>(original.size());
    for (std::size_t at = 0; at + 4 <= original.size(); ++at)
        for (std::uint32_t v : {0u, 1u, 0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, n}) {
            out.push_back(original);
            put32(out.back(), at, v);
        }
    return out;
}

TEST(SaveLayouts, ADamagedFileReadsAsSomethingThatWritesBackTheSameOrIsRefused) {
    // The small samples: every record kind BinaryFormatter writes for this graph, shared strings
    // included (the bigger samples only repeat the same records).
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> originals;
    for (const char* name : {"mono-empty.dat", "mono-one-pair.dat", "mono-replaced-and-shared.dat", "mono-unicode.dat"})
        originals.emplace_back(name, sampleBytes(name));
    DataState capacity = storeOf(2);
    capacity.capacity = 300;
    originals.emplace_back("2 pairs in 300", DataStateCodec::encode(capacity));

    for (const auto& [name, original] : originals) {
        int taken = 0;
        for (const auto& bytes : damaged(original)) {
            const std::optional<DataState> got = read(bytes);
            if (!got) continue;
            ++taken;
            ASSERT_EQ(DataStateCodec::decode(DataStateCodec::encode(*got)), *got) << name;
        }
        // Flips inside the texts and the version keep a file valid: the check is not empty.
        EXPECT_GT(taken, 0) << name;
    }
}

}  // namespace
