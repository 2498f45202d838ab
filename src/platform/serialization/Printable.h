#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text from a file or a script made safe for one line on a terminal or in the log: control
// bytes (escape, newline, ...) and bytes that are not UTF-8 become \xNN, a backslash \\, and
// anything past `maxBytes` is cut, saying how much was left out.
inline constexpr std::size_t kPrintableBytes = 400;

std::string printable(std::string_view text, std::size_t maxBytes = kPrintableBytes);

}  // namespace engine
