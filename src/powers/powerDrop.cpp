#include "powers/powerDrop.h"

#include "battle/UIcontroler.h"
#include "battle/playerMove.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "powers/PowerStats.h"
#include "services/soundManger.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

namespace {
constexpr float kLostBelow = -10;  // a drop this low has left the screen for good
constexpr float kGoneAfterCatch = 1.5f;
}  // namespace

void powerDrop::onCreate() {
    rb = getComponent<engine::RigidBody>();
    _animator = getComponent<engine::Animator>();
    // The meteor shower, once bought, joins the draw as power 0; each boss beaten adds one more.
    powerNo = engine::Random::range(1 - gameManager::_meteorUnlock, gameManager::noOfDropPowerUnlock);
    powerDroperSP = getComponent<engine::SpriteRenderer>();
    if (engine::GameObject* hud = world().findWithTag(tags::UIControler)) _UIcontroler = hud->getComponent<UIcontroler>();
    if (_UIcontroler) {
        _UIcontroler->whatPowerUse = powerNo;
        if (powerDroperSP && powerNo >= 0 && powerNo < 4)
            powerDroperSP->setSprite(_UIcontroler->powerSpriteForDroper[static_cast<size_t>(powerNo)]);
    }
    ++PowerStats::dropsCreated;
}

void powerDrop::onFrame() {
    if (transform().position().y > kLostBelow || gameObject().destroyRequested()) return;
    ++PowerStats::dropsLost;
    world().destroy(&gameObject());
}

void powerDrop::onTriggerBegin(engine::Collider& other) {
    if (!other.compareTag(tags::player)) return;
    if (rb && !rb->simulated()) return;  // already caught
    if (rb) rb->setSimulated(false);
    soundManger::play(soundManger::counterDecrease);
    if (_animator) _animator->play("powerDropEnd");
    powerEnable();
    callLater(&powerDrop::destroyThis, kGoneAfterCatch);
    if (auto* ship = other.gameObject().getComponent<playerMove>()) ship->powerGainEffectPlay();
    ++PowerStats::dropsCaught;
}

void powerDrop::powerEnable() {
    if (!_UIcontroler) return;
    switch (powerNo) {
        case 0: _UIcontroler->materoEnable(); break;
        case 1: _UIcontroler->powerShildEnable(); break;
        case 2: _UIcontroler->bombEnable(); break;
        case 3: _UIcontroler->lazerEnable(); break;
        default: break;
    }
}

void powerDrop::destroyThis() { world().destroy(&gameObject()); }
