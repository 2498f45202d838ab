/*
 * Leads a bird by its sideways speed times the shot's climb time, height gap over kShotSpeed.
 */
#include "app/AutopilotAim.h"

#include "content/battle/BattleLayout.h"
#include "enemies/birdMove.h"

float leadX(const engine::GameObject& bird, engine::Vec3 ship) {
    const engine::Vec3 p = bird.transform().position();
    const auto* b = bird.getComponent<birdMove>();
    if (!b) return p.x;
    // With both flags set sponeLeft wins; with neither, no lead.
    const float direction = b->sponeLeft ? -1.0f : (b->sponeRight ? 1.0f : 0.0f);
    return p.x + direction * b->speed * (p.y - ship.y) / battle::kShotSpeed;
}
