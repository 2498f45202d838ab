/*
 * Plays the splash sound at start and hands the rest to a sequence that fades the sprite and asks
 * for the object's removal.
 */
#include "enemies/waterEffect.h"

#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "services/soundManger.h"

void waterEffect::onStart() {
    soundManger::play(soundManger::bloodSplash);
    sp = getComponent<engine::SpriteRenderer>();
    startSequence(fadeOut());
}

// Each step asks for the removal again; only the first request counts.
engine::Sequence waterEffect::fadeOut() {
    co_await engine::waitSeconds(1.5f);
    // f runs through 1, 0.5 and 0; the bound just below zero lets the fully transparent step in.
    for (float f = 1; f >= -0.05f; f -= 0.5f) {
        if (sp) {
            engine::Color c = sp->color();
            c.a = f;
            sp->setColor(c);
        }
        co_await engine::waitRealSeconds(0.05f);
        world().destroy(&gameObject(), 3);
    }
}
