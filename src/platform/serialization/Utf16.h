#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 to UTF-16 and back. Bytes that are not valid UTF-8 (and lone surrogates on the way
// back) become U+FFFD, as the platform's own text decoders do, so any input converts.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

// The text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(std::string_view bytes);

}  // namespace engine
