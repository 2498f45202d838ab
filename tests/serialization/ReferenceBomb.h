/*
 * Writes a complete save graph by hand with NrbfWriter and returns its bytes. The array comes
 * first, filled with references to pairs that follow it at the top level. The first pair spells
 * out its class and the text; each later one points back to both and costs 24 bytes, its array
 * slot included. So 9000 pairs and a 64,000-byte text make about 280,000 bytes.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/serialization/NrbfWriter.h"
#include "state/DataStateCodec.h"
#include "state/SaveGraph.h"

// A valid save file, small on disk, whose pairs all name one long string as key and value:
// the format allows it, and every pair that is read gets its own copy of both texts.
inline std::vector<std::uint8_t> referenceBomb(std::int32_t pairs, std::size_t textBytes) {
    using namespace SaveGraph;
    using engine::NrbfBinaryType;
    using engine::NrbfClassInfo;
    using engine::NrbfMemberType;
    using engine::NrbfPrimitive;
    const std::string library = libraryFullName(DataStateCodec::kDefaultLibraryName);
    engine::NrbfWriter w;
    w.header(kRootId);
    w.library(kLibraryId, library);

    NrbfClassInfo root{std::string(kRootClass), kLibraryId, false, {std::string(kItemsMember)},
                       {NrbfMemberType::ofSystemClass(listClassName(library))}};
    w.classWithMembersAndTypes(kRootId, root);
    w.reference(kListId);

    NrbfClassInfo list{listClassName(library), 0, true,
                       {std::string(kArrayMember), std::string(kSizeMember), std::string(kVersionMember)},
                       {NrbfMemberType::ofClass("SaveData[]", kLibraryId), NrbfMemberType::ofPrimitive(NrbfPrimitive::Int32),
                        NrbfMemberType::ofPrimitive(NrbfPrimitive::Int32)}};
    w.classWithMembersAndTypes(kListId, list);
    w.reference(kArrayId);
    // Size, version and array length are all `pairs`, so the array is full and needs no null run.
    w.int32(pairs);
    w.int32(pairs);

    w.singleArray(kArrayId, pairs, NrbfMemberType::ofClass(std::string(kPairClass), kLibraryId));
    for (std::int32_t i = 0; i < pairs; ++i) w.reference(kFirstPairId + i);

    // The first id after the pairs' own. `pairs` must be at least 1: the first pair is written in
    // any case, and with 0 its id would equal the text's.
    const std::int32_t textId = kFirstPairId + pairs;
    NrbfClassInfo pair{std::string(kPairClass), kLibraryId, false,
                       {std::string(kKeyMember), std::string(kValueMember)},
                       {NrbfMemberType::ofString(), NrbfMemberType::ofString()}};
    w.classWithMembersAndTypes(kFirstPairId, pair);
    w.string(textId, std::string(textBytes, 'x'));
    w.reference(textId);
    for (std::int32_t i = 1; i < pairs; ++i) {
        w.classWithId(kFirstPairId + i, kFirstPairId);
        w.reference(textId);
        w.reference(textId);
    }
    w.messageEnd();
    return w.take();
}
