/*
 * Turns a DataState into one binary object graph and back. encode writes the records in a fixed
 * order, with ids worked out beforehand: root, list, array, then the pairs with their strings.
 * decode lets NrbfReader build the graph first, then follows references from the root through the
 * list and its array to the pairs, checking kinds, classes and members on the way. A mismatch
 * found on that walk goes to notThisGraph, which throws, so the caller gets a complete DataState
 * or none.
 */
#include "state/DataStateCodec.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"
#include "state/SaveGraph.h"

namespace {

using engine::NrbfBinaryType;
using engine::NrbfClassInfo;
using engine::NrbfError;
using engine::NrbfGraph;
using engine::NrbfMemberType;
using engine::NrbfObject;
using engine::NrbfPrimitive;
using engine::NrbfValue;
using engine::NrbfWriter;

using namespace SaveGraph;

// ---- writing: the records the standard writer gives this graph (SaveGraph.h), with its ids

// What the records take besides the pairs' texts, and what each pair adds: enough that the
// buffer is made once.
constexpr std::size_t kFixedBytes = 512;
// A pair's reference takes 5 bytes, its short class record 9, and each string 6 to 10 before its
// text, so 26 to 34 in all; 40 leaves room.
constexpr std::size_t kBytesPerPair = 40;

NrbfClassInfo rootClass(const std::string& listName) {
    return {std::string(kRootClass), kLibraryId, false, {std::string(kItemsMember)},
            {NrbfMemberType::ofSystemClass(listName)}};
}

// The list is a system class and has no library id of its own; only the type of its array member
// points to the save's library.
NrbfClassInfo listClass(const std::string& listName) {
    return {listName,
            0,
            true,
            {std::string(kArrayMember), std::string(kSizeMember), std::string(kVersionMember)},
            {NrbfMemberType::ofClass("SaveData[]", kLibraryId), NrbfMemberType::ofPrimitive(NrbfPrimitive::Int32),
             NrbfMemberType::ofPrimitive(NrbfPrimitive::Int32)}};
}

NrbfClassInfo pairClass() {
    return {std::string(kPairClass), kLibraryId, false, {std::string(kKeyMember), std::string(kValueMember)},
            {NrbfMemberType::ofString(), NrbfMemberType::ofString()}};
}

std::size_t estimatedSize(const DataState& data, std::string_view library) {
    std::size_t bytes = kFixedBytes + 2 * library.size();
    for (const SaveData& pair : data.items) bytes += kBytesPerPair + pair.Key.size() + pair.Value.size();
    return bytes;
}

// ---- reading: every step names the object it found wanting

[[noreturn]] void notThisGraph(const NrbfObject& at, const std::string& reason) {
    // The offset and id are those of the object passed in, so callers pass the object whose
    // content is wrong, often the owner of a bad member.
    throw NrbfError(at.offset, reason + " (object id " + std::to_string(at.id) + ")");
}

bool isClass(const NrbfObject& o, std::string_view name) { return o.kind == NrbfObject::Kind::Class && o.info->name == name; }

bool isListOfSaveData(const NrbfObject& o) {
    return o.kind == NrbfObject::Kind::Class && o.info && SaveGraph::isListOfSaveData(o.info->name);
}

std::string describe(const NrbfObject& o) {
    switch (o.kind) {
        case NrbfObject::Kind::Class: return "an object of class \"" + o.info->name + "\"";
        case NrbfObject::Kind::Array: return "an array";
        case NrbfObject::Kind::String: return "a string";
    }
    return "an object";
}

// Equal counts and each name found mean the same set of members, in whatever order the file
// declares them. One member more or fewer is refused.
void expectMembers(const NrbfObject& o, std::initializer_list<std::string_view> names) {
    bool same = o.info->memberNames.size() == names.size();
    for (std::string_view n : names) same = same && o.info->memberIndex(n) >= 0;
    if (!same) notThisGraph(o, "class \"" + o.info->name + "\" does not have the expected members");
}

const NrbfObject& referenced(const NrbfGraph& g, const NrbfObject& owner, std::string_view member) {
    const NrbfValue* v = owner.member(member);
    // notThisGraph does not return, so v is not null from here on.
    if (!v) notThisGraph(owner, "member " + std::string(member) + " is missing");
    // A null member ends here as well, since a null is not a reference.
    if (!v->isReference()) notThisGraph(owner, "member " + std::string(member) + " holds no object");
    return *g.find(v->id());
}

std::int32_t int32Member(const NrbfObject& owner, std::string_view member) {
    const NrbfValue* v = owner.member(member);
    if (!v || !v->isInt32()) notThisGraph(owner, "member " + std::string(member) + " is not a 32-bit integer");
    return v->asInt32();
}

// The format lets many members refer to one string, so a small file can name the same long
// text thousands of times. Every pair gets texts of its own, so what they add up to is
// counted as the pairs are built, against the same cap as the file, before anything is copied.
class PairBudget {
public:
    explicit PairBudget(std::size_t maxBytes) : total_(maxBytes), left_(maxBytes) {}

