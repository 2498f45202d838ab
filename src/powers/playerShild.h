#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class GC;

// The ship's shield bubble: while it is up, enemy shots and triangles that touch it are
// destroyed with a metallic ring. A destroyed triangle frees the controller's triangle slot
// three seconds later, so the next one does not come at once. Birds pass it unharmed.
class playerShild : public engine::Behaviour {
public:
    engine::Ref<GC> _gameControler;

    void onStart() override;
    void onTriggerBegin(engine::Collider& other) override;
    void dieFunction();
};
