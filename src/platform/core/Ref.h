#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// Shared by an object and every reference to it, so that a reference can tell that the
// object it points to has been destroyed (and never touches the freed memory).
struct LifeToken {
    bool alive = true;
    // Who this was, kept past its death so that a late access can say what it reached for.
    std::string name;
    const std::type_info* kind = nullptr;  // set for components: what kind of component

    void end(const std::string& whose) {
        if (!alive) return;
        alive = false;
        name = whose;
    }
};

// Stops the game with a line naming the destroyed (or never set) object that was reached
// through a reference. Kept out of line: the check is on every access, the stop is rare.
[[noreturn]] void stopOnDeadReference(const LifeToken* life, bool empty);
// Stops the game with this line, in every build.
[[noreturn]] void stopTheGame(const std::string& line);

// A reference to an engine object (a GameObject or a component) that turns false once
// the object is destroyed, like a pointer that nulls itself. Reaching through it (-> or *)
// after the object is gone stops the game with the object's name in every build, instead of
// touching freed memory; get() and the bool test are the ways to ask first.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p, std::shared_ptr<LifeToken> life) : ptr_(p), life_(std::move(life)) {}
    // From a live object (any type with lifeToken(): objects and components).
    Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    T* get() const { return alive() ? ptr_ : nullptr; }
    bool alive() const { return ptr_ != nullptr && life_ && life_->alive; }
    explicit operator bool() const { return alive(); }
    T* operator->() const {
        if (!alive()) [[unlikely]]
            stopOnDeadReference(life_.get(), ptr_ == nullptr);
        return ptr_;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return !alive(); }
    bool operator==(const T* p) const { return get() == p; }

    // Downcast that yields an empty reference when the object is of another kind.
    template <class U>
    Ref<U> as() const {
        U* p = alive() ? dynamic_cast<U*>(ptr_) : nullptr;
        return p ? Ref<U>(p, life_) : Ref<U>();
    }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

// A list of references that may outlive the frame it was filled in (a field that keeps the
// last find's result): an entry whose object is gone reads as nullptr instead of pointing at
// freed memory. Filled from a find's list of pointers and walked like one.
template <class T>
class RefList {
public:
    RefList() = default;
    RefList& operator=(const std::vector<T*>& objects) {
        refs_.assign(objects.begin(), objects.end());
        return *this;
    }

    class Iterator {
    public:
        explicit Iterator(typename std::vector<Ref<T>>::const_iterator at) : at_(at) {}
        T* operator*() const { return at_->get(); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return at_ != o.at_; }

    private:
        typename std::vector<Ref<T>>::const_iterator at_;
    };
    Iterator begin() const { return Iterator(refs_.begin()); }
    Iterator end() const { return Iterator(refs_.end()); }
    size_t size() const { return refs_.size(); }
    bool empty() const { return refs_.empty(); }
    void clear() { refs_.clear(); }

private:
    std::vector<Ref<T>> refs_;
};

}  // namespace engine
