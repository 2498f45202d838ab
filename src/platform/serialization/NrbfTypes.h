#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Record kinds of the binary object format, by their numbers in the stream.
enum class NrbfRecord : std::uint8_t {
    SerializationHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// How a member or an array element is typed.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The type of one member (or of an array's elements) with its extra information:
// the primitive kind, or the class name and, for a class of a named library, its id.
struct NrbfMemberType {
    NrbfBinaryType binary = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::Int32;   // Primitive and PrimitiveArray
    std::string className;                             // SystemClass and Class
    std::int32_t libraryId = 0;                        // Class

    static NrbfMemberType ofPrimitive(NrbfPrimitive p) { return {NrbfBinaryType::Primitive, p, {}, 0}; }
    static NrbfMemberType ofString() { return {NrbfBinaryType::String, NrbfPrimitive::Int32, {}, 0}; }
    static NrbfMemberType ofSystemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitive::Int32, std::move(name), 0};
    }
    static NrbfMemberType ofClass(std::string name, std::int32_t library) {
        return {NrbfBinaryType::Class, NrbfPrimitive::Int32, std::move(name), library};
    }
};

// The byte a record kind, a member type or a primitive is spelled with in the stream.
constexpr std::uint8_t code(NrbfRecord r) { return static_cast<std::uint8_t>(r); }
constexpr std::uint8_t code(NrbfBinaryType t) { return static_cast<std::uint8_t>(t); }
constexpr std::uint8_t code(NrbfPrimitive p) { return static_cast<std::uint8_t>(p); }

}  // namespace engine
