#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/serialization/NrbfGraph.h"

namespace engine {

// Reads one stream of the binary object format into a graph of objects by id.
//
// Save files come from disk and may be damaged or hostile, so the reader trusts nothing:
// every length and count is checked against what is left of the stream before anything is
// allocated for it, nesting is bounded, ids must be unique and every reference must land
// on an object. Anything else throws NrbfError with the offset and the reason.
class NrbfReader {
public:
    static NrbfGraph read(std::span<const std::uint8_t> bytes);

    // Inline objects nested deeper than this are refused (the save graph needs two levels).
    static constexpr int kMaxDepth = 64;

private:
    explicit NrbfReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    NrbfGraph readAll();
    void readHeader();
    void readLibrary();
    std::int32_t readObject(NrbfRecord type, std::size_t start);
    std::int32_t readClass(NrbfRecord type, std::size_t start);
    std::int32_t readClassWithId(std::size_t start);
    std::int32_t readArray(std::size_t start);
    std::int32_t readString(std::size_t start);
    std::shared_ptr<NrbfClassInfo> readClassInfo();
    NrbfMemberType readMemberType(NrbfBinaryType binary);
    std::vector<NrbfValue> readMemberValues(const NrbfClassInfo& info);
    NrbfValue readValueRecord(bool inArray, std::int64_t elementsLeft);
    NrbfValue readPrimitive(NrbfPrimitive type);
    NrbfPrimitive readPrimitiveType();
    NrbfObject& newObject(NrbfObject::Kind kind, std::int32_t id, std::size_t start);
    void checkLibrary(std::int32_t id, std::size_t at);
    void checkReferences();

    std::uint8_t u8();
    std::int32_t i32();
    std::uint64_t littleEndian(std::size_t size);
    std::string lengthPrefixedString(const char* what);
    void need(std::size_t n, const char* what) {
        if (n > left()) failShort(n, what);
    }
    [[noreturn]] void failShort(std::size_t n, const char* what) const;
    std::size_t left() const { return bytes_.size() - pos_; }
    [[noreturn]] void fail(std::size_t at, const std::string& reason) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    NrbfGraph graph_;
    // Class records by the id of their object, for the ClassWithId records that follow.
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassInfo>> classes_;
    // Every MemberReference with where it stood, checked once the whole stream is read.
    std::vector<std::pair<std::int32_t, std::uint32_t>> references_;
};

}  // namespace engine
