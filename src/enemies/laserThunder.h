#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class levels;

// The campaign's electric-laser wall: stands where the campaign put it until the campaign
// says the walls are to go.
class laserThunder : public engine::Behaviour {
public:
    void onStart() override;
    void onFrame() override;

private:
    engine::Ref<levels> electricLaser;
};
