/*
 * Turns a byte stream into a graph of objects in one forward pass and throws NrbfError at the
 * first thing that does not fit. The top-level loop hands object records to readObject(); values
 * inside them come from readValueRecord(), which calls readObject() again for objects written
 * inline. The methods share the read position, the nesting depth, the graph being built, the class
 * table and the list of references. Libraries and class layouts must stand before their first use,
 * while references may point forward, so those are checked only after the objects have been
 * indexed.
 */
#include "platform/serialization/NrbfReader.h"

#include <limits>

#include "platform/serialization/NrbfError.h"

namespace engine {

namespace {

// Used for error texts only. A number without an enumerator gives nullptr, which describeRecord()
// reports as unknown.
const char* recordName(std::uint8_t type) {
    switch (static_cast<NrbfRecord>(type)) {
        case NrbfRecord::SerializationHeader: return "SerializationHeader";
        case NrbfRecord::ClassWithId: return "ClassWithId";
        case NrbfRecord::SystemClassWithMembers: return "SystemClassWithMembers";
        case NrbfRecord::ClassWithMembers: return "ClassWithMembers";
        case NrbfRecord::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
        case NrbfRecord::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
        case NrbfRecord::BinaryObjectString: return "BinaryObjectString";
        case NrbfRecord::BinaryArray: return "BinaryArray";
        case NrbfRecord::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
        case NrbfRecord::MemberReference: return "MemberReference";
        case NrbfRecord::ObjectNull: return "ObjectNull";
        case NrbfRecord::MessageEnd: return "MessageEnd";
        case NrbfRecord::BinaryLibrary: return "BinaryLibrary";
        case NrbfRecord::ObjectNullMultiple256: return "ObjectNullMultiple256";
        case NrbfRecord::ObjectNullMultiple: return "ObjectNullMultiple";
        case NrbfRecord::ArraySinglePrimitive: return "ArraySinglePrimitive";
        case NrbfRecord::ArraySingleObject: return "ArraySingleObject";
        case NrbfRecord::ArraySingleString: return "ArraySingleString";
        case NrbfRecord::MethodCall: return "MethodCall";
        case NrbfRecord::MethodReturn: return "MethodReturn";
    }
    return nullptr;
}

std::string describeRecord(std::uint8_t type) {
    const char* name = recordName(type);
    return name ? "record type " + std::to_string(type) + " (" + name + ")"
                : "unknown record type " + std::to_string(type);
}

// Must stay in step with the switch in readObject(): both the top-level loop and readValueRecord()
// ask here before calling it. Other records, such as ArraySinglePrimitive, are refused by name.
bool definesObject(std::uint8_t type) {
    switch (static_cast<NrbfRecord>(type)) {
        case NrbfRecord::ClassWithId:
        case NrbfRecord::SystemClassWithMembersAndTypes:
        case NrbfRecord::ClassWithMembersAndTypes:
        case NrbfRecord::BinaryObjectString:
        case NrbfRecord::BinaryArray: return true;
        default: return false;
    }
}

// Bytes a primitive takes in the stream; 0 for the two that have no fixed size.
std::size_t primitiveSize(NrbfPrimitive p) {
    // Char and Decimal fall to the default. readPrimitive() deals with both before it asks for a
    // size, and readArray() counts them as at least one byte.
    switch (p) {
        case NrbfPrimitive::Boolean:
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte: return 1;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16: return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single: return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime: return 8;
        default: return 0;
    }
}

}  // namespace

// A fresh reader serves each call, so no position or table carries over. Texts are copied into the
// graph, so the bytes need to live only as long as the call.
NrbfGraph NrbfReader::read(std::span<const std::uint8_t> bytes) { return NrbfReader(bytes).readAll(); }

// Only libraries and objects may stand at the top level; a reference or a null here is refused,
// since there is no member or element for it to fill.
NrbfGraph NrbfReader::readAll() {
    // A save file holds about one object per 16 bytes.
    graph_.objects.reserve(bytes_.size() / 16);
    readHeader();
    for (;;) {
        // Tells a stream cut off between two records from one cut off inside a record, which
        // need() reports.
        if (left() == 0) fail(pos_, "the stream ends without a MessageEnd record");
        // Taken before the type byte is read, so error offsets and NrbfObject::offset point at the
        // start of the record.
        const std::size_t start = pos_;
        const std::uint8_t type = u8();
        if (type == static_cast<std::uint8_t>(NrbfRecord::MessageEnd)) break;
        if (type == static_cast<std::uint8_t>(NrbfRecord::BinaryLibrary))
            readLibrary();
        else if (definesObject(type))
            readObject(static_cast<NrbfRecord>(type), start);
        else
            fail(start, describeRecord(type) + " cannot stand here");
    }
    if (left() != 0) fail(pos_, std::to_string(left()) + " bytes follow the MessageEnd record");
    // Must run before the root check and checkReferences(), as both use find(), which needs this
    // index. It also catches clashes that the class table cannot see, such as a string and an
    // array with the same id.
    if (const NrbfObject* twice = graph_.indexObjects())
        fail(twice->offset, "object id " + std::to_string(twice->id) + " is defined twice");
    // Offset 1 is where the root id stands, right after the header's type byte.
    if (!graph_.find(graph_.rootId))
        fail(1, "the header names root id " + std::to_string(graph_.rootId) + ", which no record defines");
    checkReferences();
    // The explicit move is needed because a member, unlike a local, would be copied on return. It
    // leaves the reader spent.
    return std::move(graph_);
}

// The header takes 17 bytes: the type byte and four 32-bit numbers. The root id can only be stored
// here, because its object has not been read yet.
void NrbfReader::readHeader() {
    if (left() == 0) fail(0, "the stream is empty");
    if (u8() != static_cast<std::uint8_t>(NrbfRecord::SerializationHeader))
        fail(0, "the stream does not start with a SerializationHeader record");
    graph_.rootId = i32();
    i32();  // header id: only remoting gives it a meaning
    const std::size_t versionAt = pos_;
    const std::int32_t major = i32();
    const std::int32_t minor = i32();
    if (major != 1 || minor != 0)
        fail(versionAt, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
}

// Runs after the type byte has been consumed, from the top level or from the middle of an object's
// values. A repeated id is refused even when the name is the same.
void NrbfReader::readLibrary() {
    const std::size_t at = pos_;
    const std::int32_t id = i32();
    std::string name = lengthPrefixedString("library name");
    if (!graph_.libraries.emplace(id, std::move(name)).second)
        fail(at, "library id " + std::to_string(id) + " is defined twice");
}

// Expects the type byte to be consumed already, with start pointing at it. The depth counts the
// objects still open, strings included: a top-level object is level 1, level 64 still passes and
// level 65 fails. This bounds the recursion through readValueRecord().
std::int32_t NrbfReader::readObject(NrbfRecord type, std::size_t start) {
    if (depth_ >= kMaxDepth) fail(start, "objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
    ++depth_;
    std::int32_t id = 0;
    switch (type) {
        case NrbfRecord::ClassWithMembersAndTypes:
        case NrbfRecord::SystemClassWithMembersAndTypes: id = readClass(type, start); break;
        case NrbfRecord::ClassWithId: id = readClassWithId(start); break;
        case NrbfRecord::BinaryArray: id = readArray(start); break;
        case NrbfRecord::BinaryObjectString: id = readString(start); break;
        default: fail(start, describeRecord(static_cast<std::uint8_t>(type)) + " does not define an object");
    }
    --depth_;
    return id;
}

// The record holds the object's id, the class layout, a library id unless it is a system class,
// and then the member values. The layout can still be changed here; the class table and the object
// see it as const.
std::int32_t NrbfReader::readClass(NrbfRecord type, std::size_t start) {
    const std::size_t idAt = pos_;
    const std::int32_t id = i32();
    std::shared_ptr<NrbfClassInfo> info = readClassInfo();
    info->system = type == NrbfRecord::SystemClassWithMembersAndTypes;
    if (!info->system) {
        const std::size_t libraryAt = pos_;
        info->libraryId = i32();
        checkLibrary(info->libraryId, libraryAt);
    }
    // Registered before the values: an object nested inside may share this class.
    if (!classes_.emplace(id, info).second) fail(idAt, "object id " + std::to_string(id) + " is defined twice");
    // Read into a local first, because objects nested in the values are added to the graph
    // meanwhile. They therefore come before their container in the list, though their offsets are
    // higher.
    std::vector<NrbfValue> values = readMemberValues(*info);
    NrbfObject& object = newObject(NrbfObject::Kind::Class, id, start);
    object.info = std::move(info);
    object.values = std::move(values);
    return id;
}

// Reuses the layout of an earlier object, so the record holds only two ids and the values. The
// second id must name a full class record: objects read here are not entered in the class table
// themselves.
std::int32_t NrbfReader::readClassWithId(std::size_t start) {
    const std::int32_t id = i32();
    const std::size_t metadataAt = pos_;
    const std::int32_t metadataId = i32();
    auto it = classes_.find(metadataId);
    if (it == classes_.end())
        fail(metadataAt, "ClassWithId refers to id " + std::to_string(metadataId) + ", which is no earlier class record");
    // Copied out of the map before the values are read: a class nested in them can be added to the
    // map, and a rehash would invalidate the iterator.
    std::shared_ptr<const NrbfClassInfo> info = it->second;
    std::vector<NrbfValue> values = readMemberValues(*info);
    NrbfObject& object = newObject(NrbfObject::Kind::Class, id, start);
    object.info = std::move(info);
    object.values = std::move(values);
    return id;
}

// The layout comes in three runs, not member by member: all names, then all type bytes, then the
// extra information of those types that have some.
std::shared_ptr<NrbfClassInfo> NrbfReader::readClassInfo() {
    auto info = std::make_shared<NrbfClassInfo>();
    info->name = lengthPrefixedString("class name");
    const std::size_t countAt = pos_;
    // The check below divides by two, so with 11 bytes left at most 5 members pass. That also
    // bounds the reserves that follow.
    const std::int32_t count = i32();
    // Each member takes at least a one-byte name and a one-byte type.
    if (count < 0 || static_cast<std::size_t>(count) > left() / 2)
        fail(countAt, "member count " + std::to_string(count) + " is more than the rest of the stream can hold");
    const auto n = static_cast<std::size_t>(count);
    info->memberNames.reserve(n);
    for (std::size_t i = 0; i < n; ++i) info->memberNames.push_back(lengthPrefixedString("member name"));
    // The type bytes have to be kept until all are read, because the extra information comes after
    // the last one. An Int32 member and a String member are spelled 0, 1, then 8 for the Int32;
    // the String adds nothing.
    std::vector<NrbfBinaryType> binaryTypes;
    binaryTypes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = pos_;
        const std::uint8_t b = u8();
        // The kinds run from 0 to 7 without a gap, so one upper bound is enough.
        if (b > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
            fail(at, "unknown binary type " + std::to_string(b));
        binaryTypes.push_back(static_cast<NrbfBinaryType>(b));
    }
    info->memberTypes.reserve(n);
    for (NrbfBinaryType b : binaryTypes) info->memberTypes.push_back(readMemberType(b));
    return info;
}

// Reads only what follows the kind byte, which the caller has consumed. String, Object,
// ObjectArray and StringArray have nothing more, so the position stays put for them.
NrbfMemberType NrbfReader::readMemberType(NrbfBinaryType binary) {
    NrbfMemberType type;
    type.binary = binary;
    switch (binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: type.primitive = readPrimitiveType(); break;
        case NrbfBinaryType::SystemClass: type.className = lengthPrefixedString("class name"); break;
        case NrbfBinaryType::Class: {
            type.className = lengthPrefixedString("class name");
            const std::size_t at = pos_;
            type.libraryId = i32();
            checkLibrary(type.libraryId, at);
            break;
        }
        default: break;
    }
    return type;
}

NrbfPrimitive NrbfReader::readPrimitiveType() {
    const std::size_t at = pos_;
    const std::uint8_t p = u8();
    // Leaves out 4, which has no enumerator, and 17 and 18, Null and String. Decimal, 5, passes as
    // a type and is refused by readPrimitive() once a value is due.
    const bool known = (p >= 1 && p <= 3) || (p >= 5 && p <= 16);
    if (!known) fail(at, "primitive type " + std::to_string(p) + " cannot carry a value");
    return static_cast<NrbfPrimitive>(p);
}

// Gives exactly one value per member, in layout order, so a member's index in the names is also
// its index in the values. Passing false refuses runs of nulls, which would break that match.
std::vector<NrbfValue> NrbfReader::readMemberValues(const NrbfClassInfo& info) {
    std::vector<NrbfValue> values;
    values.reserve(info.memberTypes.size());
    for (const NrbfMemberType& type : info.memberTypes) {
        // Members of a primitive type stand as bare bytes without a record type; the others are
        // full records.
        if (type.binary == NrbfBinaryType::Primitive)
            values.push_back(readPrimitive(type.primitive));
        else
            values.push_back(readValueRecord(false, 1));
    }
    return values;
}

std::int32_t NrbfReader::readArray(std::size_t start) {
    const std::int32_t id = i32();
    const std::size_t shapeAt = pos_;
    const std::uint8_t arrayType = u8();
    const std::int32_t rank = i32();
    if (arrayType != 0 || rank != 1)
        fail(shapeAt, "only single-dimension arrays are read (array type " + std::to_string(arrayType) + ", rank " +
                          std::to_string(rank) + ")");
    const std::size_t lengthAt = pos_;
    const std::int32_t length = i32();
    if (length < 0) fail(lengthAt, "array length " + std::to_string(length) + " is negative");
    const std::size_t typeAt = pos_;
    const std::uint8_t b = u8();
    if (b > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) fail(typeAt, "unknown binary type " + std::to_string(b));
    auto elementType = std::make_shared<const NrbfMemberType>(readMemberType(static_cast<NrbfBinaryType>(b)));

    std::vector<NrbfValue> values;
    if (elementType->binary == NrbfBinaryType::Primitive) {
        const std::size_t size = primitiveSize(elementType->primitive);
        // For Char the true size is unknown until it is read, so one byte is the least it can
        // take. With 100 bytes left, an Int64 array may have at most 100 / 8 = 12 elements.
        const std::size_t least = size == 0 ? 1 : size;
        if (static_cast<std::size_t>(length) > left() / least)
            fail(lengthAt, "array length " + std::to_string(length) + " is more than the rest of the stream can hold");
        values.reserve(static_cast<std::size_t>(length));
        for (std::int32_t i = 0; i < length; ++i) values.push_back(readPrimitive(elementType->primitive));
    } else {
        // A null run stands for many elements in a few bytes, so the length says nothing
        // about the memory needed; values are kept one per record, runs as one entry.
        std::int64_t filled = 0;
        // For length 5, a reference, a run of three nulls and another reference bring filled to 1,
        // 4 and 5 and leave three entries. Passing the remainder keeps a run from overshooting, so
        // the loop ends exactly at length.
        while (filled < length) {
            NrbfValue v = readValueRecord(true, length - filled);
            filled += v.isNull() ? v.nullCount() : 1;
            values.push_back(v);
        }
    }
    NrbfObject& object = newObject(NrbfObject::Kind::Array, id, start);
    // Kept separately because values.size() is smaller than the length when there are null runs.
    object.length = length;
    object.elementType = std::move(elementType);
    object.values = std::move(values);
    return id;
}

std::int32_t NrbfReader::readString(std::size_t start) {
    // Nothing nests in a string, so it can be made in place before its text is read.
    const std::int32_t id = i32();
    NrbfObject& object = newObject(NrbfObject::Kind::String, id, start);
    object.text = lengthPrefixedString("string");
    return id;
}

// Reads one value that is spelled as a record. An inline object goes into the graph and is
// returned as a reference, so callers need not tell it from a MemberReference.
NrbfValue NrbfReader::readValueRecord(bool inArray, std::int64_t elementsLeft) {
    for (;;) {
        const std::size_t start = pos_;
        const std::uint8_t type = u8();
        switch (static_cast<NrbfRecord>(type)) {
            case NrbfRecord::BinaryLibrary: readLibrary(); continue;  // may precede the object it serves
            case NrbfRecord::MemberReference: {
                const std::int32_t id = i32();
                // Only noted here, since the object may be defined later in the stream.
                references_.emplace_back(id, static_cast<std::uint32_t>(start));
                return NrbfValue::reference(id);
            }
            case NrbfRecord::ObjectNull: return NrbfValue::null();
            case NrbfRecord::ObjectNullMultiple256:
            case NrbfRecord::ObjectNullMultiple: {
                if (!inArray) fail(start, describeRecord(type) + " stands among a class's members");
                // The short form holds its count in one byte, the long form in four. The wide type
                // takes both and keeps a negative count negative for the check below.
                const std::int64_t count = type == static_cast<std::uint8_t>(NrbfRecord::ObjectNullMultiple256) ? u8() : i32();
                if (count < 1 || count > elementsLeft)
                    fail(start, "a run of " + std::to_string(count) + " nulls does not fit the " +
                                    std::to_string(elementsLeft) + " elements left in the array");
                return NrbfValue::null(static_cast<std::int32_t>(count));
            }
            case NrbfRecord::MemberPrimitiveTyped: return readPrimitive(readPrimitiveType());
            default:
                // Not added to references_: the object has just been defined, so its id needs no
                // later check.
                if (definesObject(type)) return NrbfValue::reference(readObject(static_cast<NrbfRecord>(type), start));
                fail(start, describeRecord(type) + " cannot stand for a value");
        }
    }
}

// Bits are zero-extended, not sign-extended: an Int16 of -1 is kept as 0xFFFF, so the reader of
// the value must narrow it to its type.
NrbfValue NrbfReader::readPrimitive(NrbfPrimitive type) {
    NrbfValue v;
    v.kind = NrbfValue::Kind::Primitive;
    v.primitive = type;
    if (type == NrbfPrimitive::Char) {
        // One character as UTF-8: the lead byte gives the length.
        const std::size_t at = pos_;
        const std::uint8_t lead = u8();
        // Counts the bytes after the lead byte; 4 marks a byte from 0x80 to 0xBF, which cannot
        // start a character.
        const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 4;
        if (extra == 4) fail(at, "a Char value does not start with a UTF-8 lead byte");
        std::uint64_t bits = lead;
        // The first byte ends up highest, unlike in the other primitives: C3 A9 becomes 0xC3A9.
        for (std::size_t i = 0; i < extra; ++i) bits = bits << 8 | u8();
        v.bits = bits;
        return v;
    }
    // Without this, the size of 0 would yield a zero value and leave the position unmoved.
    if (type == NrbfPrimitive::Decimal) fail(pos_, "Decimal values are not read");
    v.bits = littleEndian(primitiveSize(type));
    return v;
}

// Made once everything nested inside has been read (the list of objects may grow meanwhile).
// Ids are checked for clashes once the whole stream is read (NrbfGraph::indexObjects).
NrbfObject& NrbfReader::newObject(NrbfObject::Kind kind, std::int32_t id, std::size_t start) {
    if (id == 0) fail(start, "object id 0 is not allowed");
    // The returned reference holds only until the next object is added, because the vector may
    // then reallocate.
    NrbfObject& object = graph_.objects.emplace_back();
    object.kind = kind;
    object.id = id;
    object.offset = static_cast<std::uint32_t>(start);
    return object;
}

void NrbfReader::checkLibrary(std::int32_t id, std::size_t at) {
    if (!graph_.libraries.count(id))
        fail(at, "library id " + std::to_string(id) + " is used before any BinaryLibrary record defines it");
}

// Needs the index from indexObjects(). References were noted in the order read, so the first
// dangling one in the stream is reported.
void NrbfReader::checkReferences() {
    for (const auto& [id, at] : references_)
        if (!graph_.find(id)) fail(at, "reference to id " + std::to_string(id) + ", which no record defines");
}

std::uint8_t NrbfReader::u8() {
    need(1, "a byte");
    return bytes_[pos_++];
}

// Goes through the unsigned type so that the bit pattern is kept: FF FF FF FF becomes -1.
std::int32_t NrbfReader::i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(littleEndian(4))); }

// The size must be at most 8, or the shift would exceed 64 bits. The bytes 2C 01 00 00 give 0x2C +
// (1 << 8) = 300.
std::uint64_t NrbfReader::littleEndian(std::size_t size) {
    need(size, "a number");
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < size; ++i) v |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += size;
    return v;
}

