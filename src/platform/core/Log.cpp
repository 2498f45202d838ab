#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace engine {

namespace {
struct LogState {
    bool echo = true;
    std::ofstream file;
    std::string path;
    std::uintmax_t fileBytes = 0;
    std::uintmax_t maxFileBytes = Log::kMaxFileBytes;
    std::vector<std::string> lines;
};
LogState& state() {
    static LogState s;
    return s;
}
constexpr size_t kKeptLines = 10000;

// The full file becomes path.1 (an older path.1 goes) and a new one starts: the log of a
// game left running for days stays at most twice the limit.
void rotate(LogState& s) {
    if (s.file.is_open()) s.file.close();
    std::error_code ec;
    std::filesystem::rename(s.path, s.path + ".1", ec);
    s.file.open(s.path, std::ios::trunc);
    s.fileBytes = 0;
}

void openFile(LogState& s) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(s.path, ec);
    s.fileBytes = ec ? 0 : size;
    if (s.fileBytes >= s.maxFileBytes)
        rotate(s);
    else
        s.file.open(s.path, std::ios::app);
}
}  // namespace

void Log::write(const char* level, const std::string& line) {
    LogState& s = state();
    std::string full = std::string(level) + line;
    if (s.echo) std::cerr << full << '\n';
    if (s.file.is_open()) {
        if (s.fileBytes > 0 && s.fileBytes + full.size() + 1 > s.maxFileBytes) rotate(s);
        s.file << full << '\n' << std::flush;
        s.fileBytes += full.size() + 1;
    }
    if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
    s.lines.push_back(line);
}

void Log::info(const std::string& line) { write("", line); }
void Log::warning(const std::string& line) { write("warning: ", line); }
void Log::error(const std::string& line) { write("error: ", line); }

void Log::setEcho(bool toStderr) { state().echo = toStderr; }

void Log::setFile(const std::string& path, std::uintmax_t maxBytes) {
    LogState& s = state();
    if (s.file.is_open()) s.file.close();
    s.path = path;
    s.maxFileBytes = maxBytes;
    if (!path.empty()) openFile(s);
}

std::vector<std::string> Log::lines() { return state().lines; }

bool Log::contains(const std::string& fragment) {
    for (const auto& l : state().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() { state().lines.clear(); }

}  // namespace engine