    void spend(const NrbfObject& pair, const NrbfObject& key, const NrbfObject& value) {
        const std::size_t cost = kLeastPairBytes + key.text.size() + value.text.size();
        // Compared before subtracting, because left_ is unsigned and would wrap around. With the
        // 64 MiB cap, short keys and one shared 1 MiB value, 63 pairs fit and the 64th is refused.
        if (cost > left_)
            notThisGraph(pair, "the pairs would take more than the " + std::to_string(total_) +
                                   " bytes a save file may hold");
        left_ -= cost;
    }

private:
    // What a pair takes in a file besides its two texts: its reference, its record and the
    // two string records' heads.
    static constexpr std::size_t kLeastPairBytes = 26;
    // total_ keeps the cap for the message, while left_ shrinks with each pair.
    std::size_t total_;
    std::size_t left_;
};

const NrbfObject& stringObject(const NrbfGraph& g, const NrbfObject& owner, std::string_view member) {
    const NrbfObject& s = referenced(g, owner, member);
    // The owner is reported, not the object it refers to, because the owner's member is what has
    // the wrong kind of target.
    if (s.kind != NrbfObject::Kind::String) notThisGraph(owner, "member " + std::string(member) + " is " + describe(s));
    return s;
}

SaveData readPair(const NrbfGraph& g, const NrbfObject& pair, PairBudget& budget) {
    if (!isClass(pair, kPairClass)) notThisGraph(pair, "a list element is " + describe(pair) + ", not a SaveData");
    expectMembers(pair, {kKeyMember, kValueMember});
    const NrbfObject& key = stringObject(g, pair, kKeyMember);
    const NrbfObject& value = stringObject(g, pair, kValueMember);
    budget.spend(pair, key, value);
    return SaveData(key.text, value.text);
}

// The pairs are the first `size` elements; the rest of the array is unused capacity.
std::vector<SaveData> readPairs(const NrbfGraph& g, const NrbfObject& array, std::int32_t size, std::size_t maxBytes) {
    std::vector<SaveData> pairs;
    pairs.reserve(static_cast<std::size_t>(size));
    PairBudget budget(maxBytes);
    std::int64_t index = 0;
    for (const NrbfValue& v : array.values) {
        if (index >= size) break;
        // A null is accepted only past the counted pairs: with size 3 in an array of 4, elements 0
        // to 2 must be references and element 3 is not looked at.
        if (!v.isReference())
            notThisGraph(array, "element " + std::to_string(index) + " of " + std::to_string(size) + " pairs is " +
                                    (v.isNull() ? "null" : "not an object"));
        pairs.push_back(readPair(g, *g.find(v.id()), budget));
        ++index;
    }
    return pairs;
}

}  // namespace

std::string DataStateCodec::libraryFullName(const std::string& shortName) { return SaveGraph::libraryFullName(shortName); }

std::string DataStateCodec::listClassName(const std::string& libraryFullName) {
    return SaveGraph::listClassName(libraryFullName);
}

