#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/AnimationClip.h"

namespace engine {

// The states of an animator and the ways between them. A transition leaves `from` (any state
// when empty) for `to` when the boolean `parameter` has `value`; with `atEnd` only once the
// state's clip has played to its end (and with no parameter it then always leaves).
struct AnimatorController {
    struct State {
        std::string name;
        AnimationClipRef clip;
        float speed = 1;
    };
    struct Transition {
        std::string from, to;
        std::string parameter;
        bool value = true;
        bool atEnd = false;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;  // played when the animator wakes; empty for none

    const State* state(const std::string& name) const;
};

// Plays the clips of its controller's states on its object, by state name, and follows the
// controller's transitions as its boolean parameters change.
class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) : controller_(std::move(c)) {}

    void setController(std::shared_ptr<const AnimatorController> c) { controller_ = std::move(c); }

    // Plays the state from its start, even when it is the one running.
    void play(const std::string& state);
    // Switches to the state, but lets it run on when it is already the current one.
    void playIfNotRunning(const std::string& state);

    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const;

    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    // The current state's clip has played to its end (never for a looping clip).
    bool finished() const;
    // The current state's clip plays once and has not reached its end: what it moves is
    // still on its way (a panel popping in).
    bool playingOnce() const;
    // Ignores slow motion (menus play while the game stands still).
    void setRealTime(bool on) { realTime_ = on; }

    // Moves the current state on by `dt` seconds and applies it (the frame calls it).
    void advance(float dt);

    void onEnable() override;
    void onFrame() override;

private:
    void enter(const AnimatorController::State& s);
    void followTransitions();
    void applyNow();

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool> bools_;
    std::string current_;
    float time_ = 0;
    bool realTime_ = false;
};

}  // namespace engine
