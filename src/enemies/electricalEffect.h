#pragma once

#include "platform/core/Behaviour.h"

// The electric field an electric bird's shot leaves: crackles when it appears, buzzes each
// time the ship comes into it, and goes after 1.2 s.
class electricalEffect : public engine::Behaviour {
public:
    void onStart() override;
    void onTriggerBegin(engine::Collider& other) override;
};
