#pragma once
// Numbers to and from text as <charconv> writes and reads them, on every build: Emscripten's
// C++ library (3.1.6) converts whole numbers but not floating ones, and there FloatText.h
// stands in for those.
#include <charconv>
#include <type_traits>

#include "platform/core/FloatText.h"

namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr bool kLibraryConvertsFloats = false;
#else
inline constexpr bool kLibraryConvertsFloats = true;
#endif

template <class T>
std::to_chars_result toChars(char* first, char* last, T v) {
    if constexpr (std::is_floating_point_v<T> && !kLibraryConvertsFloats) return float_text::toChars(first, last, v);
    else return std::to_chars(first, last, v);
}

template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& v) {
    if constexpr (std::is_floating_point_v<T> && !kLibraryConvertsFloats) return float_text::fromChars(first, last, v);
    else return std::from_chars(first, last, v);
}

}  // namespace engine
