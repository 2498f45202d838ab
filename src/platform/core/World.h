#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"

namespace engine {

class Behaviour;
class PhysicsWorld;
class WiringLog;

// The engine's state: every live object, the clocks, the scheduler, the scenes and the
// physics world. One frame of the game is one call of step().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose frame or scene load is running now: the one the game's static helpers
    // (Time, Application) reach. Outside a step or a load no world is current; objects and
    // components reach their own world through world().
    static World& current();
    static bool hasCurrent();
    // Makes a world current for a while (its frames and loads do; a tool that drives a
    // world's objects from outside a frame may too), and restores the one before at its end.
    class Scope {
    public:
        explicit Scope(World& w);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        World* previous_;
    };

    // --- objects ---
    // A new empty object. Inside a scene build or a template it wakes with the rest of the tree.
    GameObject& create(const std::string& name, GameObject* parent = nullptr);
    // Copies a template. Without a position the copy keeps the template's own place and turn.
    GameObject* instantiate(const Template& t);
    GameObject* instantiate(const Template& t, Vec3 position);
    GameObject* instantiate(const Template& t, Vec3 position, Vec3 eulerAngles);
    GameObject* instantiate(const Template& t, GameObject* parent);
    // Destruction happens at the end of the frame (or once `delay` scaled seconds have passed).
    void destroy(GameObject* object, float delay = 0);
    void destroy(Component* component);
    void keepAcrossScenes(GameObject& object);

