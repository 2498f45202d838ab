// libFuzzer target for the save file reader. Any input must either read as a save graph
// that writes and reads back the same, or fail with NrbfError; anything else (a crash, a
// sanitizer report, a hang, a huge allocation) is a finding.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/Utf16.h"
#include "state/DataStateCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const DataState read = DataStateCodec::decode(bytes);
        if (!(DataStateCodec::decode(DataStateCodec::encode(read)) == read)) __builtin_trap();
        // The texts go through the same conversions as the store's getters.
        for (const SaveData& d : read.items) {
            (void)engine::validUtf8(d.Key);
            (void)engine::utf16ToUtf8(engine::utf8ToUtf16(d.Value));
        }
    } catch (const engine::NrbfError&) {
        // Refused, with its offset and reason: what a damaged file should get.
    }
    return 0;
}
