#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// Progress of a scene that loads behind a loading screen; polled once per frame.
struct AsyncLoad {
    int sceneIndex = -1;
    float progress = 0;   // 0..1
    bool isDone = false;
};

// The game's scenes by build index and name. A load happens at the end of the frame: every
// object not kept across scenes ends (with its sequences and delayed calls), then the
// scene's builder runs and its objects wake in build order.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : world_(world) {}

    void add(int index, const std::string& name, Builder builder);
    // A scene built in parts, one after another (a page's start builds each in a task of its own).
    void add(int index, const std::string& name, std::vector<Builder> parts);
    bool has(int index) const;
    int indexOf(const std::string& name) const;   // -1 when unknown
    int count() const { return static_cast<int>(scenes_.size()); }
    const std::string& nameOf(int index) const;
    // The parts of a scene's builder, nothing when unknown (tools that look at a scene without
    // loading it run them all, in order).
    const std::vector<Builder>* partsOf(int index) const {
        const Entry* e = entry(index);
        return e ? &e->parts : nullptr;
    }

    // Of several requests before the scene changes, the newest wins.
    // Loads at the end of this frame.
    void load(int index);
    void load(const std::string& name);
    // Loads over a few frames; the scene changes at the end of the frame the progress reaches 1.
    std::shared_ptr<AsyncLoad> loadAsync(int index);
    std::shared_ptr<AsyncLoad> loadAsync(const std::string& name);
    // Loads at once (start-up and tests; never from inside a frame).
    void loadNow(int index);
    // loadNow in steps, for a start made of short steps: the last scene's objects gone, each
    // part of the new one built in turn, then the objects they built woken. Nothing else runs
    // between them.
    void beginBuildNow(int index);
    void buildPartNow(size_t part);
    void wakeBuilt();

    int activeIndex() const { return active_; }
    const std::string& activeName() const;
    // How many scenes were loaded so far: a scene loaded again over itself counts too.
    int loadCount() const { return loads_; }

    // How many frames an asynchronous load spreads over.
    void setAsyncFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }

    // Called by the frame loop.
    void advanceAsync();
    void processPending();

private:
    struct Entry {
        int index;
        std::string name;
        std::vector<Builder> parts;
    };
    const Entry* entry(int index) const;

    World& world_;
    std::vector<Entry> scenes_;
    int active_ = -1;
    int loads_ = 0;
    int pending_ = -1;
    // The scene being built in steps, and the objects built so far, not woken yet.
    const Entry* building_ = nullptr;
    size_t firstBuilt_ = 0;
    std::shared_ptr<AsyncLoad> async_;
    int asyncFrames_ = 12;
    int asyncStep_ = 0;
};

}  // namespace engine
