#pragma once

#include "platform/core/Behaviour.h"

// The first scene's small front door until the full menu exists: on the first visit of the
// run it loads the saved game into the global state, then offers the two battles.
class launcher : public engine::Behaviour {
public:
    launcher();
    void onStart() override;

    void playCampaign();
    void playKillMode();

    static inline bool loadedThisRun = false;
};
