/*
 * Converts numbers to text and back for the save store. Both parsers trim blanks, take off one
 * sign, read the rest as an unsigned number and put the sign back at the end. Text left over after
 * the number makes the whole parse give nothing.
 */
#include "platform/core/NumberChars.h"
#include "state/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits off a leading sign; true when it was a minus.
bool takeSign(std::string_view& s) {
    if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
    const bool negative = s.front() == '-';
    s.remove_prefix(1);
    return negative;
}

}  // namespace

std::string NumberText::ofInt(std::int32_t v) { return std::to_string(v); }

std::string NumberText::ofFloat(float v) {
    char buf[64];
    const auto r = engine::toChars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<std::int32_t> NumberText::parseInt(std::string_view text) {
    std::string_view s = trimmed(text);
    const bool negative = takeSign(s);
    if (s.empty()) return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // Lets 2147483648 through, one above the largest value, because with a minus it is the
        // smallest; the check after the sign refuses it without one. Testing at every digit also
        // keeps a long text from overflowing the 64-bit sum.
        if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::optional<float> NumberText::parseFloat(std::string_view text) {
    std::string_view s = trimmed(text);
    const bool negative = takeSign(s);
    // A second sign is refused here, so "--5" gives nothing whatever the number reader itself
    // accepts.
    if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;

    // One decimal separator at most, either kind.
    std::string body(s);
    const auto comma = body.find(',');
    if (comma != std::string::npos) {
        // "1,5" becomes "1.5", while "1,234.5" and "1,2,3" give nothing: a comma is never taken as
        // a thousands separator.
        if (body.find(',', comma + 1) != std::string::npos || body.find('.') != std::string::npos) return std::nullopt;
        body[comma] = '.';
    }

    const char* first = body.data();
    const char* last = first + body.size();
    float v = 0;
    auto r = engine::fromChars(first, last, v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small for a float is a float near zero; too large does not parse.
        double d = 0;
        r = engine::fromChars(first, last, d);
        // "1e-50" fits a double and becomes a float zero; "1e50" is refused. The second read also
        // resets r, so the check for leftover text below still holds.
        if (r.ec != std::errc() || !(std::fabs(d) < 1)) return std::nullopt;
        v = static_cast<float>(d);
    } else if (r.ec != std::errc()) {
        return std::nullopt;
    }
    if (r.ptr != last) return std::nullopt;
    return negative ? -v : v;
}
