#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class World;

// A recipe for an object tree that the game copies into the scene (a bird, a bullet, an
// effect, a ship). Cheap to copy; an empty template is the "nothing here" entry of a list.
class Template {
public:
    using Factory = std::function<GameObject&(World&)>;

    Template() = default;
    Template(std::string name, Factory factory)
        : name_(std::move(name)), factory_(std::make_shared<Factory>(std::move(factory))) {}

    bool empty() const { return !factory_; }
    explicit operator bool() const { return !empty(); }
    const std::string& name() const { return name_; }
    bool operator==(const Template& o) const { return factory_ == o.factory_; }

    // Builds the tree without waking it; World::instantiate places and wakes it.
    GameObject& build(World& world) const { return (*factory_)(world); }

private:
    std::string name_;
    std::shared_ptr<Factory> factory_;
};

}  // namespace engine
