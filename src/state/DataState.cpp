/*
 * Keeps the pairs in insertion order and looks them up by a linear scan. Adding does not check for
 * an equal key, so a later duplicate stays hidden behind the first.
 */
#include "state/DataState.h"

#include <algorithm>

void DataState::AddItem(SaveData item) {
    const auto size = static_cast<std::int64_t>(items.size());
    if (size >= capacity) {
        std::int64_t grown = capacity == 0 ? 4 : std::int64_t{capacity} * 2;
        grown = std::min<std::int64_t>(grown, kMaxCapacity);
        // A full array of 4 grows to 8. The max covers a capacity far below the count: 0 with 10
        // pairs gives 11, not 4.
        capacity = static_cast<std::int32_t>(std::max(grown, size + 1));
    }
    items.push_back(std::move(item));
    // The counter wraps around like the list's own (a file may start it anywhere).
    version = static_cast<std::int32_t>(static_cast<std::uint32_t>(version) + 1u);
}

// The pointer goes into items, so an addition that reallocates the vector invalidates it.
SaveData* DataState::find(const std::string& key) {
    auto it = std::find_if(items.begin(), items.end(), [&](const SaveData& d) { return d.Key == key; });
    return it == items.end() ? nullptr : &*it;
}

const SaveData* DataState::find(const std::string& key) const { return const_cast<DataState*>(this)->find(key); }
