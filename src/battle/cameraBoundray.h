#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Vec2.h"

class GC;
class playerMove;
namespace engine {
class Camera;
class EdgeCollider;
}  // namespace engine

// A closed border just outside the view that removes the shots leaving the screen.
class cameraBoundray : public engine::Behaviour {
public:
    engine::Ref<GC> _enemySpone;
    engine::Ref<playerMove> _playerMove;
    engine::Ref<engine::Camera> cam;
    float width = 0, height = 0;
    engine::Ref<engine::EdgeCollider> edge;
    engine::Vec2 pointa, pointb, pointc, pointd;

    void onStart() override;
    void onTriggerBegin(engine::Collider& other) override;
};
