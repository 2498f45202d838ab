// libFuzzer target for the save file reader. Any input must either read as a save graph
// that writes and reads back the same, or fail with NrbfError; anything else (a crash, a
// sanitizer report, a hang, a huge allocation) is a finding. The straight reader and the
// object-graph reader must agree: whatever the first takes, the second reads the same, and
// every file our writer makes takes the straight way.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/Utf16.h"
#include "state/DataStateCodec.h"
#include "state/DataStateReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<DataState> straight = DataStateReader::read(bytes);
    try {
        const DataState read = DataStateCodec::decodeGraph(bytes);
        if (straight && !(*straight == read)) __builtin_trap();
        const std::optional<DataState> again = DataStateReader::read(DataStateCodec::encode(read));
        if (!again || !(*again == read)) __builtin_trap();
        if (!(DataStateCodec::decode(bytes) == read)) __builtin_trap();
        // The texts go through the same conversions as the store's getters.
        for (const SaveData& d : read.items) {
            (void)engine::validUtf8(d.Key);
            (void)engine::utf16ToUtf8(engine::utf8ToUtf16(d.Value));
        }
    } catch (const engine::NrbfError&) {
        // Refused by the graph reader: the straight one must not have taken it either.
        if (straight) __builtin_trap();
    }
    return 0;
}
