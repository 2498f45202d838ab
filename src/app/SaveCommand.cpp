#include "app/SaveCommand.h"

#include "app/SaveKeyCheck.h"
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/device/FolderLock.h"
#include "platform/device/Storage.h"
#include "platform/serialization/NrbfError.h"
#include "platform/serialization/Printable.h"
#include "platform/serialization/Utf16.h"
#include "state/DataStateCodec.h"
#include "state/SaveSystem.h"
#include "state/SerializatorBinary.h"

namespace {

constexpr int kUsageError = 2;

const char* const kUsage =
    "usage: featherstorm save dump FILE [--scramble N]\n"
    "       featherstorm save set FILE KEY VALUE [--create] [--raw] [--scramble N]\n"
    "--create makes FILE when it does not exist; --raw writes VALUE as given, unchecked\n"
    "N is the value scramble constant, decimal or 0x hex (default the game's own)\n";

struct Arguments {
    std::vector<std::string> words;   // after "save"
    std::uint8_t scramble = SaveSystem::kDefaultScramble;
    bool create = false;  // set may make a new file
    bool raw = false;     // set writes the value without checking it against the game's keys
};

std::optional<std::uint8_t> parseConstant(const std::string& text) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    unsigned long v = 0;
    for (char c : digits) {
        int d = c >= '0' && c <= '9' ? c - '0' : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                : hex && c >= 'A' && c <= 'F'                                ? c - 'A' + 10
                                                                             : -1;
        if (d < 0) return std::nullopt;
        v = v * (hex ? 16 : 10) + static_cast<unsigned long>(d);
    }
    if (v > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(v);
}

std::optional<Arguments> parse(int argc, char** argv) {
    Arguments a;
    for (int i = 2; i < argc; ++i) {
        const std::string w = argv[i];
        if (w == "--scramble") {
            if (i + 1 >= argc) return std::nullopt;
            const auto n = parseConstant(argv[++i]);
            if (!n) return std::nullopt;
            a.scramble = *n;
        } else if (w == "--create") {
            a.create = true;
        } else if (w == "--raw") {
            a.raw = true;
        } else {
            a.words.push_back(w);
        }
    }
    return a;
}

// One line on the terminal: bytes from the file or the command line could be anything, and
// there could be megabytes of them.
void say(const std::string& line) { std::cerr << engine::printable(line) << '\n'; }

// One line naming the file, the offset and the reason.
int unreadable(const std::string& path, const std::string& offsetAndReason) {
    say(path + ": " + offsetAndReason);
    return 1;
}

int unreadable(const std::string& path, const engine::StorageError& e) {
    return unreadable(path, std::string("offset 0: ") + e.what());
}

// Reads the file, or says in one line why not and gives the exit code.
std::optional<DataState> loaded(const std::string& path, int& code) {
    try {
        return SerializatorBinary::LoadBinary(path);
    } catch (const engine::NrbfError& e) {
        code = unreadable(path, e.what());
    } catch (const engine::StorageError& e) {
        code = unreadable(path, e);
    } catch (const std::bad_alloc&) {
        code = unreadable(path, "offset 0: not enough memory to read it");
    }
    return std::nullopt;
}

int dump(const std::string& path, std::uint8_t scramble) {
    int code = 0;
    const std::optional<DataState> read = loaded(path, code);
    if (!read) return code;
    const DataState& data = *read;
    std::string out = "# size=" + std::to_string(data.items.size()) + " capacity=" + std::to_string(data.capacity) +
                      " version=" + std::to_string(data.version) + "\n";
    for (const SaveData& d : data.items)
        out += engine::Json::quote(engine::validUtf8(d.Key)) + "\t" +
               engine::Json::quote(SaveSystem::Crypt(d.Value, scramble)) + "\n";
    std::cout << out << std::flush;
    return 0;
}

// Long enough for another `save set` to finish, short enough to give up on a running game.
constexpr double kWaitForTheFolder = 2.0;

std::string folderOf(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

// The value as the game will read it, after a warning if there is one; nothing when refused.
std::optional<std::string> checkedValue(const std::string& key, const std::string& value) {
    const SaveValueCheck check = checkSaveValue(key, value);
    if (!check.value) {
        say("refused: " + check.message);
        return std::nullopt;
    }
    if (!check.message.empty()) say("warning: " + check.message);
    return check.value;
}

int tooBig(const std::string& path) {
    say(path + ": refused: the file would have more than the " + std::to_string(SerializatorBinary::kMaxFileBytes) +
        " bytes the game reads");
    return 1;
}

int set(const std::string& path, const std::string& key, const std::string& given, const Arguments& args) {
    // The game and `save dump` refuse a bigger file, so it must not be written.
    if (key.size() + given.size() > SerializatorBinary::kMaxFileBytes) return tooBig(path);
    const std::optional<std::string> value = args.raw ? given : checkedValue(key, given);
    if (!value) return 1;
    // A running game would write its own store over this change when it quits.
    std::string error;
    const auto folderLock = engine::FolderLock::take(folderOf(path), kWaitForTheFolder, error);
    if (!folderLock) {
        say(error);
        return 1;
    }
    engine::Storage::removeLeftTemporaries(path);
    DataState data;
    if (!engine::Storage::fileExists(path) && !args.create) {
        say(path + ": no such save file (--create makes a new one)");
        return 1;
    }
    if (engine::Storage::fileExists(path)) {
        int code = 0;
        std::optional<DataState> read = loaded(path, code);
        if (!read) return code;
        data = std::move(*read);
    }
    const std::string scrambled = SaveSystem::Crypt(*value, args.scramble);
    if (SaveData* existing = data.find(key))
        existing->Value = scrambled;
    else
        data.AddItem(SaveData(key, scrambled));
    const auto bytes = DataStateCodec::encode(data);
    if (bytes.size() > SerializatorBinary::kMaxFileBytes) return tooBig(path);
    try {
        engine::Storage::writeFileAtomically(path, bytes);
        // A change made on purpose is the new good state: the game must not go back on it.
        if (engine::Storage::readFile(path, SerializatorBinary::kMaxFileBytes) == bytes)
            engine::Storage::writeFileAtomically(path + SaveSystem::kLastGoodSuffix, bytes);
    } catch (const engine::StorageError& e) {
        say(e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int runSaveCommand(int argc, char** argv) {
    const auto args = parse(argc, argv);
    if (!args || args->words.empty()) {
        std::cerr << kUsage;
        return kUsageError;
    }
    const auto& w = args->words;
    if (w[0] == "dump" && w.size() == 2) return dump(w[1], args->scramble);
    // The store never keeps an empty key (its setters ignore one), so neither does this.
    if (w[0] == "set" && w.size() == 4 && !w[2].empty()) return set(w[1], w[2], w[3], *args);
    std::cerr << kUsage;
    return kUsageError;
}
