#include "platform/serialization/NrbfGraph.h"

#include <algorithm>

namespace engine {

int NrbfClassInfo::memberIndex(std::string_view member) const {
    for (size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return static_cast<int>(i);
    return -1;
}

const NrbfValue* NrbfObject::member(std::string_view name) const {
    if (kind != Kind::Class || !info) return nullptr;
    const int i = info->memberIndex(name);
    return i < 0 ? nullptr : &values[static_cast<size_t>(i)];
}

namespace {
constexpr std::uint32_t kNoObject = 0xFFFFFFFFu;
}

const NrbfObject* NrbfGraph::find(std::int32_t id) const {
    if (!dense_.empty()) {
        const std::int64_t slot = std::int64_t{id} - firstId_;
        if (slot < 0 || slot >= static_cast<std::int64_t>(dense_.size())) return nullptr;
        const std::uint32_t at = dense_[static_cast<std::size_t>(slot)];
        return at == kNoObject ? nullptr : &objects[at];
    }
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), std::pair<std::int32_t, std::uint32_t>(id, 0));
    return it != sorted_.end() && it->first == id ? &objects[it->second] : nullptr;
}

const NrbfObject* NrbfGraph::indexObjects() {
    dense_.clear();
    sorted_.clear();
    if (objects.empty()) return nullptr;
    std::int64_t lo = objects.front().id, hi = lo;
    for (const NrbfObject& o : objects) lo = std::min<std::int64_t>(lo, o.id), hi = std::max<std::int64_t>(hi, o.id);

    if (hi - lo < 4 * static_cast<std::int64_t>(objects.size()) + 64) {
        firstId_ = static_cast<std::int32_t>(lo);
        dense_.assign(static_cast<std::size_t>(hi - lo + 1), kNoObject);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            std::uint32_t& slot = dense_[static_cast<std::size_t>(objects[i].id - lo)];
            if (slot != kNoObject) return &objects[i];
            slot = static_cast<std::uint32_t>(i);
        }
        return nullptr;
    }
    sorted_.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) sorted_.emplace_back(objects[i].id, static_cast<std::uint32_t>(i));
    // Equal ids sort by stream position, so the second of a pair is the one defined twice.
    std::sort(sorted_.begin(), sorted_.end());
    for (std::size_t i = 1; i < sorted_.size(); ++i)
        if (sorted_[i].first == sorted_[i - 1].first) return &objects[sorted_[i].second];
    return nullptr;
}

}  // namespace engine
