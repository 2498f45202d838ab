#pragma once

#include "platform/core/Behaviour.h"

// The notice a boss leaves on its first defeat: "power unlocked", gone after five seconds.
class powerUnlockRemove : public engine::Behaviour {
public:
    void onStart() override;
    void remove();
};
