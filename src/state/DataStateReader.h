#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "state/DataState.h"

// Reads a save file straight into a DataState, without building the file's object graph
// first, when the file is spelled the way the game and the standard writer spell it: one
// library, every object in the order and with the id that writer gives it, the unused
// capacity as null runs. That is every file the game writes and nearly every file anyone
// else does.
//
// Any other spelling, valid or not, gives nothing back and is read the long way
// (DataStateCodec::decodeGraph), which takes every valid spelling and gives the reason for
// refusing any other. So a file this reader takes reads the same both ways, and a damaged
// file is refused exactly as before.
class DataStateReader {
public:
    static std::optional<DataState> read(std::span<const std::uint8_t> bytes);

private:
    explicit DataStateReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool header();
    bool library();
    bool root();
    bool list(std::int32_t& size, std::int32_t& version);
    bool elements(std::int32_t size, std::int32_t& length);
    bool nullRuns(std::int64_t count);
    bool pairs(std::int32_t size, DataState& data);
    bool pairRecord(std::int32_t index);
    bool string(std::int32_t id, std::string_view& text);
    bool messageEnd();

    bool byte(std::uint8_t& v);
    bool int32(std::int32_t& v);
    bool text(std::string_view& v);
    bool expectByte(std::uint8_t v);
    bool expectInt32(std::int32_t v);
    bool expectText(std::string_view v);
    std::size_t left() const { return bytes_.size() - pos_; }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};
