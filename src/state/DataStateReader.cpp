#include "state/DataStateReader.h"

#include <limits>
#include <string>

#include "platform/serialization/NrbfTypes.h"
#include "state/SaveGraph.h"

using engine::NrbfBinaryType;
using engine::NrbfPrimitive;
using engine::NrbfRecord;
using engine::code;
using namespace SaveGraph;

namespace {

// The fewest bytes a pair takes: its reference in the array (5), a ClassWithId record (9)
// and two empty strings (6 each). Nothing is reserved for more pairs than the file can hold.
constexpr std::size_t kLeastPairBytes = 26;

// Past this many pairs the writer's ids would not fit in 32 bits.
constexpr std::int64_t kMostPairs = (std::numeric_limits<std::int32_t>::max() - kFirstPairId) / 3;

}  // namespace

std::optional<DataState> DataStateReader::read(std::span<const std::uint8_t> bytes) {
    DataStateReader reader(bytes);
    DataState data;
    std::int32_t size = 0;
    if (!(reader.header() && reader.library() && reader.root() && reader.list(size, data.version) &&
          reader.elements(size, data.capacity) && reader.pairs(size, data) && reader.messageEnd()))
        return std::nullopt;
    return data;
}

bool DataStateReader::header() {
    std::int32_t headerId = 0;  // only remoting gives it a meaning
    return expectByte(code(NrbfRecord::SerializationHeader)) && expectInt32(kRootId) && int32(headerId) &&
           expectInt32(1) && expectInt32(0);
}

bool DataStateReader::library() {
    std::string_view name;
    return expectByte(code(NrbfRecord::BinaryLibrary)) && expectInt32(kLibraryId) && text(name);
}

bool DataStateReader::root() {
    std::string_view listType;
    return expectByte(code(NrbfRecord::ClassWithMembersAndTypes)) && expectInt32(kRootId) && expectText(kRootClass) &&
           expectInt32(1) && expectText(kItemsMember) && expectByte(code(NrbfBinaryType::SystemClass)) &&
           text(listType) && expectInt32(kLibraryId) && expectByte(code(NrbfRecord::MemberReference)) &&
           expectInt32(kListId);
}

bool DataStateReader::list(std::int32_t& size, std::int32_t& version) {
    std::string_view name;
    std::string_view arrayType;
    return expectByte(code(NrbfRecord::SystemClassWithMembersAndTypes)) && expectInt32(kListId) && text(name) &&
           isListOfSaveData(name) && expectInt32(3) && expectText(kArrayMember) && expectText(kSizeMember) &&
           expectText(kVersionMember) && expectByte(code(NrbfBinaryType::Class)) &&
           expectByte(code(NrbfBinaryType::Primitive)) && expectByte(code(NrbfBinaryType::Primitive)) &&
           text(arrayType) && expectInt32(kLibraryId) && expectByte(code(NrbfPrimitive::Int32)) &&
           expectByte(code(NrbfPrimitive::Int32)) && expectByte(code(NrbfRecord::MemberReference)) &&
           expectInt32(kArrayId) && int32(size) && int32(version);
}

// The element array: a reference to each pair, then the unused capacity as null runs.
bool DataStateReader::elements(std::int32_t size, std::int32_t& length) {
    const bool arrayHeader = expectByte(code(NrbfRecord::BinaryArray)) && expectInt32(kArrayId) && expectByte(0) &&
                             expectInt32(1) && int32(length) && expectByte(code(NrbfBinaryType::Class)) &&
                             expectText(kPairClass) && expectInt32(kLibraryId);
    if (!arrayHeader || size < 0 || size > length || size > kMostPairs) return false;
    if (static_cast<std::size_t>(size) > left() / kLeastPairBytes) return false;
    for (std::int32_t i = 0; i < size; ++i)
        if (!(expectByte(code(NrbfRecord::MemberReference)) && expectInt32(kFirstPairId + i))) return false;
    return nullRuns(std::int64_t{length} - size);
}

bool DataStateReader::nullRuns(std::int64_t count) {
    while (count > 0) {
        std::uint8_t type = 0;
        if (!byte(type)) return false;
        std::int64_t run = 0;
        if (type == code(NrbfRecord::ObjectNull)) {
            run = 1;
        } else if (type == code(NrbfRecord::ObjectNullMultiple256)) {
            std::uint8_t n = 0;
            if (!byte(n)) return false;
            run = n;
        } else if (type == code(NrbfRecord::ObjectNullMultiple)) {
            std::int32_t n = 0;
            if (!int32(n)) return false;
            run = n;
        } else {
            return false;
        }
        if (run < 1 || run > count) return false;
        count -= run;
    }
    return true;
}

// Each pair's record with its key and value strings inline; the strings are numbered from
// the first id after the pairs, in the order they come.
bool DataStateReader::pairs(std::int32_t size, DataState& data) {
    // Filled in place: a pair's texts are copied once, from the file into the store.
    data.items.resize(static_cast<std::size_t>(size));
    std::int32_t stringId = kFirstPairId + size;
    for (std::int32_t i = 0; i < size; ++i) {
        std::string_view key;
        std::string_view value;
        if (!(pairRecord(i) && string(stringId, key) && string(stringId + 1, value))) return false;
        stringId += 2;
        SaveData& pair = data.items[static_cast<std::size_t>(i)];
        pair.Key.assign(key);
        pair.Value.assign(value);
    }
    return true;
}

// The first pair carries the class's member list; the others point back to it.
bool DataStateReader::pairRecord(std::int32_t index) {
    if (index > 0)
        return expectByte(code(NrbfRecord::ClassWithId)) && expectInt32(kFirstPairId + index) &&
               expectInt32(kFirstPairId);
    return expectByte(code(NrbfRecord::ClassWithMembersAndTypes)) && expectInt32(kFirstPairId) &&
           expectText(kPairClass) && expectInt32(2) && expectText(kKeyMember) && expectText(kValueMember) &&
           expectByte(code(NrbfBinaryType::String)) && expectByte(code(NrbfBinaryType::String)) &&
           expectInt32(kLibraryId);
}

bool DataStateReader::string(std::int32_t id, std::string_view& text) {
    return expectByte(code(NrbfRecord::BinaryObjectString)) && expectInt32(id) && this->text(text);
}

bool DataStateReader::messageEnd() { return expectByte(code(NrbfRecord::MessageEnd)) && left() == 0; }

bool DataStateReader::byte(std::uint8_t& v) {
    if (left() < 1) return false;
    v = bytes_[pos_++];
    return true;
}

bool DataStateReader::int32(std::int32_t& v) {
    if (left() < 4) return false;
    const std::uint8_t* p = bytes_.data() + pos_;
    v = static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                  std::uint32_t{p[3]} << 24);
    pos_ += 4;
    return true;
}

// A text's length comes first: seven bits per byte, low bits first, at most five bytes.
bool DataStateReader::text(std::string_view& v) {
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t b = 0;
        if (!byte(b)) return false;
        length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
        if (i == 4) return false;
    }
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) || length > left()) return false;
    v = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<std::size_t>(length));
    pos_ += static_cast<std::size_t>(length);
    return true;
}

bool DataStateReader::expectByte(std::uint8_t v) {
    std::uint8_t b = 0;
    return byte(b) && b == v;
}

bool DataStateReader::expectInt32(std::int32_t v) {
    std::int32_t n = 0;
    return int32(n) && n == v;
}

bool DataStateReader::expectText(std::string_view v) {
    std::string_view t;
    return text(t) && t == v;
}