std::vector<std::uint8_t> DataStateCodec::encode(const DataState& data, const std::string& libraryShortName) {
    // The same full name goes into the library record and into the list's class name, so the two
    // agree.
    const std::string library = libraryFullName(libraryShortName);
    const std::string listName = listClassName(library);
    const auto size = static_cast<std::int32_t>(data.items.size());
    // items and capacity are public and can be set apart from each other. Three pairs with
    // capacity 0 are written as an array of 3; without the max, the count of nulls below would be
    // negative.
    const std::int32_t capacity = std::max(data.capacity, size);

    NrbfWriter out;
    out.reserve(estimatedSize(data, library));
    out.header(kRootId);
    out.library(kLibraryId, library);

    out.classWithMembersAndTypes(kRootId, rootClass(listName));
    out.reference(kListId);

    // The values after a class record carry no names, so they must follow the order listClass
    // declares: array, size, version. Swapping the last two would exchange them on reading.
    out.classWithMembersAndTypes(kListId, listClass(listName));
    out.reference(kArrayId);
    out.int32(size);
    out.int32(data.version);

    out.singleArray(kArrayId, capacity, NrbfMemberType::ofClass(std::string(kPairClass), kLibraryId));
    // The array refers to pairs that are written only later, so their ids must run without gaps
    // from kFirstPairId, as the loop below assigns them.
    for (std::int32_t i = 0; i < size; ++i) out.reference(kFirstPairId + i);
    out.nulls(capacity - size);  // the unused capacity

    // Strings get their ids after all the pairs, as they are met while writing each pair.
    std::int32_t stringId = kFirstPairId + size;
    // With 3 pairs, the pairs take kFirstPairId + 0 to + 2 and the strings + 3 to + 8; the second
    // pair's key is + 5 and its value + 6.
    for (std::int32_t i = 0; i < size; ++i) {
        // The short record names an earlier object of the same class instead of repeating the
        // members, so the full record has to come first.
        if (i == 0)
            out.classWithMembersAndTypes(kFirstPairId, pairClass());
        else
            out.classWithId(kFirstPairId + i, kFirstPairId);
        const SaveData& pair = data.items[static_cast<std::size_t>(i)];
        // Key before value, as pairClass declares them.
        out.string(stringId++, pair.Key);
        out.string(stringId++, pair.Value);
    }
    out.messageEnd();
    return out.take();
}

DataState DataStateCodec::decode(std::span<const std::uint8_t> bytes) {
    // The whole stream is read before the walk starts, so the steps below depend on references and
    // not on the order of records or on particular ids.
    const NrbfGraph g = engine::NrbfReader::read(bytes);
    const NrbfObject& root = g.root();
    if (!isClass(root, kRootClass)) notThisGraph(root, "the root is " + describe(root) + ", not a DataState");
    expectMembers(root, {kItemsMember});

    const NrbfObject& list = referenced(g, root, kItemsMember);
    if (!isListOfSaveData(list)) notThisGraph(list, "items is " + describe(list) + ", not a list of SaveData");
    const NrbfObject& array = referenced(g, list, kArrayMember);
    const std::int32_t size = int32Member(list, kSizeMember);
    const std::int32_t version = int32Member(list, kVersionMember);
    // The kind is tested first, so elementType is looked at only for an array.
    if (array.kind != NrbfObject::Kind::Array || array.elementType->binary != NrbfBinaryType::Class ||
        array.elementType->className != kPairClass)
        notThisGraph(array, "the list's elements are " + describe(array) + ", not an array of SaveData");
    // An empty list and a completely full array both pass; 5 pairs in an array of 4 do not.
    // readPairs relies on this range.
    if (size < 0 || size > array.length)
        notThisGraph(list, "the list says it holds " + std::to_string(size) + " pairs in an array of " +
                               std::to_string(array.length));

    DataState data;
    data.items = readPairs(g, array, size, kMaxBytes);
    // Taken from the array and not from the number of pairs, so the spare room survives a round
    // trip: 3 pairs in an array of 4 give capacity 4, and encode writes one null again.
    data.capacity = array.length;
    data.version = version;
    return data;
}