    // Finds see active objects only, including ones whose destruction was asked this frame.
    GameObject* find(const std::string& name) const;
    // By tag, first the oldest object; the index by tag keeps them without a look at any other.
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    // Components by kind, first the one on the oldest object; the index by kind keeps them
    // without a look at any other object.
    template <class T>
    T* findComponent() const {
        return findComponentWhere<T>([](const T&) { return true; });
    }
    // The first, in the order findComponents gives, that `keeps` accepts; no list is built,
    // and `keeps` is asked only of components that could still come first.
    template <class T, class Keeps>
    T* findComponentWhere(Keeps keeps) const {
        Component* first = nullptr;
        for (int kind : kindsThatAre<T>()) {
            for (Component* c : kindLists_[static_cast<size_t>(kind)].items) {
                if (first && !before(*c, *first)) break;  // each kind's list is in place order
                if (findable(*c) && keeps(*ComponentKinds::as<T>(c))) {
                    first = c;
                    break;
                }
            }
        }
        return first ? ComponentKinds::as<T>(first) : nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<Component*> found;
        int lists = 0;
        for (int kind : kindsThatAre<T>()) {
            const KindList& list = kindLists_[static_cast<size_t>(kind)];
            if (list.items.empty()) continue;
            ++lists;
            for (Component* c : list.items)
                if (findable(*c)) found.push_back(c);
        }
        if (lists > 1) sortByPlace(found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(ComponentKinds::as<T>(c));
        return out;
    }
    ComponentKinds& componentKinds() { return kinds_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t liveObjectCount() const { return objects_.size(); }
    // The most objects alive at once since the world began.
    size_t peakObjectCount() const { return peakObjects_; }

    // --- time ---
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    void setTimeScale(float s) { clock_.timeScale = s < 0 ? 0 : s; }
    void setFixedDeltaTime(float dt);
    // Pausing keeps the time scale and the physics step as they are, so resuming goes on
    // exactly where the game stood (slow motion included).
    void setPaused(bool on) { clock_.paused = on; }
    bool paused() const { return clock_.paused; }

    // --- the frame ---
    // Runs one frame that took `realDelta` seconds of real time.
    void step(float realDelta);
    // Runs the app-quit handlers of every behaviour (once).
    void quit();
    // Runs them now without ending anything, for a platform that may end the app without
    // another word (a phone's browser drops a page once it is out of sight); they run again
    // at the next such moment and at quit.
    void runQuitHandlers();
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

    // Hooks of the backends: input is read before the physics steps, drawing after the
    // destruction at the end of the frame.
    using Hook = std::function<void()>;
    void addInputHook(Hook h) { inputHooks_.push_back(std::move(h)); }
    void addDrawHook(Hook h) { drawHooks_.push_back(std::move(h)); }

    // --- checking the wiring ---
    // From now on notes every find, tag comparison and delayed call by name, and every name
    // and tag an object is given, for a wiring check (off in the game: it costs a little).
    void recordWiring();
    WiringLog* wiringLog() const { return wiring_.get(); }

    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    PhysicsWorld& physics();
    bool hasPhysics() const { return physics_ != nullptr; }

    // Engine internals used by GameObject, Component and the scene manager.
    void onActiveChanged(GameObject& object, bool nowActive);
    void onComponentEnabledChanged(Component& c, bool enabled);
    void onComponentAttached(Component& c);
    void beginBuild() { ++buildDepth_; }
    void endBuild() { --buildDepth_; }
    bool building() const { return buildDepth_ > 0; }
    // Wakes a built tree: creation and enable calls, object by object, parents first.
    void wake(GameObject& root);
    void wakeAll(const std::vector<GameObject*>& roots);
    // Ends every object not kept across scenes (used by scene loads).
    void clearScene();

private:
    // Every attached component of one kind, in the order finds return them: by object, oldest
    // first, then by place on the object. Destroyed ones leave at the end of the frame.
    struct KindList {
        std::vector<Component*> items;
        bool holdsDead = false;
    };
    template <class T>
    const std::vector<int>& kindsThatAre() const {
        return kinds_.kindsThatAre<T>([this](int kind) -> const Component* {
            const auto k = static_cast<size_t>(kind);
            return k < kindLists_.size() && !kindLists_[k].items.empty() ? kindLists_[k].items.front() : nullptr;
        });
    }
    static bool findable(const Component& c);
    static bool before(const Component& a, const Component& b);
    static void sortByPlace(std::vector<Component*>& list);
    void addToKindList(Component& c);
    friend class GameObject;
    void onTagChanged(GameObject& o, const std::string& old);
    void dropDeadFromTagLists();
    void noteDeadComponent(Component& c);
    void dropDeadFromKindLists();

    void runPendingStarts();
    void physicsSteps();
    void perFrameCalls();
    void runDelayedDestroys();
    void destroyPending();
    void destroyNow(GameObject& object);
    void wakeComponent(Component& c);
    void disableTree(GameObject& object, bool changedItself);
    void enableTree(GameObject& object);
    void callEnable(Behaviour& b);
    void callDisable(Behaviour& b);
    void removeDead();

    Clock clock_;
    Scheduler scheduler_{clock_};
    SceneManager scenes_{*this};
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<WiringLog> wiring_;
    ComponentKinds kinds_;
    std::vector<KindList> kindLists_;  // by kind number
    std::uint64_t nextAttachOrder_ = 1;
    // Every object by tag, oldest first; dead ones leave at the end of the frame.
    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;   // in creation order
    // Those that may still have a physics step handler, in creation order: a behaviour without
    // one leaves after its first step, so that a big sky's steps do not visit every behaviour.
    std::vector<Behaviour*> physicsStepBehaviours_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> startBatch_;  // runPendingStarts' room, kept between frames
    std::vector<GameObject*> pendingDestroy_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    double firstDelayedDestroy_ = 0;  // no delayed destroy is due before it
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<Hook> inputHooks_;
    std::vector<Hook> drawHooks_;
    double physicsAccumulator_ = 0;
    std::uint64_t nextObjectId_ = 1;
    size_t peakObjects_ = 0;
    int buildDepth_ = 0;
    bool deadBehaviours_ = false;
    bool deadComponents_ = false;
    bool quitRequested_ = false;
    bool quitDone_ = false;
};

// Shorthands for the game's code.
inline World& world() { return World::current(); }

}  // namespace engine
