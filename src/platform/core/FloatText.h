#pragma once
// Floating-point numbers to and from text for a C++ library that lacks std::to_chars and
// std::from_chars for them (Emscripten's, 3.1.6), on the C library's conversions, keeping what
// the game relies on: the shortest text that reads back as the same number (fixed or
// scientific, whichever is shorter, fixed on a tie), and reading that stops where the number
// ends, takes no leading blank or '+', reports a number out of range and then leaves the value
// as it was. Only the browser build uses it (through NumberChars.h); the desktop tests
// hold it to the standard library's answers.
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace float_text {

template <class T>
T readBack(const char* text) {
    if constexpr (sizeof(T) == sizeof(float)) return std::strtof(text, nullptr);
    else return std::strtod(text, nullptr);
}

// The fewest significant digits, in scientific form ("1.25e+03"), that read back as `v`.
template <class T>
std::string shortestScientific(T v) {
    char buf[64];
    const int most = sizeof(T) == sizeof(float) ? 9 : 17;
    for (int p = 0; p < most; ++p) {
        std::snprintf(buf, sizeof buf, "%.*e", p, static_cast<double>(v));
        if (readBack<T>(buf) == v) break;
    }
    return buf;
}

// The same number written out in fixed form ("1250"); a whole number shows all its digits,
// exactly ("123456792", not "123456790").
template <class T>
std::string asFixed(const std::string& scientific, T v) {
    const size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string out = negative ? "-" : "";
    if (exponent < 0) {
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
        return buf;
    } else {
        const size_t point = static_cast<size_t>(exponent) + 1;
        out += digits.substr(0, point) + "." + digits.substr(point);
    }
    return out;
}

template <class T>
std::to_chars_result toChars(char* first, char* last, T v) {
    std::string text;
    if (std::isnan(v)) {
        text = std::signbit(v) ? "-nan" : "nan";
    } else if (std::isinf(v)) {
        text = v < 0 ? "-inf" : "inf";
    } else if (v == 0) {
        text = std::signbit(v) ? "-0" : "0";
    } else {
        const std::string scientific = shortestScientific(v);
        const std::string fixed = asFixed(scientific, v);
        text = fixed.size() <= scientific.size() ? fixed : scientific;
    }
    if (text.size() > static_cast<size_t>(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
    const std::string text(first, last);
    const char* s = text.c_str();
    const char* body = s + (s[0] == '-' ? 1 : 0);
    // No blank, no '+', and no hexadecimal: "0x1" reads as 0 up to the x.
    const char c = *body;
    if (!(c >= '0' && c <= '9') && c != '.' && c != 'i' && c != 'I' && c != 'n' && c != 'N')
        return {first, std::errc::invalid_argument};
    if (body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        value = s[0] == '-' ? -static_cast<T>(0) : static_cast<T>(0);
        return {first + (body - s) + 1, std::errc()};
    }
    char* end = nullptr;
    errno = 0;
    T v;
    if constexpr (sizeof(T) == sizeof(float)) v = std::strtof(s, &end);
    else v = std::strtod(s, &end);
    if (end == s) return {first, std::errc::invalid_argument};
    // Too large, or too small to be anything but zero; a number in the smallest range
    // (subnormal) the C library also flags, but it is a number.
    if (errno == ERANGE && (v == 0 || std::isinf(v))) return {first + (end - s), std::errc::result_out_of_range};
    value = v;
    return {first + (end - s), std::errc()};
}

}  // namespace float_text
