#include "platform/render/Animator.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

const AnimatorController::State* AnimatorController::state(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::play(const std::string& name) {
    const AnimatorController::State* s = controller_ ? controller_->state(name) : nullptr;
    if (!s) {
        Log::warning("animator on \"" + gameObject().name() + "\" has no state \"" + name + "\"");
        return;
    }
    enter(*s);
}

void Animator::playIfNotRunning(const std::string& name) {
    if (name != current_) play(name);
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::finished() const {
    const AnimatorController::State* s = controller_ ? controller_->state(current_) : nullptr;
    return s && s->clip && !s->clip->loop && time_ >= s->clip->length;
}

bool Animator::playingOnce() const {
    const AnimatorController::State* s = controller_ ? controller_->state(current_) : nullptr;
    return s && s->clip && !s->clip->loop && time_ < s->clip->length;
}

void Animator::enter(const AnimatorController::State& s) {
    current_ = s.name;
    time_ = 0;
    applyNow();
}

void Animator::onEnable() {
    if (current_.empty() && controller_ && !controller_->defaultState.empty()) play(controller_->defaultState);
}

void Animator::onFrame() {
    const auto& clock = world().clock();
    advance(realTime_ ? clock.unscaledDeltaTime : clock.deltaTime);
}

void Animator::advance(float dt) {
    const AnimatorController::State* s = controller_ ? controller_->state(current_) : nullptr;
    if (!s) return;
    time_ += dt * s->speed;
    applyNow();
    followTransitions();
}

void Animator::followTransitions() {
    for (const auto& t : controller_->transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        if (t.from.empty() && t.to == current_) continue;
        if (t.atEnd && !finished()) continue;
        if (!t.parameter.empty() && getBool(t.parameter) != t.value) continue;
        if (t.parameter.empty() && !t.atEnd) continue;
        if (const AnimatorController::State* next = controller_->state(t.to)) {
            enter(*next);
            return;
        }
    }
}

void Animator::applyNow() {
    const AnimatorController::State* s = controller_ ? controller_->state(current_) : nullptr;
    if (!s || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    float t = time_;
    if (clip.loop && clip.length > 0) t = std::fmod(t, clip.length);
    clip.apply(gameObject(), t);
}

}  // namespace engine
