#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "state/DataState.h"

// Writes the store's save file in one pass, straight from the pairs: the records the
// standard writer of the binary object format gives this graph (SaveGraph.h), with its
// ids and its null runs, into a buffer made once at its exact size.
class DataStateWriter {
public:
    static std::vector<std::uint8_t> write(const DataState& data, std::string_view libraryFullName);
};
