#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The debug log: lines go to stderr (unless muted), to a log file when one is set, and to
// an in-memory list that tests and the report read.
class Log {
public:
    static void info(const std::string& line);
    static void warning(const std::string& line);
    static void error(const std::string& line);

    static void setEcho(bool toStderr);
    // A file of more than `maxBytes` is renamed to path + ".1" and a new one begun.
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
    // Appends to the file at `path`; empty: no file.
    static void setFile(const std::string& path, std::uintmax_t maxBytes = kMaxFileBytes);
    static std::vector<std::string> lines();
    static bool contains(const std::string& fragment);
    static void clear();

private:
    static void write(const char* level, const std::string& line);
};

}  // namespace engine
