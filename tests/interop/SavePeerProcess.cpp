/*
 * Drives the C# peer as a child process under Mono: a call builds one shell command, waits for it
 * to end and turns the output into a value or an exception. Scripts are handed over in a file
 * beside the target, and a dump comes back as three numbers followed by pairs. Keys and values are
 * printed in hex, so blanks, line breaks and non-ASCII bytes cannot upset the parsing.
 */
#include "interop/SavePeerProcess.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace {

// Closes the quote, adds an escaped one and opens it again: a'b becomes 'a'\''b', which the shell
// reads as one word.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string unhex(const std::string& h) {
    std::string out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) out += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
    return out;
}

}  // namespace

std::string SavePeerProcess::missing() {
    const std::string peer = FEATHERSTORM_SAVE_PEER;
    const std::string mono = FEATHERSTORM_MONO;
    if (peer.empty() || mono.empty()) return "Mono was not found at configure time (install mono-mcs and mono-runtime)";
    if (!std::filesystem::exists(peer)) return "the peer " + peer + " was not built";
    return {};
}

std::string SavePeerProcess::run(const std::string& arguments) {
    const std::string command = quoted(FEATHERSTORM_MONO) + " " + quoted(FEATHERSTORM_SAVE_PEER) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + command);
    std::string output;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) output.append(buf, n);
    const int status = pclose(pipe);
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("SavePeer " + arguments + " failed: " + output);
    return output;
}

void SavePeerProcess::write(const std::string& file, const std::string& script) {
    const std::string scriptFile = file + ".script";
    {
        FILE* f = std::fopen(scriptFile.c_str(), "w");
        if (!f) throw std::runtime_error("cannot write " + scriptFile);
        std::fputs(script.c_str(), f);
        // Closing flushes the script to disk before the peer opens it.
        std::fclose(f);
    }
    run("write " + quoted(file) + " " + quoted(scriptFile));
    std::filesystem::remove(scriptFile);
}

SavePeerProcess::List SavePeerProcess::dump(const std::string& file, std::uint8_t scramble) {
    std::istringstream out(run("dump " + quoted(file) + " " + std::to_string(scramble)));
    List list;
    out >> list.size >> list.capacity >> list.version;
    for (std::string key, value; out >> key;) {
        // An empty value prints as nothing after the blank.
        if (out.peek() == ' ') out.get();
        // Without this check >> would skip the line break and take the next line's key as this
        // value.
        if (out.peek() == '\n' || out.peek() == EOF) value.clear();
        else out >> value;
        list.pairs.emplace_back(unhex(key), unhex(value));
    }
    return list;
}

std::string SavePeerProcess::hex(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Unsigned, so that bytes above 127 still shift to an index of 0 to 15: 0xc3 gives "c3".
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