// The length counts bytes, not characters, and is compared with the rest of the stream before the
// text is allocated.
std::string NrbfReader::lengthPrefixedString(const char* what) {
    const std::size_t at = pos_;
    // The length: seven bits per byte, low bits first, at most five bytes.
    std::uint64_t length = 0;
    // The bytes AC 02 give 0x2C + (2 << 7) = 300. Five bytes carry up to 35 bits, which is why the
    // length is held in 64 bits and checked against the limit afterwards.
    for (int i = 0;; ++i) {
        const std::uint8_t b = u8();
        length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
        if (i == 4) fail(at, std::string("the length of a ") + what + " runs over five bytes");
    }
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        fail(at, std::string("the length of a ") + what + " is over 2^31 - 1");
    if (length > left())
        fail(at, std::string("a ") + what + " of " + std::to_string(length) + " bytes runs past the end of the stream (" +
                     std::to_string(left()) + " bytes left)");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<std::size_t>(length));
    pos_ += static_cast<std::size_t>(length);
    return text;
}

void NrbfReader::failShort(std::size_t n, const char* what) const {
    fail(pos_, std::string("the stream ends inside a record: ") + what + " needs " + std::to_string(n) + " bytes, " +
                   std::to_string(left()) + " left");
}

// Callers count on this not returning: a failed check has no other way out of its method.
void NrbfReader::fail(std::size_t at, const std::string& reason) const { throw NrbfError(at, reason); }

}  // namespace engine
