/*
 * Reads a recorded replay in stages, each working on what the one before let through: the version
 * named near the top, the checksummed blocks, the script parser, and last the battles told by the
 * script's notes. The version comes first, so a replay of another version is refused as that and
 * not as damaged. The quick listing skips the version and the checksums and picks out only the
 * lines it needs.
 */
#include "state/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "state/GameVersion.h"
#include "platform/backend/headless/InputRecorder.h"
#include "platform/device/Storage.h"

namespace {

// Turns frames into seconds for a battle whose notes give no length: frames 1 to 600 are 600
// frames, so 10 seconds, and fewer than 60 give 0.
constexpr long long kFramesPerSecond = 60;

// "12 sum 0a1b2c3d": the frame, the verb, its word.
bool sumLine(const std::string& line, std::uint32_t& sum) {
    const auto first = line.find(' ');
    if (first == std::string::npos || line.compare(first, 5, " sum ") != 0) return false;
    const char* begin = line.data() + first + 5;
    const char* end = line.data() + line.size();
    // The word must be hexadecimal to its very end; anything else makes this an ordinary line,
    // which then counts as part of the block.
    const auto r = std::from_chars(begin, end, sum, 16);
    return r.ec == std::errc() && r.ptr == end;
}

// The version a replay names in its first lines; empty when it names none.
std::string versionOf(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    // Only the first eight lines are searched. In 1 version "1.0.0" the text before the version is
    // 11 characters long and the closing quote adds one, so 17 - 12 leaves the 5 characters of
    // 1.0.0. An empty version does not count as one.
    for (int i = 0; i < 8 && std::getline(in, line); ++i)
        if (line.rfind("1 version \"", 0) == 0 && line.size() > 12 && line.back() == '"')
            return line.substr(11, line.size() - 12);
    return "";
}

// The text of the whole blocks, each checked; nothing (and why in `error`) at a damaged one.
std::optional<std::string> wholeBlocks(const std::string& text, std::string& error) {
    std::string kept, block, line;
    std::istringstream in(text);
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Without this, a checksum cut to its first few digits would still read as a number, fail
        // to match and get the whole file refused as damaged.
        if (in.eof() && text.back() != '\n') break;  // a line cut short: the block is not whole
        std::uint32_t sum = 0;
        if (!sumLine(line, sum)) {
            block += line + '\n';
            continue;
        }
        // The sum covers the lines since the previous sum line, newlines included, but not the sum
        // line itself.
        if (engine::blockSum(block) != sum) {
            error = "it is damaged (the block that ends at line " + std::to_string(number) + " fails its checksum)";
            return std::nullopt;
        }
        // Lines after the last sum line never get here, so an unfinished block is dropped without
        // an error.
        kept += block + line + '\n';
        block.clear();
    }
    if (kept.empty()) {
        error = "it is damaged (not one whole block)";
        return std::nullopt;
    }
    return kept;
}

long long number(const std::string& word) {
    // Stays 0 when the word does not start with a number or the number is too large; "12x" gives
    // 12.
    long long n = 0;
    std::from_chars(word.data(), word.data() + word.size(), n);
    return n;
}

std::vector<ReplayBattle> battlesFrom(const std::vector<engine::InputScript::Action>& notes, long long lastFrame) {
    std::vector<ReplayBattle> battles;
    for (const auto& n : notes) {
        if (n.words[0] == "battle" && n.words.size() >= 4) {
            ReplayBattle b;
            b.scene = n.words[1];
            b.date = n.words[2];
            b.firstFrame = std::max<long long>(number(n.words[3]), 1);
            // Holds until a result note gives the real end, so a battle without one runs to the
            // end of the recording.
            b.lastFrame = lastFrame;
            battles.push_back(b);
        } else if (n.words[0] == "result" && n.words.size() >= 3 && !battles.empty()) {
            // A result belongs to the latest battle begun, and one that comes before any battle is
            // ignored. Its frame is capped so that no battle ends after the last whole frame.
            battles.back().lastFrame = std::min(n.frame, lastFrame);
            battles.back().reached = static_cast<int>(number(n.words[1]));
            battles.back().killPoints = static_cast<int>(number(n.words[2]));
            if (n.words.size() >= 4) battles.back().seconds = static_cast<int>(number(n.words[3]));
        }
    }
    // A battle cut short says nothing of its length: its frames tell it near enough.
    for (auto& b : battles)
        if (!b.seconds) b.seconds = static_cast<int>((b.lastFrame - b.firstFrame + 1) / kFramesPerSecond);
    return battles;
}

}  // namespace

std::optional<ReplayFile> ReplayFile::read(const std::string& text, std::string& error,
                                           const std::set<std::string>* knownOperations) {
    const std::string version = versionOf(text);
    if (version.empty()) {
        error = "it is no replay kept by the game (it names no game version)";
        return std::nullopt;
    }
    if (version != kGameVersion) {
        error = "it was made by featherstorm " + version + " and this is " + kGameVersion + ", which cannot play it";
        return std::nullopt;
    }
    const auto whole = wholeBlocks(text, error);
    if (!whole) return std::nullopt;
    std::string why;
    // The parser sees only blocks that passed their checksum, so an error here lies in what was
    // recorded.
    auto script = engine::InputScript::parse(*whole, why, knownOperations);
    if (!script) {
        error = "it is damaged (" + why + ")";
        return std::nullopt;
    }
    if (!script->lastCheckFrame()) {
        error = "it is damaged (not one whole frame)";
        return std::nullopt;
    }
    ReplayFile file{std::move(*script), {}, 0};
    // Taken from file.script, since the local script has been moved from by now.
    file.lastFrame = *file.script.lastCheckFrame();
    file.battles = battlesFrom(file.script.notes(), file.lastFrame);
    return file;
}

std::optional<ReplayFile> ReplayFile::load(const std::string& path, std::string& error,
                                           const std::set<std::string>* knownOperations) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = engine::Storage::readFile(path, engine::InputScript::kMaxBytes);
    } catch (const engine::StorageError& e) {
        error = e.what();
        return std::nullopt;
    }
    return read(std::string(bytes.begin(), bytes.end()), error, knownOperations);
}

// A file that cannot be read or whose notes do not parse gives an empty list, so one bad file does
// not stop a listing. Replays of other versions are listed too, as the version is not looked at.
std::vector<ReplayBattle> ReplayFile::battlesOf(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = engine::Storage::readFile(path, engine::InputScript::kMaxBytes);
    } catch (const engine::StorageError&) {
        return {};
    }
    // Only the note lines and the last check matter here.
    std::string notes;
    // Check lines are not handed to the parser, so the last frame has to be tracked here, from the
    // number that starts each of them.
    long long last = 0;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(" note ") != std::string::npos) notes += line + '\n';
        long long frame = 0;
        if (line.find(" check ") != std::string::npos && std::from_chars(line.data(), line.data() + line.size(), frame).ec == std::errc())
            last = frame;
    }
    std::string error;
    const auto script = engine::InputScript::parse(notes, error);
    return script ? battlesFrom(script->notes(), last) : std::vector<ReplayBattle>{};
}
