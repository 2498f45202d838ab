#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

// A stream that is not a valid encoding of the expected object graph: where it went wrong
// (the byte offset in the stream) and why.
class NrbfError : public std::runtime_error {
public:
    NrbfError(std::size_t offset, const std::string& reason)
        : std::runtime_error("offset " + std::to_string(offset) + ": " + reason), offset_(offset), reason_(reason) {}

    std::size_t offset() const { return offset_; }
    const std::string& reason() const { return reason_; }

private:
    std::size_t offset_;
    std::string reason_;
};

}  // namespace engine
