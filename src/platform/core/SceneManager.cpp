#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

namespace {
const std::string kNoScene;
}

void SceneManager::add(int index, const std::string& name, Builder builder) {
    add(index, name, std::vector<Builder>{std::move(builder)});
}

void SceneManager::add(int index, const std::string& name, std::vector<Builder> parts) {
    std::erase_if(scenes_, [&](const Entry& e) { return e.index == index; });
    scenes_.push_back({index, name, std::move(parts)});
}

const SceneManager::Entry* SceneManager::entry(int index) const {
    for (const auto& e : scenes_)
        if (e.index == index) return &e;
    return nullptr;
}

bool SceneManager::has(int index) const { return entry(index) != nullptr; }

int SceneManager::indexOf(const std::string& name) const {
    for (const auto& e : scenes_)
        if (e.name == name) return e.index;
    return -1;
}

const std::string& SceneManager::nameOf(int index) const {
    const Entry* e = entry(index);
    return e ? e->name : kNoScene;
}

const std::string& SceneManager::activeName() const { return nameOf(active_); }

void SceneManager::load(int index) {
    if (!has(index)) {
        Log::error("no scene with build index " + std::to_string(index));
        return;
    }
    // The newest request wins: a load still under way behind a loading screen is dropped.
    async_.reset();
    asyncStep_ = 0;
    pending_ = index;
}

void SceneManager::load(const std::string& name) {
    int index = indexOf(name);
    if (index < 0) {
        Log::error("no scene named \"" + name + "\"");
        return;
    }
    load(index);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int index) {
    auto op = std::make_shared<AsyncLoad>();
    op->sceneIndex = index;
    if (!has(index)) {
        Log::error("no scene with build index " + std::to_string(index));
        op->isDone = true;
        return op;
    }
    async_ = op;
    asyncStep_ = 0;
    pending_ = -1;  // the newest request wins
    return op;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(const std::string& name) {
    return loadAsync(indexOf(name));
}

void SceneManager::advanceAsync() {
    if (!async_) return;
    ++asyncStep_;
    if (asyncStep_ >= asyncFrames_) {
        async_->progress = 1.0f;
        pending_ = async_->sceneIndex;
    } else {
        async_->progress = static_cast<float>(asyncStep_) / static_cast<float>(asyncFrames_);
    }
}

void SceneManager::processPending() {
    if (pending_ < 0) return;
    int index = pending_;
    pending_ = -1;
    std::shared_ptr<AsyncLoad> finished;
    if (async_ && async_->sceneIndex == index && async_->progress >= 1.0f) finished = std::move(async_);
    loadNow(index);
    if (finished) finished->isDone = true;
}

void SceneManager::loadNow(int index) {
    beginBuildNow(index);
    if (building_)
        for (size_t part = 0; part < building_->parts.size(); ++part) buildPartNow(part);
    wakeBuilt();
}

void SceneManager::beginBuildNow(int index) {
    building_ = entry(index);
    if (!building_) {
        Log::error("no scene with build index " + std::to_string(index));
        return;
    }
    World::Scope scope(world_);
    world_.clearScene();
    // A scene starts at normal speed whatever the last one left running (a restart pressed in
    // slow motion must not make the slow speed the new normal).
    world_.setTimeScale(1);
    world_.setPaused(false);
    world_.setFixedDeltaTime(Clock::kStartFixedDeltaTime);
    active_ = index;
    ++loads_;
    firstBuilt_ = world_.objects().size();
}

void SceneManager::buildPartNow(size_t part) {
    if (!building_ || part >= building_->parts.size()) return;
    World::Scope scope(world_);
    world_.beginBuild();
    building_->parts[part](world_);
    world_.endBuild();
}

void SceneManager::wakeBuilt() {
    if (!building_) return;
    building_ = nullptr;
    World::Scope scope(world_);
    std::vector<GameObject*> built;
    for (size_t i = firstBuilt_; i < world_.objects().size(); ++i) built.push_back(world_.objects()[i].get());
    world_.wakeAll(built);
}

}  // namespace engine
