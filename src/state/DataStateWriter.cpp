/*
 * Turns a store into the bytes of its save file by walking the same record sequence twice. The
 * template writeFile sends bytes, 32-bit numbers and texts to an output object: first to a Counter
 * that adds up their sizes, then to a Filler that stores them. The Filler checks no bounds, so the
 * two classes must agree on the size of each thing they are given. Ids are fixed by position:
 * root, library, list and array first, then the pairs, then their strings.
 */
#include "state/DataStateWriter.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/serialization/NrbfTypes.h"
#include "state/SaveGraph.h"

using engine::NrbfBinaryType;
using engine::NrbfPrimitive;
using engine::NrbfRecord;
using engine::code;
using namespace SaveGraph;

namespace {

// A text's length prefix: seven bits per byte, low bits first.
std::size_t lengthPrefixSize(std::size_t length) {
    // Starts at one because an empty text still has a prefix byte. A length of 127 gives 1; 128
    // leaves 1 after the shift and gives 2.
    std::size_t n = 1;
    while (length >>= 7) ++n;
    return n;
}

// The first pass only counts the bytes...
class Counter {
public:
    void byte(std::uint8_t) { ++size; }
    void int32(std::int32_t) { size += 4; }
    // Must match what Filler::text stores byte for byte, or the second pass runs past the buffer
    // or leaves a tail of zeros.
    void text(std::string_view t) { size += lengthPrefixSize(t.size()) + t.size(); }
    std::size_t size = 0;
};

// ...and the second writes them into the buffer made for them.
class Filler {
public:
    explicit Filler(std::uint8_t* at) : at_(at) {}
    void byte(std::uint8_t v) { *at_++ = v; }
    void int32(std::int32_t v) {
        // Going through unsigned gives -1 the bytes FF FF FF FF, and the shifts put the low byte
        // first whatever the machine's own byte order.
        const auto u = static_cast<std::uint32_t>(v);
        at_[0] = static_cast<std::uint8_t>(u);
        at_[1] = static_cast<std::uint8_t>(u >> 8);
        at_[2] = static_cast<std::uint8_t>(u >> 16);
        at_[3] = static_cast<std::uint8_t>(u >> 24);
        at_ += 4;
    }
    void text(std::string_view t) {
        std::size_t length = t.size();
        // The high bit says that another length byte follows. For 300 the low seven bits are 44,
        // stored as AC with the high bit, and the remaining 2 is stored as 02. The loop tests at
        // its end so that length 0 still writes one byte.
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            if (length) b |= 0x80;
            *at_++ = b;
        } while (length);
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!t.empty()) std::memcpy(at_, t.data(), t.size());
        at_ += t.size();
    }
    const std::uint8_t* at() const { return at_; }

private:
    std::uint8_t* at_;
};

