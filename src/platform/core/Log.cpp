#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {

namespace {
struct LogState {
    bool echo = true;
    std::ofstream file;
    std::vector<std::string> lines;
};
LogState& state() {
    static LogState s;
    return s;
}
constexpr size_t kKeptLines = 10000;
}  // namespace

void Log::write(const char* level, const std::string& line) {
    LogState& s = state();
    std::string full = std::string(level) + line;
    if (s.echo) std::cerr << full << '\n';
    if (s.file.is_open()) s.file << full << '\n' << std::flush;
    if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
    s.lines.push_back(line);
}

void Log::info(const std::string& line) { write("", line); }
void Log::warning(const std::string& line) { write("warning: ", line); }
void Log::error(const std::string& line) { write("error: ", line); }

void Log::setEcho(bool toStderr) { state().echo = toStderr; }

void Log::setFile(const std::string& path) {
    LogState& s = state();
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

std::vector<std::string> Log::lines() { return state().lines; }

bool Log::contains(const std::string& fragment) {
    for (const auto& l : state().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() { state().lines.clear(); }

}  // namespace engine
