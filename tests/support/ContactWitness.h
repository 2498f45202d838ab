#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "support/HeadlessGame.h"

namespace testing_support {

// Writes "self>other" for each contact its object is told of.
struct ContactWitness : engine::Behaviour {
    std::vector<std::string>* events = nullptr;
    void onTriggerBegin(engine::Collider& other) override {
        std::string e = gameObject().name();
        e.append(">").append(other.gameObject().name());
        events->push_back(std::move(e));
    }
};

// Wanders at its own speed round a 6 x 6 field, maybe turning; now and then, if asked, its
// collider goes off and on, or it swells or shrinks.
struct FieldWanderer : engine::Behaviour {
    engine::Vec3 speed;
    float spin = 0;
    bool flicker = false;
    void onFrame() override {
        engine::Vec3 p = transform().position() + speed * engine::Time::deltaTime();
        if (p.x > 3) p.x -= 6;
        if (p.x < -3) p.x += 6;
        if (p.y > 3) p.y -= 6;
        if (p.y < -3) p.y += 6;
        transform().setPosition(p);
        if (spin != 0) transform().setEulerAngles({0, 0, transform().eulerAngles().z + spin});
        if (!flicker) return;
        const int roll = engine::Random::range(0, 40);
        auto* c = gameObject().getComponent<engine::Collider>();
        if (roll == 0) c->setEnabled(!c->enabled());
        if (roll == 1) transform().setLocalScale(transform().localScale() * 1.1f);
        if (roll == 2) transform().setLocalScale(transform().localScale() * (1 / 1.1f));
    }
};

// Rides a rigid body, sent back across the field as it leaves.
struct FieldRider : engine::Behaviour {
    void onFrame() override {
        engine::Vec3 p = transform().position();
        if (std::fabs(p.x) > 3.2f || std::fabs(p.y) > 3.2f) transform().setPosition({-p.x * 0.9f, -p.y * 0.9f, 0});
    }
};

// An object that writes down the contacts it is told of.
inline engine::GameObject& witnessed(engine::World& w, const std::string& name, std::vector<std::string>& events) {
    engine::GameObject& o = w.create(name);
    o.addComponent<ContactWitness>().events = &events;
    return o;
}

inline std::string numbered(const char* prefix, int i) { return std::string(prefix).append(std::to_string(i)); }

inline engine::Vec3 randomPoint(float half) {
    return {engine::Random::range(-half, half), engine::Random::range(-half, half), 0};
}

}  // namespace testing_support
