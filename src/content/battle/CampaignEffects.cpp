/*
 * Holds the settings of three campaign effects as plain values; nothing is created or played here.
 * None of them sets playOnEnable, so the object that carries an effect has to see to its start.
 */
#include "content/battle/CampaignEffects.h"

#include "content/battle/BattleLayout.h"
#include "content/battle/TemplateKit.h"
#include "platform/render/SpriteRegistry.h"

namespace battle {

engine::ParticleSettings rockRain() {
    auto s = effectOf("particleDot");
    s.duration = 1.2f;
    // At 40 a second for 1.2 seconds, one run drops about 48 stones.
    s.rate = 40;
    s.area = engine::ParticleSettings::Area::Box;
    s.areaSize = {1.6f, 0.2f};
    s.direction = -90;
    s.spread = 20;
    s.speed = {4, 7};
    s.lifetime = {1.2f, 1.8f};
    s.size = {0.08f, 0.2f};
    s.endSize = 0.8f;
    s.spin = {-180, 180};
    s.gravity = {0, -4, 0};
    s.startColor = {0.62f, 0.5f, 0.4f, 1};
    s.endColor = {0.4f, 0.32f, 0.26f, 0};
    return s;
}

engine::ParticleSettings counterShine() {
    auto s = effectOf("particleSpark");
    s.burst = 16;
    s.duration = 0.1f;
    s.speed = {1, 2.5f};
    s.lifetime = {0.25f, 0.5f};
    s.size = {0.1f, 0.22f};
    s.alignToMotion = true;
    // Runs on real time, so slow motion does not drag out the flash.
    s.realTime = true;
    s.startColor = {1, 0.95f, 0.6f, 1};
    s.endColor = {1, 0.8f, 0.3f, 0};
    return s;
}

engine::ParticleSettings fireworks() {
    auto s = effectOf("particleSpark");
    s.burst = 70;
    // The burst of 70 is followed by 60 a second for one second, about 130 sparks in all.
    s.duration = 1.0f;
    s.rate = 60;
    s.area = engine::ParticleSettings::Area::Box;
    s.areaSize = {2.2f, 0.6f};
    s.speed = {1.5f, 3.5f};
    s.lifetime = {0.5f, 1.1f};
    s.size = {0.1f, 0.22f};
    s.alignToMotion = true;
    s.gravity = {0, -2.5f, 0};
    s.drag = 0.6f;
    s.realTime = true;
    s.startColor = {1, 0.6f, 0.9f, 1};
    s.endColor = {0.4f, 0.8f, 1, 0};
    return s;
}

}  // namespace battle
