#pragma once

#include "content/battle/BattleLayout.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"

// Small builders that the battle's templates and effects share.
namespace battle {

// A sprite from the registry on `o`, drawn in `layer`.
inline engine::SpriteRenderer& picture(engine::GameObject& o, const char* sprite, int layer) {
    auto& sr = o.addComponent<engine::SpriteRenderer>(engine::SpriteRegistry::get(sprite));
    sr.setSorting(layer);
    return sr;
}

// A particle effect of `sprite` in the effects' layer, the rest at its defaults.
inline engine::ParticleSettings effectOf(const char* sprite) {
    engine::ParticleSettings s;
    s.sprite = engine::SpriteRegistry::get(sprite);
    s.sortingLayer = kEffectLayer;
    return s;
}

}  // namespace battle
