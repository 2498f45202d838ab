/*
 * Spells records straight into a growing buffer, in the layout that NrbfReader reads back. Nothing
 * is checked or patched later, so the order of calls is the order of the stream: the header first,
 * libraries before the classes that name them, values right after their class or array record, and
 * messageEnd() last.
 */
#include "platform/serialization/NrbfWriter.h"

#include <algorithm>

namespace engine {

void NrbfWriter::header(std::int32_t rootId) {
    record(NrbfRecord::SerializationHeader);
    int32(rootId);
    int32(-1);  // header id
    int32(1);   // major version
    int32(0);   // minor version
}

void NrbfWriter::library(std::int32_t id, std::string_view name) {
    record(NrbfRecord::BinaryLibrary);
    int32(id);
    lengthPrefixed(name);
}

// Expects as many types as names, since only the names are counted. The caller must write the
// member values next, in the same order.
void NrbfWriter::classWithMembersAndTypes(std::int32_t id, const NrbfClassInfo& info) {
    record(info.system ? NrbfRecord::SystemClassWithMembersAndTypes : NrbfRecord::ClassWithMembersAndTypes);
    int32(id);
    lengthPrefixed(info.name);
    int32(static_cast<std::int32_t>(info.memberNames.size()));
    for (const auto& name : info.memberNames) lengthPrefixed(name);
    for (const auto& type : info.memberTypes) u8(static_cast<std::uint8_t>(type.binary));
    for (const auto& type : info.memberTypes) memberTypeInfo(type);
    if (!info.system) int32(info.libraryId);
}

void NrbfWriter::classWithId(std::int32_t id, std::int32_t metadataId) {
    record(NrbfRecord::ClassWithId);
    int32(id);
    int32(metadataId);
}

void NrbfWriter::string(std::int32_t id, std::string_view utf8) {
    record(NrbfRecord::BinaryObjectString);
    int32(id);
    lengthPrefixed(utf8);
}

// Writes only the heading. Elements adding up to the length must follow, where nulls(n) counts as
// n.
void NrbfWriter::singleArray(std::int32_t id, std::int32_t length, const NrbfMemberType& elementType) {
    record(NrbfRecord::BinaryArray);
    int32(id);
    u8(0);     // single-dimension
    int32(1);  // rank
    int32(length);
    u8(static_cast<std::uint8_t>(elementType.binary));
    memberTypeInfo(elementType);
}

void NrbfWriter::reference(std::int32_t id) {
    record(NrbfRecord::MemberReference);
    int32(id);
}

// A count of 0 or less writes nothing. 255 nulls take two bytes and 256 take five; only counts
// above INT32_MAX go round the loop again.
void NrbfWriter::nulls(std::int64_t count) {
    while (count > 0) {
        if (count == 1) {
            record(NrbfRecord::ObjectNull);
            return;
        }
        if (count < 256) {
            record(NrbfRecord::ObjectNullMultiple256);
            u8(static_cast<std::uint8_t>(count));
            return;
        }
        const auto run = static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX));
        record(NrbfRecord::ObjectNullMultiple);
        int32(run);
        count -= run;
    }
}

void NrbfWriter::int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void NrbfWriter::messageEnd() { record(NrbfRecord::MessageEnd); }

// The loop tests at the end so that an empty text still gets its zero length byte. A length of 300
// is written as AC 02.
void NrbfWriter::lengthPrefixed(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        out_.push_back(b);
    } while (length);
    out_.insert(out_.end(), text.begin(), text.end());
}

// Must match NrbfReader::readMemberType(), or what follows is misread.
void NrbfWriter::memberTypeInfo(const NrbfMemberType& type) {
    switch (type.binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: u8(static_cast<std::uint8_t>(type.primitive)); break;
        case NrbfBinaryType::SystemClass: lengthPrefixed(type.className); break;
        case NrbfBinaryType::Class:
            lengthPrefixed(type.className);
            int32(type.libraryId);
            break;
        default: break;
    }
}

}  // namespace engine
