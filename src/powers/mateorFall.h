#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"

// One meteor of a shower. It falls by its own body and hurts what its template's tag hurts;
// it only keeps the time and goes six seconds after it appeared.
class mateorFall : public engine::Behaviour {
public:
    void onStart() override;
    engine::Sequence detroy();
};
