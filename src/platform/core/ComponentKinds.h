#pragma once

#include <atomic>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// The kinds of component a world has seen, each by a small number, and for every kind the
// game asks about (a GC, any Collider) which of them are one. A lookup by kind then costs a
// table read instead of a dynamic_cast, which a frame full of lookups pays for dearly.
class ComponentKinds {
public:
    // The number of the component's own (most derived) kind; given once, at attach.
    int kindOf(const Component& c) {
        auto [it, added] = ids_.try_emplace(std::type_index(typeid(c)), static_cast<int>(ids_.size()));
        return it->second;
    }
    int count() const { return static_cast<int>(ids_.size()); }

    // Whether the component is a T; its kind is asked once and the answer kept.
    template <class T>
    bool is(const Component& c) const {
        if (c.kind_ < 0) return dynamic_cast<const T*>(&c) != nullptr;  // never attached
        std::vector<signed char>& row = row_(askedId<T>());
        const auto k = static_cast<size_t>(c.kind_);
        if (row.size() <= k) row.resize(k + 1, kUnknown);
        if (row[k] == kUnknown) row[k] = dynamic_cast<const T*>(&c) ? kYes : kNo;
        return row[k] == kYes;
    }

    // The component as a T, once is<T> said it is one.
    template <class T>
    static T* as(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }

private:
    static constexpr signed char kUnknown = 0, kYes = 1, kNo = 2;

    // A number per kind asked about, the same in every world.
    static int nextAskedId() {
        static std::atomic<int> next{0};
        return next++;
    }
    template <class T>
    static int askedId() {
        static const int id = nextAskedId();
        return id;
    }
    std::vector<signed char>& row_(int asked) const {
        if (rows_.size() <= static_cast<size_t>(asked)) rows_.resize(static_cast<size_t>(asked) + 1);
        return rows_[static_cast<size_t>(asked)];
    }

    std::unordered_map<std::type_index, int> ids_;
    mutable std::vector<std::vector<signed char>> rows_;  // [kind asked about][kind]
};

}  // namespace engine
