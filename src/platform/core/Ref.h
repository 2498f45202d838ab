#pragma once

#include <memory>
#include <string>
#include <typeinfo>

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

}  // namespace engine
