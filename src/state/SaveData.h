#pragma once

#include <string>
#include <utility>

// One pair of the save store: a readable key and its value text, scrambled.
class SaveData {
public:
    SaveData() = default;
    SaveData(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}

    std::string Key;
    std::string Value;

    bool operator==(const SaveData&) const = default;
};
