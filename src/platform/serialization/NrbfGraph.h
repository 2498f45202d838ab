#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/serialization/NrbfTypes.h"

namespace engine {

// One member value or array element. Kept small: a file can hold one of these per byte.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    NrbfPrimitive primitive = NrbfPrimitive::Int32;
    // Reference: the id of the object. Null: how many nulls in a row this entry stands for
    // (only arrays hold runs longer than one).
    std::int32_t number = 1;
    // Primitive: the value's bits, little-endian as in the stream, widened to 64 bits.
    std::uint64_t bits = 0;

    static NrbfValue null(std::int32_t count = 1) { return {Kind::Null, NrbfPrimitive::Int32, count, 0}; }
    static NrbfValue reference(std::int32_t id) { return {Kind::Reference, NrbfPrimitive::Int32, id, 0}; }
    static NrbfValue int32(std::int32_t v) {
        return {Kind::Primitive, NrbfPrimitive::Int32, 0, static_cast<std::uint32_t>(v)};
    }

    bool isNull() const { return kind == Kind::Null; }
    bool isReference() const { return kind == Kind::Reference; }
    bool isInt32() const { return kind == Kind::Primitive && primitive == NrbfPrimitive::Int32; }
    std::int32_t asInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    std::int32_t id() const { return number; }
    std::int32_t nullCount() const { return number; }
};

// A class's name, library and member list; shared by every object of the class.
struct NrbfClassInfo {
    std::string name;
    std::int32_t libraryId = 0;   // 0 for system classes
    bool system = false;
    std::vector<std::string> memberNames;
    std::vector<NrbfMemberType> memberTypes;

    // Index of a member by name, or -1.
    int memberIndex(std::string_view member) const;
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, Array, String };

    Kind kind = Kind::String;
    std::int32_t id = 0;
    std::uint32_t offset = 0;                     // where its record starts in the stream
    std::shared_ptr<const NrbfClassInfo> info;    // Class
    std::shared_ptr<const NrbfMemberType> elementType;   // Array
    std::vector<NrbfValue> values;                // Class: one per member; Array: the elements
    std::int32_t length = 0;                      // Array
    std::string text;                             // String, as UTF-8

    // A class member's value by name; nullptr when the class has no such member.
    const NrbfValue* member(std::string_view name) const;
};

// Everything a stream defines: its libraries and objects, and which object is the root.
struct NrbfGraph {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, std::string> libraries;
    std::vector<NrbfObject> objects;   // in stream order

    // The object with the id, or nullptr. Needs the index made by indexObjects().
    const NrbfObject* find(std::int32_t id) const;
    const NrbfObject& root() const { return *find(rootId); }

    // Sorts the ids for find(); returns the later of two objects sharing an id, if any.
    const NrbfObject* indexObjects();

private:
    // Ids are nearly always dense: then a table from id to position; otherwise (id,
    // position) pairs sorted by id.
    std::int32_t firstId_ = 0;
    std::vector<std::uint32_t> dense_;
    std::vector<std::pair<std::int32_t, std::uint32_t>> sorted_;
};

}  // namespace engine
