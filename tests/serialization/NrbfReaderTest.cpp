// Reading the binary object format: every valid way of spelling the save graph reads, and
// everything else is refused with the offset and the reason.
#include <gtest/gtest.h>

#include <functional>

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"
#include "state/DataStateCodec.h"
#include "state/SaveSystem.h"

namespace {

using engine::NrbfClassInfo;
using engine::NrbfError;
using engine::NrbfMemberType;
using engine::NrbfPrimitive;
using engine::NrbfWriter;

const std::string kLibrary = DataStateCodec::libraryFullName("featherstorm");
// The list's class name is built from the library's full name, so this constant must stay below
// kLibrary: within one file, globals are initialised from top to bottom.
const std::string kList = DataStateCodec::listClassName(kLibrary);

// The default library id, 2, is the one beginSaveGraph defines. A graph that uses another id has
// to pass it here and change it in the other classes too.
NrbfClassInfo rootClass(std::int32_t library = 2) {
    return {"DataState", library, false, {"items"}, {NrbfMemberType::ofSystemClass(kList)}};
}
// A system class belongs to no library, so its own id is 0, yet its array member still names
// library 2 for the element class.
NrbfClassInfo listClass() {
    return {kList,
            0,
            true,
            {"_items", "_size", "_version"},
            {NrbfMemberType::ofClass("SaveData[]", 2), NrbfMemberType::ofPrimitive(NrbfPrimitive::Int32),
             NrbfMemberType::ofPrimitive(NrbfPrimitive::Int32)}};
}
NrbfClassInfo pairClass() {
    return {"SaveData",
            2,
            false,
            {"<Key>k__BackingField", "<Value>k__BackingField"},
            {NrbfMemberType::ofString(), NrbfMemberType::ofString()}};
}

// The start of a save graph up to the list's values: header, library, root, list.
void beginSaveGraph(NrbfWriter& w, std::int32_t rootId, std::int32_t listId, std::int32_t arrayId, std::int32_t size,
                    std::int32_t version) {
    w.header(rootId);
    w.library(2, kLibrary);
    w.classWithMembersAndTypes(rootId, rootClass());
    w.reference(listId);
    w.classWithMembersAndTypes(listId, listClass());
    // Member values follow the class record in the order listClass declares them: the array, the
    // size, the version. The two integers are bare four-byte values without a record type. The
    // caller has to write the array with arrayId next, or the reference stays open.
    w.reference(arrayId);
    w.int32(size);
    w.int32(version);
}

// A second Crypt turns the stored value back into readable text.
std::string plain(const SaveData& d) { return SaveSystem::Crypt(d.Value); }

TEST(NrbfReader, AStringObjectReferencedTwiceReadsForBoth) {
    NrbfWriter w;
    beginSaveGraph(w, 1, 3, 4, 2, 2);
    w.singleArray(4, 2, NrbfMemberType::ofClass("SaveData", 2));
    w.reference(5);
    w.reference(6);
    w.classWithMembersAndTypes(5, pairClass());
    w.string(7, "a");
    w.string(8, SaveSystem::Crypt("same"));
    // The second pair takes its class from object 5 and so writes only its member values.
    w.classWithId(6, 5);
    w.string(9, "b");
    // Id 8 is the value string defined inside the first pair; both pairs must end up with its
    // text.
    w.reference(8);
    w.messageEnd();
    const DataState d = DataStateCodec::decode(w.bytes());
    ASSERT_EQ(d.items.size(), 2u);
    EXPECT_EQ(plain(d.items[0]), "same");
    EXPECT_EQ(plain(d.items[1]), "same");
}

TEST(NrbfReader, IdsWithGapsObjectsInlineAndReferencesForward) {
    // Every object spelled a different valid way: odd ids, the pairs inline in the array,
    // a key string defined later than its reference, an odd library id and name.
    NrbfWriter w;
    w.header(900);
    w.library(77, "Any.Name, Version=9.9.9.9, Culture=neutral, PublicKeyToken=0123456789abcdef");
    NrbfClassInfo root = rootClass(77);
    w.classWithMembersAndTypes(900, root);
    // The list comes later in the stream, after an unrelated top-level string, so the root's
    // reference can only be resolved once more has been read.
    w.reference(40);
    w.string(1234, "late key");   // a top-level string, referenced from inside a pair below
    NrbfClassInfo list = listClass();
    // The list itself stays a system class, but its array member names the element class's
    // library, which has id 77 in this graph.
    list.memberTypes[0].libraryId = 77;
    w.classWithMembersAndTypes(40, list);
    // Ids are signed, and a negative one is as valid as any other.
    w.reference(-3);
    w.int32(2);
    w.int32(17);
    // The array has 300 slots: two inline pairs, then 298 nulls. Only when the run has filled it
    // can string 99 stand at the top level.
    w.singleArray(-3, 300, NrbfMemberType::ofClass("SaveData", 77));
    NrbfClassInfo pair = pairClass();
    pair.libraryId = 77;
    w.classWithMembersAndTypes(11, pair);
    w.reference(1234);
    w.string(13, SaveSystem::Crypt("v1"));
    // This reuses the class of object 11, which was itself defined inline in the array.
    w.classWithId(12, 11);
    w.string(14, "k2");
    w.reference(99);              // defined after this reference
    w.nulls(298);
    w.string(99, SaveSystem::Crypt("v2"));
    w.messageEnd();
    const DataState d = DataStateCodec::decode(w.bytes());
    ASSERT_EQ(d.items.size(), 2u);
    EXPECT_EQ(d.items[0].Key, "late key");
    EXPECT_EQ(plain(d.items[0]), "v1");
    EXPECT_EQ(d.items[1].Key, "k2");
    EXPECT_EQ(plain(d.items[1]), "v2");
    EXPECT_EQ(d.capacity, 300);
    EXPECT_EQ(d.version, 17);
}

TEST(NrbfReader, AHugeCapacityOfNullsCostsNoMemory) {
    NrbfWriter w;
    beginSaveGraph(w, 1, 3, 4, 0, 0);
    w.singleArray(4, INT32_MAX, NrbfMemberType::ofClass("SaveData", 2));
    // The whole array is one null record of five bytes. A reader that made an entry for each slot
    // would need gigabytes, so the run has to stay a single value with a count.
    w.nulls(INT32_MAX);
    w.messageEnd();
    const DataState d = DataStateCodec::decode(w.bytes());
    EXPECT_EQ(d.capacity, INT32_MAX);
    // Equal sizes show that encode also writes the unused capacity as one run.
    EXPECT_EQ(w.bytes().size(), DataStateCodec::encode(d).size());
}

struct Broken {
    const char* what;
    // The bytes are built by a function, called only when the loop reaches the case.
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* reason;              // a fragment of the error's reason
    // Computes the expected offset from the finished bytes, for places counted from the end. Left
    // null, the exact offset is not checked, only that it lies within the file.
    std::function<std::size_t(const std::vector<std::uint8_t>&)> offset;
};

// The starting point for cases that damage one byte. Its last byte is the MessageEnd record, so
// replacing or removing back() hits exactly that record.
std::vector<std::uint8_t> validOnePair() {
    DataState d;
    d.AddItem(SaveData("k", "v"));
    return DataStateCodec::encode(d);
}

std::size_t at(std::size_t n) { return n; }

// Where the list's record starts in a graph begun by beginSaveGraph.
std::size_t listOffset() {
    // The header takes 17 bytes: a record type and four integers. The library record takes 6 plus
    // its name: type, id and a one-byte length prefix.
    const std::size_t root = 17 + 6 + kLibrary.size();
    // In order: record type, id, "DataState" with its prefix (10), member count, "items" with its
    // prefix (6), type byte, the list name's prefix and text, library id. The single prefix byte
    // holds only while kList is shorter than 128 bytes.
    const std::size_t rootRecord = 1 + 4 + 10 + 4 + 6 + 1 + 1 + kList.size() + 4;
    // The last 5 bytes are the root's reference to the list, a record type and an id.
    return root + rootRecord + 5;
}
std::size_t lastByte(const std::vector<std::uint8_t>& b) { return b.size() - 1; }

// A save graph whose pairs are given by `pairs` (after the array header).
std::vector<std::uint8_t> withPairs(std::int32_t size, std::int32_t length, const std::function<void(NrbfWriter&)>& pairs) {
    // `size` is the pair count the list claims and `length` the array's slots, so the two can
    // disagree on purpose. The callback has to fill all `length` slots for the rest of the graph
    // to be well formed.
    NrbfWriter w;
    beginSaveGraph(w, 1, 3, 4, size, 1);
    w.singleArray(4, length, NrbfMemberType::ofClass("SaveData", 2));
    pairs(w);
    w.messageEnd();
    return w.take();
}

TEST(NrbfReader, RefusesEverythingElseWithOffsetAndReason) {
    const Broken cases[] = {
        {"empty", [] { return std::vector<std::uint8_t>{}; }, "empty", [](auto&) { return at(0); }},
        {"no header", [] { return std::vector<std::uint8_t>{0x0C, 0, 0}; }, "SerializationHeader", [](auto&) { return at(0); }},
        {"version 2.0",
         [] {
             auto b = validOnePair();
             // Byte 9 is the low byte of the major version, after the record type, the root id and
             // the header id.
             b[9] = 2;
             return b;
         },
         "version 2.0", [](auto&) { return at(9); }},
        {"unknown record",
         [] {
             auto b = validOnePair();
             b.back() = 0x63;
             return b;
         },
         "unknown record type 99", lastByte},
        {"unsupported record",
         [] {
             auto b = validOnePair();
             // 0x10 is a real record type of the format, unlike 0x63 above, so the error names it
             // instead of calling it unknown.
             b.back() = 0x10;
             return b;
         },
         "ArraySingleObject", lastByte},
        {"no MessageEnd",
         [] {
             auto b = validOnePair();
             // The error points at the end of the stream, one past the last byte, where the
             // missing record should have stood.
             b.pop_back();
             return b;
         },
         "without a MessageEnd", [](auto& b) { return b.size(); }},
        {"bytes after the end",
         [] {
             auto b = validOnePair();
             b.push_back(0);
             return b;
         },
         "follow the MessageEnd", lastByte},
        {"string past the end",
         [] {
             NrbfWriter w;
             w.header(1);
             w.string(1, "abc");
             auto b = w.take();
             // 17 header bytes, a record type and a four-byte id put the prefix at 22. It now
             // claims 100 bytes where only 3 follow.
             b[22] = 100;  // the length prefix
             return b;
         },
         "runs past the end", [](auto&) { return at(22); }},
        {"length prefix over five bytes",
         [] {
             // A header followed by a string record with id 1. Five prefix bytes of 7 bits already
             // cover 32 bits, so the fifth 0x80, which asks for a sixth, must be refused.
             std::vector<std::uint8_t> b = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                                            6, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
             return b;
         },
         "over five bytes", [](auto&) { return at(22); }},
        {"member count too large",
         [] {
             NrbfWriter w;
             w.header(1);
             w.library(2, "L");
             w.classWithMembersAndTypes(1, NrbfClassInfo{"C", 2, false, {"m"}, {NrbfMemberType::ofString()}});
             auto b = w.take();
             // The count follows the header, the library, the record type, the id and the name "C".
             const std::size_t count = 17 + 7 + 1 + 4 + 2;
             // The four bytes make the count 0x7FFFFFFF. It has to be held against the bytes left
             // in the stream before anything is sized by it.
             b[count] = b[count + 1] = b[count + 2] = 0xFF;
             b[count + 3] = 0x7F;
             return b;
         },
         "more than the rest of the stream", [](auto&) { return at(31); }},
        {"array longer than the rest of the stream",
         [] {
             NrbfWriter w;
             w.header(1);
             // A million 64-bit values would take 8 MB, but the stream ends right after the
             // array's header. The length stands 10 bytes into the record, after the type, id,
             // array kind and rank.
             w.singleArray(1, 1'000'000, NrbfMemberType::ofPrimitive(NrbfPrimitive::Int64));
             w.messageEnd();
             return w.take();
         },
         "more than the rest of the stream", [](auto&) { return at(17 + 10); }},
        {"negative array length",
         [] {
             NrbfWriter w;
             w.header(1);
             w.singleArray(1, -5, NrbfMemberType::ofString());
             w.messageEnd();
             return w.take();
         },
         "negative", [](auto&) { return at(17 + 10); }},
        {"clashing ids",
         [] {
             NrbfWriter w;
             w.header(1);
             w.string(1, "a");
             // The first string record is 7 bytes long, so this one starts at 17 + 7. The error
             // points at the start of the record, while the library clash below points at the id,
             // one byte further.
             w.string(1, "b");
             w.messageEnd();
             return w.take();
         },
         "object id 1 is defined twice", [](auto&) { return at(17 + 7); }},
        {"clashing library ids",
         [] {
             NrbfWriter w;
             w.header(1);
             w.library(2, "a");
             w.library(2, "b");
             w.string(1, "s");
             w.messageEnd();
             return w.take();
         },
         "library id 2 is defined twice", [](auto&) { return at(17 + 7 + 1); }},
        {"dangling reference",
         [] {
             // The reference takes 5 bytes and MessageEnd one, so the record starts 6 bytes before
             // the end.
             return withPairs(1, 1, [](NrbfWriter& w) { w.reference(55); });
         },
         "reference to id 55", [](auto& b) { return b.size() - 6; }},
        {"dangling root",
         [] {
             NrbfWriter w;
             // The root id sits right after the header's record type, and the error points there
             // because no object with id 8 ever appears.
             w.header(8);
             w.string(1, "a");
             w.messageEnd();
             return w.take();
         },
         "root id 8", [](auto&) { return at(1); }},
        {"library used before it is defined",
         [] {
             NrbfWriter w;
             w.header(1);
             // The class names library 2 with no library record before it. The library id is the
             // last field of the class record, and the offset sums up all the fields in front of
             // it.
             w.classWithMembersAndTypes(1, rootClass(2));
             w.reference(3);
             w.messageEnd();
             return w.take();
         },
         "library id 2 is used before", [](auto&) { return std::size_t{17 + 1 + 4 + 10 + 4 + 6 + 1 + 1 + kList.size()}; }},
        {"ClassWithId without its class",
         [] {
             NrbfWriter w;
             w.header(1);
             // The id of the class's first object comes after the record type and the object's own
             // id, 5 bytes into the record.
             w.classWithId(1, 7);
             w.messageEnd();
             return w.take();
         },
         "ClassWithId refers to id 7", [](auto&) { return at(17 + 5); }},
        {"null run past the array's end",
         [] { return withPairs(0, 4, [](NrbfWriter& w) { w.nulls(5); }); }, "does not fit the 4 elements",
         [](auto& b) { return b.size() - 3; }},
        {"null run among a class's members",
         [] {
             NrbfWriter w;
             w.header(1);
             w.library(2, "L");
             w.classWithMembersAndTypes(1, NrbfClassInfo{"C", 2, false, {"m"}, {NrbfMemberType::ofString()}});
             // A single null may stand for a member's value, but a run with a count belongs only
             // in an array. The run takes 2 bytes and MessageEnd one, hence the offset 3 from the
             // end.
             w.nulls(3);
             w.messageEnd();
             return w.take();
         },
         "stands among a class's members", [](auto& b) { return b.size() - 3; }},
        {"nesting too deep",
         [] {
             NrbfWriter w;
             w.header(1);
             w.library(2, "L");
             // The record is 24 bytes: type 1, id 4, "Node" 5, count 4, "next" 5, member type 1,
             // library id 4. Each node stands inline as the member of the one before, so 64 of
             // them fit the limit and the 65th, at 64 * 24 past the library, is refused.
             const NrbfClassInfo node{"Node", 2, false, {"next"}, {NrbfMemberType{}}};
             for (int i = 1; i <= 100; ++i) w.classWithMembersAndTypes(i, node);
             w.nulls(1);
             w.messageEnd();
             return w.take();
         },
         "nested deeper than 64", [](auto&) { return std::size_t{17 + 7 + 64 * 24}; }},
        {"not this graph: another root class",
         [] {
             NrbfWriter w;
             w.header(1);
             w.library(2, kLibrary);
             NrbfClassInfo other = rootClass();
             // The graph is well formed and differs only in the class name, so the refusal comes
             // from the check of the root's class.
             other.name = "Settings";
             w.classWithMembersAndTypes(1, other);
             w.nulls(1);
             w.messageEnd();
             return w.take();
         },
         "not a DataState", [](auto&) { return std::size_t{17 + 6 + kLibrary.size()}; }},
        {"not this graph: more pairs than the array holds",
         [] { return withPairs(5, 4, [](NrbfWriter& w) { w.nulls(4); }); }, "holds 5 pairs in an array of 4",
         [](auto&) { return listOffset(); }},
        {"not this graph: a null pair",
         [] { return withPairs(1, 4, [](NrbfWriter& w) { w.nulls(4); }); }, "element 0 of 1 pairs is null", nullptr},
        {"not this graph: a key that is not a string",
         [] {
             return withPairs(1, 1, [](NrbfWriter& w) {
                 w.classWithMembersAndTypes(5, pairClass());
                 // A null takes the place of the key, while the value is a proper string.
                 w.nulls(1);
                 w.string(6, "v");
             });
         },
         "holds no object", nullptr},
        {"not this graph: a pair of another class",
         [] {
             // The array declares SaveData elements but holds a string, so the element itself has
             // to be checked, not just the declared type.
             return withPairs(1, 1, [](NrbfWriter& w) { w.string(5, "not a pair"); });
         },
         "not a SaveData", nullptr},
        {"not this graph: a pair with a third member",
         [] {
             return withPairs(1, 1, [](NrbfWriter& w) {
                 NrbfClassInfo three = pairClass();
                 // Name, type and value are all added, so the record reads cleanly and only the
                 // member list is wrong.
                 three.memberNames.push_back("extra");
                 three.memberTypes.push_back(NrbfMemberType::ofString());
                 w.classWithMembersAndTypes(5, three);
                 w.string(6, "k");
                 w.string(7, "v");
                 w.string(8, "x");
             });
         },
         "expected members", nullptr},
    };
    for (const Broken& c : cases) {
        const std::vector<std::uint8_t> bytes = c.bytes();
        try {
            DataStateCodec::decode(bytes);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": read without an error";
        } catch (const NrbfError& e) {
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.what();
            // Equality is allowed because a missing MessageEnd is reported at the very end of the
            // stream.
            EXPECT_LE(e.offset(), bytes.size()) << c.what;
            if (c.offset) {
                EXPECT_EQ(e.offset(), c.offset(bytes)) << c.what << ": " << e.what();
            }
            // Position 0 means the message begins with the offset, the same number that offset()
            // returns.
            EXPECT_EQ(std::string(e.what()).find("offset " + std::to_string(e.offset()) + ": "), 0u) << c.what;
        }
    }
}

}  // namespace
