/*
 * Sounds when it appears and again when the ship touches it.
 */
#include "enemies/electricalEffect.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "services/soundManger.h"
#include "wiring/Names.h"

void electricalEffect::onStart() {
    soundManger::play(soundManger::electricShort);
    // The field removes itself, so whoever spawns it need not track it.
    world().destroy(&gameObject(), 1.2f);
}

void electricalEffect::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::player)) soundManger::play(soundManger::electric);
}
