#include "platform/serialization/Printable.h"

#include <cstdint>

namespace engine {

namespace {

// Bytes in the well-formed UTF-8 sequence starting at `at`, or 0 when there is none.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || at + n > text.size()) return 0;
    if (n == 2 && lead < 0xC2) return 0;   // an overlong spelling of a one-byte character
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<std::uint8_t>(text[at + i]) & 0xC0) != 0x80) return 0;
    return n;
}

// U+0080 to U+009F are control characters too: some terminals obey them.
bool isControlCharacter(std::string_view text, std::size_t at) {
    return static_cast<std::uint8_t>(text[at]) == 0xC2 && static_cast<std::uint8_t>(text[at + 1]) < 0xA0;
}

void appendEscaped(std::string& out, std::uint8_t byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

}  // namespace

std::string printable(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size() && out.size() < maxBytes) {
        const auto byte = static_cast<std::uint8_t>(text[at]);
        const std::size_t n = sequenceLength(text, at);
        if (byte == '\\') {
            out += "\\\\";
        } else if (n == 1 && byte >= 0x20 && byte != 0x7F) {
            out += static_cast<char>(byte);
        } else if (n > 1 && !isControlCharacter(text, at)) {
            out.append(text.substr(at, n));
            at += n;
            continue;
        } else {
            appendEscaped(out, byte);
        }
        ++at;
    }
    if (at < text.size()) out += "... (" + std::to_string(text.size() - at) + " more bytes)";
    return out;
}

}  // namespace engine
