#include "app/SaveKeyCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

#include "state/NumberText.h"
#include "state/StateTable.h"

namespace {

enum class Kind { Int, Float, Flag };

// A key the game reads at start-up, with the range it brings a loaded value into.
struct GameKey {
    std::string key;
    Kind kind;
    double lo, hi;
};

constexpr double kLeastInt = std::numeric_limits<std::int32_t>::min();
constexpr double kAnyInt = std::numeric_limits<std::int32_t>::max();

template <class T>
GameKey keyOf(const char* key, const StateSlot<T>& slot) {
    if constexpr (std::is_same_v<T, bool>) {
        return {key, Kind::Flag, 0, 1};
    } else {
        const bool any = slot.range.rule == LoadRule::AsStored;
        const double lo = any ? (std::is_same_v<T, float> ? -std::numeric_limits<float>::max() : kLeastInt) : slot.range.lo;
        const double hi = any ? (std::is_same_v<T, float> ? std::numeric_limits<float>::max() : kAnyInt) : slot.range.hi;
        return {key, std::is_same_v<T, float> ? Kind::Float : Kind::Int, lo, hi};
    }
}

// The saved rows of the global state's table, and the chosen ship (a field of the instance).
const std::vector<GameKey>& gameKeys() {
    static const std::vector<GameKey> keys = [] {
        std::vector<GameKey> out;
        for (const StateField& f : stateTable())
            if (f.saved()) std::visit([&](const auto& slot) { out.push_back(keyOf(f.key, slot)); }, f.slot);
        out.push_back({"playerIndex", Kind::Int, 0, 3});
        return out;
    }();
    return keys;
}

std::string lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Edits (insertions, deletions, changes) between two short texts.
size_t distance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

const GameKey* gameKey(const std::string& key) {
    for (const GameKey& k : gameKeys())
        if (key == k.key) return &k;
    return nullptr;
}

// A game key this one was probably meant to be: the same but for blanks or case, or a slip
// of two letters.
const GameKey* nearMiss(const std::string& key) {
    for (const GameKey& k : gameKeys())
        if (lowered(trimmed(key)) == lowered(trimmed(k.key))) return &k;
    for (const GameKey& k : gameKeys())
        if (key.size() > 4 && distance(lowered(key), lowered(k.key)) <= 2) return &k;
    return nullptr;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string range(const GameKey& k) {
    auto num = [](double v) { return NumberText::ofFloat(static_cast<float>(v)); };
    if (k.hi >= kAnyInt) return "at least " + num(k.lo);
    return num(k.lo) + " to " + num(k.hi);
}

SaveValueCheck refused(const std::string& why) { return {std::nullopt, why}; }

SaveValueCheck checkFlag(const GameKey& k, const std::string& value) {
    const std::string v = lowered(trimmed(value));
    if (v == "1" || v == "0") return {v, v == value ? "" : "wrote " + quoted(v) + " for " + quoted(value)};
    const bool on = v == "true" || v == "yes" || v == "on";
    const bool off = v == "false" || v == "no" || v == "off";
    if (!on && !off)
        return refused(quoted(value) + " is not a flag; " + quoted(k.key) + " is 1 (on) or 0 (off)");
    const std::string text = on ? "1" : "0";
    return {text, "wrote " + quoted(text) + " for " + quoted(value) + ": the game reads a flag as 1 or 0"};
}

SaveValueCheck checkInt(const GameKey& k, const std::string& value) {
    const auto v = NumberText::parseInt(value);
    if (!v) return refused(quoted(value) + " is not a whole number; " + quoted(k.key) + " is one, " + range(k));
    if (*v < k.lo || *v > k.hi) return refused(quoted(k.key) + " is " + range(k) + ", not " + value);
    SaveValueCheck ok{NumberText::ofInt(*v), ""};
    if (k.key == "fps" && *v != 30 && *v != 45 && *v != 60 && *v != 90)
        ok.message = "the game sets no frame-rate cap for " + value + " (it offers 30, 45, 60 and 90)";
    return ok;
}

SaveValueCheck checkFloat(const GameKey& k, const std::string& value) {
    const auto v = NumberText::parseFloat(value);
    if (!v || !std::isfinite(*v))
        return refused(quoted(value) + " is not a number; " + quoted(k.key) + " is one, " + range(k));
    if (*v < k.lo || *v > k.hi) return refused(quoted(k.key) + " is " + range(k) + ", not " + value);
    return {NumberText::ofFloat(*v), ""};
}

}  // namespace

SaveValueCheck checkSaveValue(const std::string& key, const std::string& value) {
    const GameKey* k = gameKey(key);
    if (!k) {
        const GameKey* near = nearMiss(key);
        if (!near) return {value, ""};
        const bool blanks = trimmed(key) == trimmed(near->key);
        return {value, "the game reads no key " + quoted(key) + "; did you mean " + quoted(near->key) +
                           (blanks && near->key.back() == ' ' ? ", with its trailing blank?" : "?")};
    }
    switch (k->kind) {
        case Kind::Flag: return checkFlag(*k, value);
        case Kind::Int: return checkInt(*k, value);
        case Kind::Float: return checkFloat(*k, value);
    }
    return {value, ""};
}
