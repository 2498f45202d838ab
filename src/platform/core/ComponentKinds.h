#pragma once

#include <atomic>
#include <cstdint>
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
        return is<T>(answersAbout<T>(), c);
    }
    // The answers kept about T, fetched once to ask of every component of an object.
    using Answers = std::vector<signed char>;
    template <class T>
    Answers& answersAbout() const {
        return answersFor(askedId<T>()).row;
    }
    template <class T>
    bool is(Answers& row, const Component& c) const {
        const auto k = static_cast<size_t>(c.kind_);  // never attached: -1, past every row
        if (k < row.size() && row[k] != kUnknown) return row[k] == kYes;
        return learn<T>(row, c);
    }

    // The kinds that are a T, of those seen so far. A kind is told apart by one of its
    // components, `sampleOf(kind)`, once one is at hand (nullptr while none is).
    // The kinds not yet told apart are looked at again only once a sample has come since.
    template <class T, class SampleOf>
    const std::vector<int>& kindsThatAre(SampleOf sampleOf) const {
        Asked& a = answersFor(askedId<T>());
        if (a.seen == count() && a.samplesSeen == samples_) return a.kinds;
        for (; a.seen < count(); ++a.seen) a.untold.push_back(a.seen);
        std::erase_if(a.untold, [&](int kind) {
            const Component* c = sampleOf(kind);
            if (!c) return false;
            if (is<T>(*c)) a.kinds.push_back(kind);
            return true;
        });
        a.samplesSeen = samples_;
        return a.kinds;
    }
    // A kind that had no component at hand has one now.
    void noteSample() { ++samples_; }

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

    // Out of line: a kind is learnt once, and the lookups that only read stay short.
    template <class T>
    [[gnu::noinline, gnu::cold]] static bool learn(Answers& row, const Component& c) {
        if (c.kind_ < 0) return dynamic_cast<const T*>(&c) != nullptr;  // never attached
        const auto k = static_cast<size_t>(c.kind_);
        if (row.size() <= k) row.resize(k + 1, kUnknown);
        row[k] = dynamic_cast<const T*>(&c) ? kYes : kNo;
        return row[k] == kYes;
    }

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
    // What is known of one kind asked about.
    struct Asked {
        std::vector<signed char> row;  // by kind: whether it is one
        std::vector<int> kinds;        // those that are
        std::vector<int> untold;       // those not yet told apart
        int seen = 0;                  // the kinds looked at so far
        std::uint64_t samplesSeen = 0; // samples_ when the untold were last looked at
    };
    Asked& answersFor(int asked) const {
        if (asked_.size() <= static_cast<size_t>(asked)) asked_.resize(static_cast<size_t>(asked) + 1);
        return asked_[static_cast<size_t>(asked)];
    }

    std::unordered_map<std::type_index, int> ids_;
    std::uint64_t samples_ = 0;
    mutable std::vector<Asked> asked_;  // by the number of the kind asked about
};

}  // namespace engine
