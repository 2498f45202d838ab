#pragma once

// The version a kept replay names. A replay plays back only on the version that made it:
// raise this with every release whose battles could go another way for the same input.
inline constexpr const char* kGameVersion = "1.0.0";
