/*
 * Keeps the objects of one world and drives them frame by frame. Objects built from a template
 * stay dormant until the whole tree stands, then wake: creation, enable, and a start queued for
 * the next round of starts. Each step updates the clock, runs starts, physics, frame calls and
 * scheduled work, then carries out the destructions asked for. Destroyed things are first marked
 * dead and only afterwards dropped from the lists and freed, so that handlers can ask for
 * destruction while the lists are being walked. Handlers reach the world as the current one, set
 * by a Scope.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Wiring.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Null outside a Scope; scopes nest, each restoring the world it found.
World* g_current = nullptr;

// Runs one engine call of the game; an exception ends that call, not the game.
template <class F>
void guarded(const char* what, F&& f) {
    // Only exceptions derived from std::exception are caught; others pass through to the caller.
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(std::string(what) + " failed: " + e.what());
    }
}

void collectTree(GameObject& root, std::vector<GameObject*>& out) {
    // Parents come before their children, an order that waking and destroying both follow.
    out.push_back(&root);
    for (Transform* c : root.transform().children()) collectTree(c->gameObject(), out);
}
}  // namespace

World::Scope::Scope(World& w) : previous_(g_current) { g_current = &w; }
World::Scope::~Scope() { g_current = previous_; }

World::World() = default;

World::~World() {
    // Detach handlers run below and may ask for the current world.
    Scope scope(*this);
    scheduler_.clear();
    // Objects go before the physics world so that colliders can leave it.
    for (auto& o : objects_) o->life_->end(o->name_);
    // Every life is ended before the first component detaches, and the kind and tag lists, which
    // hold raw pointers, are emptied before the objects are freed.
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (!c->destroyed()) c->onDetached();
    kindLists_.clear();
    tagged_.clear();
    objects_.clear();
    physics_.reset();
}

World& World::current() {
    if (!g_current) [[unlikely]]
        stopTheGame("the current world was reached outside any world's frame or scene load");
    return *g_current;
}
bool World::hasCurrent() { return g_current != nullptr; }

PhysicsWorld& World::physics() {
    // Made at first use; until then physicsSteps still calls the behaviours but has no simulation
    // to step.
    if (!physics_) physics_ = std::make_unique<PhysicsWorld>(*this);
    return *physics_;
}

// The floor keeps the step above zero, since physicsSteps divides by it and subtracts it until the
// time is used up.
void World::setFixedDeltaTime(float dt) { clock_.fixedDeltaTime = std::max(dt, 0.0001f); }

// ---------------------------------------------------------------- objects

void World::recordWiring() {
    if (!wiring_) wiring_ = std::make_unique<WiringLog>();
}

GameObject& World::create(const std::string& name, GameObject* parent) {
    if (wiring_) wiring_->noteName(name);
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    GameObject& o = *objects_.back();
    o.id_ = nextObjectId_++;
    peakObjects_ = std::max(peakObjects_, objects_.size());
    // While a build is open the object stays out of finds and its components aren't woken; wakeAll
    // lifts this.
    o.dormant_ = building();
    // Ids only grow, so adding at the end keeps the tag list sorted by age.
    tagged_[o.tag_].push_back(&o);
    if (parent) o.transform_.setParent(&parent->transform(), false);
    return o;
}

// ---------------------------------------------------------------- components by kind

bool World::findable(const Component& c) { return !c.destroyed() && c.gameObject().activeInHierarchy(); }

bool World::before(const Component& a, const Component& b) {
    // The age of the owning object decides first: a component added late to object 3 still comes
    // before those of object 5.
    const std::uint64_t ida = a.owner_->id_, idb = b.owner_->id_;
    return ida != idb ? ida < idb : a.attachOrder_ < b.attachOrder_;
}

void World::sortByPlace(std::vector<Component*>& list) {
    std::sort(list.begin(), list.end(), [](const Component* a, const Component* b) { return before(*a, *b); });
}

void World::addToKindList(Component& c) {
    c.kind_ = kinds_.kindOf(c);
    c.attachOrder_ = nextAttachOrder_++;
    // Kinds serve as indexes, so the table grows when a higher one turns up.
    if (kindLists_.size() <= static_cast<size_t>(c.kind_)) kindLists_.resize(static_cast<size_t>(c.kind_) + 1);
    std::vector<Component*>& items = kindLists_[static_cast<size_t>(c.kind_)].items;
    if (items.empty()) kinds_.noteSample();
    // Nearly always the newest object's; a component added to an older object goes in its place.
    if (items.empty() || before(*items.back(), c)) {
        items.push_back(&c);
        return;
    }
    items.insert(std::upper_bound(items.begin(), items.end(), &c,
                                  [](const Component* a, const Component* b) { return before(*a, *b); }),
                 &c);
}

void World::noteDeadComponent(Component& c) {
    if (c.kind_ >= 0) kindLists_[static_cast<size_t>(c.kind_)].holdsDead = true;
}

void World::dropDeadFromKindLists() {
    for (KindList& list : kindLists_) {
        if (!list.holdsDead) continue;
        list.holdsDead = false;
        std::erase_if(list.items, [](const Component* c) { return c->destroyed(); });
    }
}

// Listing and attaching come before waking, so creation code runs on a component that is already
// in place. On a dormant object the waking is left to wakeAll.
void World::onComponentAttached(Component& c) {
    addToKindList(c);
    c.onAttached();
    if (auto* b = c.asBehaviour()) {
        behaviours_.push_back(b);
        physicsStepBehaviours_.push_back(b);
    }
    if (!c.gameObject().dormant_) wakeComponent(c);
}

// Brings a component to life as far as its state allows. It may be called again each time the
// object becomes active, as creation runs once and callEnable ignores a repeat.
void World::wakeComponent(Component& c) {
    if (!c.gameObject().activeInHierarchy()) return;  // woken when it becomes active
    auto* b = c.asBehaviour();
    if (!b) {
        if (c.enabled()) c.onActivityChanged(true);
        return;
    }
    if (!b->created_) {
        // Set before the call, so that a wake from inside onCreate doesn't create twice.
        b->created_ = true;
        guarded("creation", [&] { b->onCreate(); });
    }
    // onCreate may have disabled or destroyed the behaviour or switched its object off, so all
    // three are asked again.
    if (b->enabled() && !b->destroyed() && c.gameObject().activeInHierarchy()) callEnable(*b);
}

void World::callEnable(Behaviour& b) {
    // The flag pairs the calls: no second onEnable without a disable in between, and no onDisable
    // without an onEnable before it.
    if (b.enableCalled_) return;
    b.enableCalled_ = true;
    guarded("enable", [&] { b.onEnable(); });
    // Start comes once in a behaviour's life, so later enables don't queue it again.
    if (!b.started_ && !b.queuedForStart_) {
        b.queuedForStart_ = true;
        pendingStart_.push_back(&b);
    }
}

void World::callDisable(Behaviour& b) {
    if (!b.enableCalled_) return;
    b.enableCalled_ = false;
    guarded("disable", [&] { b.onDisable(); });
}

void World::wake(GameObject& root) {
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    wakeAll(tree);
}

void World::wakeAll(const std::vector<GameObject*>& list) {
    // The whole list leaves dormancy before the first creation call, so that objects built
    // together can find each other in it.
    for (GameObject* o : list) o->dormant_ = false;
    for (GameObject* o : list) {
        if (!o->life_->alive) continue;
        // Components added while waking are woken by addComponent itself.
        const size_t n = o->components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component& c = *o->components_[i];
            if (!c.destroyed()) wakeComponent(c);
        }
    }
}

GameObject* World::instantiate(const Template& t) {
    if (t.empty()) {
        Log::error("a copy of an empty template was asked for");
        return nullptr;
    }
    // Objects are appended, so those from this index on were made during this build, nested copies
    // included.
    const size_t first = objects_.size();
    beginBuild();
    GameObject* root = nullptr;
    try {
        root = &t.build(*this);
    } catch (...) {
        // A build that throws must still be closed, or objects made later would stay dormant.
        endBuild();
        throw;
    }
    endBuild();
    // Inside an outer build nothing wakes yet; that is left to whoever closes the outermost one.
    if (!building()) {
        std::vector<GameObject*> built;
        for (size_t i = first; i < objects_.size(); ++i) built.push_back(objects_[i].get());
        wakeAll(built);
    }
    // The root may have died while waking; the caller then gets null.
    return root->life_->alive ? root : nullptr;
}

namespace {
// Places a freshly built tree before it wakes, so its creation calls see where it is.
template <class Place>
GameObject* buildPlaced(World& w, const Template& t, Place place) {
    // For an empty template instantiate logs and returns null, which place(*root) below couldn't
    // take.
    if (t.empty()) return w.instantiate(t);
    w.beginBuild();
    GameObject* root = w.instantiate(t);  // nested build: stays dormant
    w.endBuild();
    place(*root);
    if (!w.building()) w.wake(*root);
    return root->lifeToken()->alive ? root : nullptr;
}
}  // namespace

GameObject* World::instantiate(const Template& t, Vec3 position) {
    return buildPlaced(*this, t, [&](GameObject& r) {
        r.transform().setPosition(position);
        r.transform().setLocalEulerAngles({});
    });
}

GameObject* World::instantiate(const Template& t, Vec3 position, Vec3 eulerAngles) {
    return buildPlaced(*this, t, [&](GameObject& r) {
        r.transform().setPosition(position);
        r.transform().setLocalEulerAngles(eulerAngles);
    });
}

GameObject* World::instantiate(const Template& t, GameObject* parent) {
    return buildPlaced(*this, t, [&](GameObject& r) {
        // Without keepWorld the template's local values stay as they are and now count from the
        // parent.
        if (parent) r.transform_.setParent(&parent->transform(), false);
    });
}

void World::keepAcrossScenes(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    // clearScene looks at the mark on roots only, so it goes on the topmost ancestor and spares
    // the whole tree.
    root->kept_ = true;
}

void World::destroy(GameObject* object, float delay) {
    if (!object || !object->life_->alive) return;
    if (delay > 0) {
        // Holds a ref rather than a pointer, as the object may die before its time. A delay of 2
        // asked for at time 10 falls due at 12; this clock stands still during a pause.
        delayedDestroys_.push_back({object->ref(), clock_.time + delay});
        firstDelayedDestroy_ = std::min(firstDelayedDestroy_, clock_.time + delay);
        return;
    }
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    // Only queued, since the caller may be one of the object's own handlers; destroyPending does
    // the work.
    pendingDestroy_.push_back(object);
}

void World::destroy(Component* component) {
    if (!component || component->destroyed()) return;
    // The same component may be queued twice; destroyPending skips it the second time.
    pendingComponentDestroy_.push_back(component);
}

GameObject* World::find(const std::string& name) const {
    GameObject* found = nullptr;
    // objects_ is in creation order, so the oldest active match wins.
    for (const auto& o : objects_)
        if (o->life_->alive && !o->dormant_ && o->name_ == name && o->activeInHierarchy()) {
            found = o.get();
            break;
        }
    if (wiring_) wiring_->noteRequest(WiringLog::Kind::Name, name, "", found != nullptr);
    return found;
}

GameObject* World::findWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    if (auto it = tagged_.find(tag); it != tagged_.end())
        for (GameObject* o : it->second)
            if (o->life_->alive && !o->dormant_ && o->activeInHierarchy()) {
                found = o;
                break;
            }
    if (wiring_) wiring_->noteRequest(WiringLog::Kind::Tag, tag, "", found != nullptr);
    return found;
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    if (auto it = tagged_.find(tag); it != tagged_.end()) {
        out.reserve(it->second.size());  // one allocation, not one each time the list doubles
        for (GameObject* o : it->second)
            if (o->life_->alive && !o->dormant_ && o->activeInHierarchy()) out.push_back(o);
    }
    if (wiring_) wiring_->noteRequest(WiringLog::Kind::Tag, tag, "", !out.empty());
    return out;
}

void World::onTagChanged(GameObject& o, const std::string& old) {
    // A tag is nearly always given to a new object, the last one on its old list.
    std::vector<GameObject*>& from = tagged_[old];
    // The search runs from the back, and next(at).base() turns the reverse iterator into a forward
    // one on the same element: with the object last in a list of three, that is index 2.
    if (auto at = std::find(from.rbegin(), from.rend(), &o); at != from.rend()) from.erase(std::next(at).base());
    std::vector<GameObject*>& to = tagged_[o.tag_];
    const auto byAge = [](const GameObject* a, const GameObject* b) { return a->id_ < b->id_; };
    // Inserted by id, because findWithTag takes the first active entry as the oldest.
    to.insert(std::upper_bound(to.begin(), to.end(), &o, byAge), &o);
}

void World::dropDeadFromTagLists() {
    for (auto& [tag, list] : tagged_) std::erase_if(list, [](const GameObject* o) { return !o->life_->alive; });
}

// ---------------------------------------------------------------- activity

void World::onActiveChanged(GameObject& object, bool nowActive) {
    if (nowActive)
        enableTree(object);
    else
        disableTree(object, true);
}

void World::enableTree(GameObject& object) {
    // A branch switched off by itself stays off when an ancestor comes on.
    if (!object.activeSelf_ || !object.life_->alive) return;
    const size_t n = object.components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component& c = *object.components_[i];
        // An earlier component's creation call may have switched the object off again.
        if (!c.destroyed() && object.activeInHierarchy()) wakeComponent(c);
    }
    // Copied, because handlers may re-parent children while the loop runs.
    std::vector<Transform*> children = object.transform().children();
    for (Transform* c : children) enableTree(c->gameObject());
}

// changedItself is true only for the object that was switched off: its own flag is already false
// by then, and without the hint the walk would stop at once.
void World::disableTree(GameObject& object, bool changedItself) {
    // Below the object whose flag changed, an object switched off by itself was already inactive.
    if ((!changedItself && !object.activeSelf_) || !object.life_->alive) return;
    const size_t n = object.components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed()) continue;
        if (auto* b = c.asBehaviour()) {
            callDisable(*b);
            // Scheduled work ends when the object goes inactive; disabling just the component, in
            // onComponentEnabledChanged, doesn't stop it.
            scheduler_.stopAll(*b);
        } else if (c.enabled()) {
            c.onActivityChanged(false);
        }
    }
    std::vector<Transform*> children = object.transform().children();
    for (Transform* c : children) disableTree(c->gameObject(), false);
}

void World::onComponentEnabledChanged(Component& c, bool enabled) {
    auto* b = c.asBehaviour();
    if (!b) {
        c.onActivityChanged(enabled);
        return;
    }
    if (enabled) {
        // A behaviour not yet created goes through wakeComponent, so that onCreate comes before
        // onEnable.
        if (!b->created_) wakeComponent(*b);
        else callEnable(*b);
    } else {
        callDisable(*b);
    }
}

// ---------------------------------------------------------------- the frame

void World::step(float realDelta) {
    Scope scope(*this);
    if (realDelta < 0) realDelta = 0;
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = realDelta;
    clock_.realtime += realDelta;
    if (!clock_.paused) clock_.playRealtime += realDelta;
    // Only game time is capped and scaled: a frame of 1 second with a cap of 0.25 and a time scale
    // of 2 gives 0.5, while realtime moves on by 1.
    clock_.deltaTime = clock_.paused ? 0 : std::min(realDelta, clock_.maximumDeltaTime) * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    scenes_.advanceAsync();
    Input::beginFrame();
    for (auto& h : inputHooks_) h();

    // Starts run before physics and once more after it, so that behaviours queued during the steps
    // start before their first frame call.
    runPendingStarts();
    if (!clock_.paused) physicsSteps();

    runPendingStarts();
    perFrameCalls();

    if (!clock_.paused) scheduler_.runDue();

    runDelayedDestroys();
    destroyPending();
    scenes_.processPending();
    destroyPending();  // copies that removed themselves while the new scene woke go before its first frame
    removeDead();

    for (auto& h : drawHooks_) h();
}

// The batch and the list of those still waiting keep their room from frame to frame, so
// that the behaviours waiting to be switched on cost no allocation per frame.
void World::runPendingStarts() {
    if (pendingStart_.empty()) return;
    // Starts queued by the handlers land in the emptied pendingStart_. With A, an inactive B, and
    // C whose start queues D, the next round holds B and D.
    startBatch_.swap(pendingStart_);
    size_t waiting = 0;
    for (size_t i = 0; i < startBatch_.size(); ++i) {
        Behaviour* b = startBatch_[i];
        if (b->destroyed() || b->started_ || b->gameObject().destroyRequested()) continue;
        if (!b->isActiveAndEnabled()) {
            // waiting doesn't pass i, so the batch can be packed in place.
            startBatch_[waiting++] = b;  // starts once it is active and enabled again
            continue;
        }
        b->started_ = true;
        b->queuedForStart_ = false;
        guarded("start", [&] { b->onStart(); });
    }
    // Behaviours queued while these ran wait for the next round, after those still waiting.
    startBatch_.resize(waiting);
    startBatch_.insert(startBatch_.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(startBatch_);
    startBatch_.clear();
}

void World::physicsSteps() {
    physicsAccumulator_ += clock_.deltaTime;
    const float frameDelta = clock_.deltaTime;
    // However small the step, one frame never runs more steps than its capped time holds.
    const int maxSteps = static_cast<int>(clock_.maximumDeltaTime / clock_.fixedDeltaTime) + 1;
    int steps = 0;
    while (physicsAccumulator_ >= clock_.fixedDeltaTime && steps < maxSteps) {
        // One value for the whole step, as a handler may change the fixed step meanwhile.
        const float dt = clock_.fixedDeltaTime;
        physicsAccumulator_ -= dt;
        ++steps;
        clock_.inPhysicsStep = true;
        clock_.deltaTime = dt;
        const size_t n = physicsStepBehaviours_.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = physicsStepBehaviours_[i];
            if (b->wantsPhysicsStep_ && b->started_ && b->isActiveAndEnabled())
                guarded("physics step", [&] { b->onPhysicsStep(); });
        }
        if (physics_) physics_->step(dt);
        clock_.inPhysicsStep = false;
        // Put back after each step, so that frame calls and scheduled work read the frame's own
        // time.
        clock_.deltaTime = frameDelta;
    }
    // At the limit the leftover time is dropped, or slow frames would pile up more and more steps.
    if (steps == maxSteps) physicsAccumulator_ = 0;
    // Behaviours that don't want physics steps leave the list only now, since the loop above walks
    // it by index.
    if (steps > 0) std::erase_if(physicsStepBehaviours_, [](Behaviour* b) { return !b->wantsPhysicsStep_; });
}

void World::perFrameCalls() {
    // The count is taken first, so behaviours added by a frame call wait for the next frame.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (clock_.paused && !b->runsWhilePaused_) continue;
        if (b->wantsFrame_ && b->started_ && b->isActiveAndEnabled()) guarded("frame", [&] { b->onFrame(); });
    }
}

// Most frames none is due yet: only the earliest due time is looked at then.
void World::runDelayedDestroys() {
    if (delayedDestroys_.empty() || clock_.time < firstDelayedDestroy_) return;
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
        // An entry whose object is already gone is dropped before its time.
        if (!d.object) return true;
        if (clock_.time < d.due) return false;
        due.push_back(d);
        return true;
    });
    firstDelayedDestroy_ = std::numeric_limits<double>::infinity();
    for (const DelayedDestroy& d : delayedDestroys_) firstDelayedDestroy_ = std::min(firstDelayedDestroy_, d.due);
    // Due objects join the ordinary queue, which step empties right after.
    for (auto& d : due)
        if (d.object) destroy(d.object.get());
}

void World::destroyPending() {
    // Disable and detach handlers may ask for more destructions, so rounds go on until both queues
    // are empty, each working on a batch swapped out beforehand.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Component*> comps;
        comps.swap(pendingComponentDestroy_);
        for (Component* c : comps) {
            if (c->destroyed()) continue;
            if (auto* b = c->asBehaviour()) {
                callDisable(*b);
                scheduler_.forget(*b);
            }
            c->onDetached();
            c->markDead();
            noteDeadComponent(*c);
            deadBehaviours_ = true;
            deadComponents_ = true;
        }
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        for (GameObject* o : batch)
            if (o->life_->alive) destroyNow(*o);
    }
}

void World::destroyNow(GameObject& object) {
    std::vector<GameObject*> tree;
    collectTree(object, tree);
    // The whole tree is disabled before any part of it detaches, so disable handlers still see it
    // complete.
    for (GameObject* o : tree) {
        if (!o->life_->alive) continue;
        for (auto& c : o->components_)
            if (auto* b = c->asBehaviour(); b && !b->destroyed()) callDisable(*b);
    }
    // Empties the slot in a parent that lives on, which would otherwise keep a pointer to a freed
    // child.
    object.transform_.detachFromParent();
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            if (c->destroyed()) continue;
            if (auto* b = c->asBehaviour()) scheduler_.forget(*b);
            c->onDetached();
            c->markDead();
            noteDeadComponent(*c);
        }
        o->life_->end(o->name_);
    }
    deadBehaviours_ = true;
}

void World::removeDead() {
    if (!deadBehaviours_) return;
    deadBehaviours_ = false;
    // These tests read the dead behaviours and objects themselves, so the lists are cleaned while
    // those still exist; erasing from objects_ must stay last.
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed(); });
    std::erase_if(physicsStepBehaviours_, [](Behaviour* b) { return b->destroyed(); });
    std::erase_if(pendingStart_, [](Behaviour* b) { return b->destroyed(); });
    std::erase_if(pendingDestroy_, [](GameObject* o) { return !o->life_->alive; });
    dropDeadFromKindLists();
    dropDeadFromTagLists();
    // Objects die whole; only a component destroyed on its own leaves a live object to tidy.
    if (deadComponents_) {
        deadComponents_ = false;
        for (auto& o : objects_)
            if (o->life_->alive)
                std::erase_if(o->components_, [](const auto& c) { return c->destroyed(); });
    }
    std::erase_if(objects_, [](const auto& o) { return !o->life_->alive; });
}

void World::clearScene() {
    // Roots are gathered first because handlers run by destroyNow can add to objects_, and each is
    // asked again whether it lives, as an earlier one's handlers may have ended it.
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (o->life_->alive && !o->parent() && !o->kept_) roots.push_back(o.get());
    for (GameObject* r : roots)
        if (r->life_->alive) destroyNow(*r);
    delayedDestroys_.clear();
    removeDead();
}

void World::quit() {
    Scope scope(*this);
    if (quitDone_) return;
    // Set before the handlers run, so that a quit asked for by one of them returns at once.
    quitDone_ = true;
    runQuitHandlers();
}

void World::runQuitHandlers() {
    Scope scope(*this);
    const size_t n = behaviours_.size();
    // Disabled and inactive behaviours are told too; only destroyed ones are skipped.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b->destroyed()) guarded("app quit", [&] { b->onAppQuit(); });
    }
}

}  // namespace engine
