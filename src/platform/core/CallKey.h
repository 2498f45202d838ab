#pragma once

#include <any>
#include <string>
#include <utility>

namespace engine {

// What a delayed call calls: an exposed operation by its name, or one member function of the
// behaviour that asked. Cancelling by the same name, or the same member function, finds it.
class CallKey {
public:
    explicit CallKey(std::string name) : name_(std::move(name)) {}
    template <class B>
    explicit CallKey(void (B::*method)()) : method_(method), same_(&sameMethod<B>) {}

    bool named() const { return same_ == nullptr; }
    const std::string& name() const { return name_; }

    bool operator==(const CallKey& o) const {
        if (named() || o.named()) return named() && o.named() && name_ == o.name_;
        return same_(method_, o.method_);
    }

private:
    template <class B>
    static bool sameMethod(const std::any& a, const std::any& b) {
        using Method = void (B::*)();
        const Method* x = std::any_cast<Method>(&a);
        const Method* y = std::any_cast<Method>(&b);
        return x && y && *x == *y;
    }

    std::string name_;
    std::any method_;
    bool (*same_)(const std::any&, const std::any&) = nullptr;
};

}  // namespace engine
