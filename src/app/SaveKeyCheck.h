#pragma once

#include <optional>
#include <string>

// What `featherstorm save set` knows of the keys the game reads: their types and the ranges
// the game accepts, so that a value typed by hand reaches the game as the game reads it.
struct SaveValueCheck {
    std::optional<std::string> value;  // the text to write; nothing when refused
    std::string message;               // why it was refused, or a warning to show with the write
};

SaveValueCheck checkSaveValue(const std::string& key, const std::string& value);
