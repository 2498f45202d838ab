#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts of the save store. Written in one fixed form whatever the device's locale
// ("1.5", "2", "-3", "100"), so a file reads back the same everywhere; read leniently, with
// "." or "," as the decimal separator, since files written by earlier builds used the
// locale's separator.
class NumberText {
public:
    static std::string ofInt(std::int32_t v);
    // The shortest text that reads back as exactly the same float.
    static std::string ofFloat(float v);

    // A whole decimal number in 32 bits, with an optional sign and surrounding blanks.
    static std::optional<std::int32_t> parseInt(std::string_view text);
    // A decimal number with an optional fraction and exponent, or NaN / infinity.
    static std::optional<float> parseFloat(std::string_view text);
};
