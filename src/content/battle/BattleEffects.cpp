/*
 * Builds the settings of the battle's bursts and of its looping snow. Each function takes a base
 * from effectOf by picture name and overrides only what shapes its own look, so a field it leaves
 * out keeps the base's value. Settings are returned by value, so a caller may adjust its copy
 * without changing another's.
 */
#include "content/battle/BattleEffects.h"

#include "content/battle/BattleLayout.h"
#include "content/battle/TemplateKit.h"
#include "platform/render/SpriteRegistry.h"

namespace battle {

engine::ParticleSettings muzzleFlash() {
    auto s = effectOf("particleSpark");
    s.burst = 8;
    s.duration = 0.05f;
    s.direction = 90;
    s.spread = 50;
    s.speed = {2, 4};
    s.lifetime = {0.08f, 0.16f};
    s.size = {0.12f, 0.22f};
    s.endSize = 0.3f;
    s.alignToMotion = true;
    s.startColor = {1, 0.95f, 0.6f, 1};
    s.endColor = {1, 0.5f, 0.1f, 0};
    s.worldSpace = false;
    return s;
}

// Unlike muzzleFlash, this sets no direction or spread, so the sparks fly out as the base has it.
engine::ParticleSettings hitSparks() {
    auto s = effectOf("particleSpark");
    s.burst = 14;
    s.duration = 0.1f;
    s.speed = {1.5f, 3.5f};
    s.lifetime = {0.2f, 0.4f};
    s.size = {0.1f, 0.2f};
    s.alignToMotion = true;
    s.startColor = {1, 0.4f, 0.3f, 1};
    s.endColor = {1, 0.9f, 0.4f, 0};
    return s;
}

engine::ParticleSettings deathBlast() {
    auto s = effectOf("particleSmoke");
    s.burst = 40;
    s.duration = 0.2f;
    s.speed = {0.5f, 2.5f};
    s.lifetime = {0.6f, 1.2f};
    s.size = {0.3f, 0.7f};
    s.endSize = 2.2f;
    s.drag = 1.5f;
    s.startColor = {1, 0.75f, 0.3f, 1};
    s.endColor = {0.3f, 0.2f, 0.2f, 0};
    return s;
}

engine::ParticleSettings reviveGlow() {
    auto s = effectOf("particleRing");
    s.burst = 3;
    s.duration = 0.3f;
    s.speed = {0, 0.1f};
    s.lifetime = {0.5f, 0.8f};
    s.size = {0.4f, 0.6f};
    s.endSize = 4;
    s.startColor = {0.5f, 0.9f, 1, 0.9f};
    s.endColor = {0.6f, 1, 1, 0};
    s.realTime = true;
    s.worldSpace = false;
    return s;
}

engine::ParticleSettings powerGainBurst() {
    auto s = effectOf("particleDot");
    s.burst = 24;
    s.duration = 0.2f;
    s.speed = {1, 2.5f};
    s.lifetime = {0.3f, 0.6f};
    s.size = {0.08f, 0.16f};
    s.startColor = {0.6f, 1, 0.6f, 1};
    s.endColor = {1, 1, 0.5f, 0};
    s.worldSpace = false;
    return s;
}

engine::ParticleSettings snowfall() {
    auto s = effectOf("particleSnow");
    s.looping = true;
    s.playOnEnable = true;
    // At 14 flakes a second, each living 10 to 12 seconds, about 140 to 168 are in the air once
    // the fall has settled.
    s.rate = 14;
    s.area = engine::ParticleSettings::Area::Box;
    s.areaSize = {3.2f, 0.1f};
    s.direction = -90;
    s.spread = 20;
    s.speed = {0.4f, 0.9f};
    s.lifetime = {10, 12};
    s.size = {0.05f, 0.12f};
    s.endSize = 1;
    s.startColor = {1, 1, 1, 0.7f};
    s.endColor = {1, 1, 1, 0.2f};
    // One step above the background, -100 + 1 = -99: the flakes cover the picture but stay behind
    // the enemies at 0 and the ship at 10.
    s.sortingLayer = kBackgroundLayer + 1;
    return s;
}

}  // namespace battle
