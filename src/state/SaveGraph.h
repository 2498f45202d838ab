#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The names and ids of the save file's object graph, as the standard writer of the binary
// object format spells it: the DataState (id 1), the library the game's classes live in
// (id 2), the list (3), its element array (4), the pairs from 5 and then their strings.
namespace SaveGraph {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kListId = 3;
constexpr std::int32_t kArrayId = 4;
constexpr std::int32_t kFirstPairId = 5;

constexpr std::string_view kRootClass = "DataState";
constexpr std::string_view kItemsMember = "items";
constexpr std::string_view kArrayMember = "_items";
constexpr std::string_view kSizeMember = "_size";
constexpr std::string_view kVersionMember = "_version";
constexpr std::string_view kPairClass = "SaveData";
constexpr std::string_view kKeyMember = "<Key>k__BackingField";
constexpr std::string_view kValueMember = "<Value>k__BackingField";
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[SaveData,";
constexpr std::string_view kListSuffix = "]]";

inline std::string libraryFullName(std::string_view shortName) {
    return std::string(shortName) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

// The list's class name carries the full name of the game's library.
inline std::string listClassName(std::string_view libraryFullName) {
    std::string name;
    name.reserve(kListPrefix.size() + 1 + libraryFullName.size() + kListSuffix.size());
    return name.append(kListPrefix).append(" ").append(libraryFullName).append(kListSuffix);
}

// A reader takes the list of any library's SaveData.
inline bool isListOfSaveData(std::string_view className) {
    return className.starts_with(kListPrefix) && className.ends_with(kListSuffix);
}

}  // namespace SaveGraph
