#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfGraph.h"

namespace engine {

// Appends records of the binary object format to a byte buffer. The caller decides the
// graph's shape and ids; this class only knows how each record is spelled.
class NrbfWriter {
public:
    void reserve(std::size_t bytes) { out_.reserve(bytes); }

    void header(std::int32_t rootId);
    void library(std::int32_t id, std::string_view name);
    // A class record with its member list and types; for a system class the library is not written.
    void classWithMembersAndTypes(std::int32_t id, const NrbfClassInfo& info);
    void classWithId(std::int32_t id, std::int32_t metadataId);
    void string(std::int32_t id, std::string_view utf8);
    void singleArray(std::int32_t id, std::int32_t length, const NrbfMemberType& elementType);
    void reference(std::int32_t id);
    // A run of nulls among array elements, in the shortest records.
    void nulls(std::int64_t count);
    void int32(std::int32_t v);
    void messageEnd();

    const std::vector<std::uint8_t>& bytes() const { return out_; }
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    void record(NrbfRecord type) { out_.push_back(static_cast<std::uint8_t>(type)); }
    void u8(std::uint8_t v) { out_.push_back(v); }
    void lengthPrefixed(std::string_view text);
    void memberTypeInfo(const NrbfMemberType& type);

    std::vector<std::uint8_t> out_;
};

}  // namespace engine