// The whole file, record by record, into either pass.
template <class Out>
void writeFile(Out& out, const DataState& data, std::string_view library, std::string_view listName) {
    const auto size = static_cast<std::int32_t>(data.items.size());
    // Never below the number of items, so the count of nulls further down cannot be negative.
    const std::int32_t capacity = std::max(data.capacity, size);

    out.byte(code(NrbfRecord::SerializationHeader));
    out.int32(kRootId);
    out.int32(-1);  // header id
    out.int32(1);   // major version
    out.int32(0);   // minor version

    out.byte(code(NrbfRecord::BinaryLibrary));
    out.int32(kLibraryId);
    out.text(library);

    out.byte(code(NrbfRecord::ClassWithMembersAndTypes));
    out.int32(kRootId);
    out.text(kRootClass);
    out.int32(1);
    out.text(kItemsMember);
    out.byte(code(NrbfBinaryType::SystemClass));
    out.text(listName);
    out.int32(kLibraryId);
    // Points ahead to the list, whose record comes next under the same id.
    out.byte(code(NrbfRecord::MemberReference));
    out.int32(kListId);

    out.byte(code(NrbfRecord::SystemClassWithMembersAndTypes));
    out.int32(kListId);
    out.text(listName);
    out.int32(3);
    out.text(kArrayMember);
    out.text(kSizeMember);
    out.text(kVersionMember);
    out.byte(code(NrbfBinaryType::Class));
    out.byte(code(NrbfBinaryType::Primitive));
    out.byte(code(NrbfBinaryType::Primitive));
    out.text("SaveData[]");
    out.int32(kLibraryId);
    out.byte(code(NrbfPrimitive::Int32));
    out.byte(code(NrbfPrimitive::Int32));
    // The three values stand in the order in which their names were written above: array, size,
    // version. A reader matches them by position alone.
    out.byte(code(NrbfRecord::MemberReference));
    out.int32(kArrayId);
    out.int32(size);
    out.int32(data.version);

    out.byte(code(NrbfRecord::BinaryArray));
    out.int32(kArrayId);
    out.byte(0);    // single-dimension
    out.int32(1);   // rank
    out.int32(capacity);
    out.byte(code(NrbfBinaryType::Class));
    out.text(kPairClass);
    out.int32(kLibraryId);
    for (std::int32_t i = 0; i < size; ++i) {
        // Each used slot points ahead to a pair written after the array: slot 0 to id 5, slot 1 to
        // id 6.
        out.byte(code(NrbfRecord::MemberReference));
        out.int32(kFirstPairId + i);
    }
    // The unused capacity, in the shortest null records (one run at most: it is under 2^31).
    const std::int32_t nulls = capacity - size;
    // With 3 items and a capacity of 8 there are 5 nulls, written as two bytes: the record code
    // and the count. The one-byte count stops at 255, and a full array writes nothing here.
    if (nulls == 1) {
        out.byte(code(NrbfRecord::ObjectNull));
    } else if (nulls > 1 && nulls < 256) {
        out.byte(code(NrbfRecord::ObjectNullMultiple256));
        out.byte(static_cast<std::uint8_t>(nulls));
    } else if (nulls >= 256) {
        out.byte(code(NrbfRecord::ObjectNullMultiple));
        out.int32(nulls);
    }

    // Strings get their ids after all the pairs, as they are met while writing each pair.
    std::int32_t stringId = kFirstPairId + size;
    for (std::int32_t i = 0; i < size; ++i) {
        // The first pair spells out the class and its member names; the later ones name the first
        // pair's id and borrow that layout, so it has to come before them.
        if (i == 0) {
            out.byte(code(NrbfRecord::ClassWithMembersAndTypes));
            out.int32(kFirstPairId);
            out.text(kPairClass);
            out.int32(2);
            out.text(kKeyMember);
            out.text(kValueMember);
            out.byte(code(NrbfBinaryType::String));
            out.byte(code(NrbfBinaryType::String));
            out.int32(kLibraryId);
        } else {
            out.byte(code(NrbfRecord::ClassWithId));
            out.int32(kFirstPairId + i);
            out.int32(kFirstPairId);
        }
        const SaveData& pair = data.items[static_cast<std::size_t>(i)];
        out.byte(code(NrbfRecord::BinaryObjectString));
        // With 3 items the pairs take ids 5 to 7, so the first key is 8, its value 9 and the next
        // key 10. Equal texts are not shared: each gets its own record and id.
        out.int32(stringId++);
        out.text(pair.Key);
        out.byte(code(NrbfRecord::BinaryObjectString));
        out.int32(stringId++);
        out.text(pair.Value);
    }
    out.byte(code(NrbfRecord::MessageEnd));
}

}  // namespace

std::vector<std::uint8_t> DataStateWriter::write(const DataState& data, std::string_view libraryFullName) {
    const std::string listName = listClassName(libraryFullName);
    Counter counter;
    writeFile(counter, data, libraryFullName, listName);
    // Both passes walk the same records, so the filler ends exactly at the buffer's end.
    std::vector<std::uint8_t> bytes(counter.size);
    Filler filler(bytes.data());
    writeFile(filler, data, libraryFullName, listName);
    return bytes;
}
