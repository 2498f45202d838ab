#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/SaveData.h"

// The save store's pairs in the order they were first added: the object the save file holds.
//
// Besides the pairs it keeps the two numbers the file's list carries, its capacity and its
// change counter, and maintains them the way that list does, so that a file read and
// written back unchanged keeps them and the file stays what other readers expect.
class DataState {
public:
    std::vector<SaveData> items;
    std::int32_t capacity = 0;   // length of the list's element array: 0, 4, 8, 16 ...
    std::int32_t version = 0;    // raised by every addition

    // Appends a pair, growing the capacity as the list does (first 4, then doubling).
    void AddItem(SaveData item);
    // The first pair with exactly this key, or nullptr.
    SaveData* find(const std::string& key);
    const SaveData* find(const std::string& key) const;

    bool operator==(const DataState&) const = default;

    // The largest array the list can have.
    static constexpr std::int32_t kMaxCapacity = 0x7FEFFFFF;
};
