/*
 * Sizes a closed edge collider from the camera's view at the start, then destroys the shots that
 * touch it. The ship's own shots also come off the controller's count; other bullets are not
 * counted there.
 */
#include "battle/cameraBoundray.h"

#include "battle/GC.h"
#include "battle/playerMove.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "wiring/Names.h"

void cameraBoundray::onStart() {
    engine::World& w = world();
    if (engine::GameObject* ship = w.findWithTag(tags::player)) _playerMove = ship->getComponent<playerMove>();
    if (engine::GameObject* controller = w.find(names::gameController)) _enemySpone = controller->getComponent<GC>();
    cam = engine::Camera::main();
    edge = getComponent<engine::EdgeCollider>();
    if (!cam || !edge) return;

    // 0.501 rather than 0.5 puts the border a little outside the view, so a shot goes only
    // once it has left the visible area.
    const engine::Vec3 v = cam->worldToViewportPoint({1, 1, 0});
    // For a camera centred on the origin, v.x is 0.5 plus one over the view's width: a view 20
    // wide gives 0.55, and 1 / 0.049 makes the border about 20.4 wide.
    width = 1 / (v.x - 0.501f);
    height = 1 / (v.y - 0.501f);
    const float w2 = width / 2, h2 = height / 2;
    // Four corners, with the first repeated to close the loop.
    edge->setPoints({{w2, h2}, {w2, -h2}, {-w2, -h2}, {-w2, h2}, {w2, h2}}, true);
}

void cameraBoundray::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::playerBullet)) {
        if (_enemySpone) _enemySpone->noOfBulletFire -= 1;
        world().destroy(&other.gameObject());
    } else if (other.compareTag(tags::bullet)) {
        world().destroy(&other.gameObject());
    }
}
