#pragma once

namespace engine {
class Behaviour;
class GameObject;
class World;
}  // namespace engine

class levels;

// The campaign's director "levels" with what it shows: the level panel (level number as its
// child 0, the kill-point bank as child 3, the start button), the two target counters with
// their icons, the difficulty label, the boss health display, the two end panels and the
// particle effects of a level's start and end.
namespace battle {

// The end panels' buttons call the HUD's `hud` operations.
levels& buildCampaignDirector(engine::World& w, engine::GameObject& canvas, engine::Behaviour& hud,
                              engine::GameObject& slowMoButton);

}  // namespace battle
