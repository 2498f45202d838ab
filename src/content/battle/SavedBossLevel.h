#pragma once

namespace engine {
class World;
}

namespace battle {

// Until the campaign's director runs the levels: a campaign battle whose saved level is a
// boss level (3, 7 or 11) starts that boss fight, with the difficulty's hit limits and no
// birds, so each fight can be played on its own.
void startSavedBossLevel(engine::World& world);

}  // namespace battle
