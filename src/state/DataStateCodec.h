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
    // Reads the stream into its object graph and then finds the store in it, so it takes every
    // valid spelling of the graph (ids, record kinds, shared strings, extra libraries). Throws
    // NrbfError (offset and reason) for anything that is not this graph.
    static DataState decode(std::span<const std::uint8_t> bytes);

    static std::string libraryFullName(const std::string& shortName);
    static std::string listClassName(const std::string& libraryFullName);
};
