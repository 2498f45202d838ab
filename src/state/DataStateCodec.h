#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/DataState.h"

// The save file's bytes for a DataState and back. The file is one object graph in the
// binary object format: the DataState, its generic list of SaveData, the list's element
// array and the pairs with their two strings, with the ids and record kinds the standard
// writer of that format uses.
class DataStateCodec {
public:
    // The short name of the library the game's classes are said to live in.
    static constexpr const char* kDefaultLibraryName = "featherstorm";
    // No save file of ours comes near this. A file is refused past it, and so is one whose
    // pairs would add up to more once their shared texts are each given their own copy.
    static constexpr std::size_t kMaxBytes = 64u << 20;

    static std::vector<std::uint8_t> encode(const DataState& data,
                                            const std::string& libraryShortName = kDefaultLibraryName);
    // Throws NrbfError (offset and reason) for anything that is not this graph. A file
    // spelled as the standard writer spells it goes straight into the store
    // (DataStateReader); any other through decodeGraph.
    static DataState decode(std::span<const std::uint8_t> bytes);
    // Reads the stream into its object graph first and then finds the store in it: slower,
    // but takes every valid spelling of the graph and names what is wrong with any other.
    static DataState decodeGraph(std::span<const std::uint8_t> bytes);

    static std::string libraryFullName(const std::string& shortName);
    static std::string listClassName(const std::string& libraryFullName);
};
