/*
 * Makes the four player ships and their shot as templates, each holding a function that builds the
 * whole object tree in the world it is given. One function template serves all four ships: the
 * colour prefix picks the sprites and the type parameter picks the behaviour. The ships share a
 * single catalogue of looks through the reference their builders capture. In a build the children
 * come first and the behaviour last, because its fields point at those children.
 */
#include "content/battle/ShipTemplates.h"

#include <memory>
#include <string>

#include "battle/blue.h"
#include "battle/brown.h"
#include "battle/bulletMove.h"
#include "battle/green.h"
#include "battle/lightBlue.h"
#include "content/battle/BattleEffects.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/PowerValues.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "powers/playerLazer.h"
#include "powers/playerShild.h"
#include "wiring/Names.h"

using engine::GameObject;
using engine::SpriteRegistry;

namespace battle {

namespace {

constexpr int kLooks = 4;  // three damage stages and the intact look

// The sprite name is colour, part and number joined: "blue" and "Body" give blueBody0 to
// blueBody3. The position in the list therefore equals the number in the name, and 3 is the look a
// new ship wears.
std::vector<engine::Sprite> looks(const std::string& colour, const char* part) {
    std::vector<engine::Sprite> out;
    for (int k = 0; k < kLooks; ++k) out.push_back(SpriteRegistry::get(colour + part + std::to_string(k)));
    return out;
}

// The nozzle kicks back along its axis and returns.
std::shared_ptr<const engine::AnimatorController> recoil() {
    // Built on the first call and then shared by all nozzles; it is handed out as const because a
    // change would show on every ship.
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "nosalAnimation";
        clip->length = 0.16f;
        // The empty path means the nozzle itself. It shrinks to 0.78 of its length in 0.04 s and
        // takes the other 0.12 s to come back.
        clip->tracks.push_back({"", engine::AnimationClip::Property::ScaleY, {{0, 1}, {0.04f, 0.78f}, {0.16f, 1}}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->states.push_back({"nosalAnimation", clip, 1});
        return c;
    }();
    return controller;
}

GameObject& effectChild(engine::World& w, const char* name, GameObject& parent, engine::ParticleSettings s) {
    GameObject& o = w.create(name, &parent);
    o.addComponent<engine::ParticleEffect>(std::move(s));
    return o;
}

// Ship must have the fields filled in at the end, such as firePoint, bullet and edgeInset; the
// compiler checks this for each type the template is used with. The order in which direct children
// are created fixes their indexes, so a new one belongs after the existing ones.
template <class Ship>
GameObject& buildShip(engine::World& w, const BodysRef& bodys, const std::string& colour) {
    GameObject& ship = w.create("player");
    ship.setTag(tags::player);
    ship.transform().setPosition(kShipStart);
    auto& body = ship.addComponent<engine::SpriteRenderer>(SpriteRegistry::get(colour + "Body3"));
    body.setSorting(kShipLayer);
    ship.addComponent<engine::BoxCollider>(kShipBoxSize);

    // Children by index: nozzle, death blast, revive effect, shield, power gain; then the laser.
    GameObject& nozzle = w.create(names::nosal, &ship);
    nozzle.transform().setLocalPosition(kNozzleOffset);
    nozzle.addComponent<engine::SpriteRenderer>(SpriteRegistry::get(colour + "Nosal3")).setSorting(kShipLayer, 1);
    nozzle.addComponent<engine::Animator>(recoil());
    // Hangs from the nozzle, so it follows the nozzle's kick and takes no index among the ship's
    // own children.
    GameObject& firePoint = w.create("firePoint", &nozzle);
    firePoint.transform().setLocalPosition(kFirePointOffset);
    GameObject& flash = effectChild(w, "muzzleFlash", firePoint, muzzleFlash());

    effectChild(w, "theEndBlast", ship, deathBlast());
    effectChild(w, "responeEffect", ship, reviveGlow());
    GameObject& shield = w.create("powerShild", &ship);
    // The scale acts on the collider as well as the picture, so the bubble's real radius is
    // kShieldRadius times kShieldScale.
    shield.transform().setLocalScale({kShieldScale, kShieldScale, 1});
    shield.addComponent<engine::SpriteRenderer>(SpriteRegistry::get("shield")).setSorting(kShipLayer, 3);
    shield.addComponent<engine::CircleCollider>(kShieldRadius);
    shield.addComponent<playerShild>();
    effectChild(w, "powerGain", ship, powerGainBurst());
    GameObject& laser = w.create("lazer", &ship);
    // The beam is placed by its middle: 3.7 up with a length of 6.4 puts its foot at 0.5 and its
    // top at 6.9 above the ship's origin. A change of length needs a new offset to keep the foot
    // at the nozzle.
    laser.transform().setLocalPosition(kLaserOffset);
    laser.addComponent<engine::SpriteRenderer>(SpriteRegistry::get("laserBeam")).setSorting(kShotLayer);
    laser.addComponent<engine::BoxCollider>(engine::Vec3{kLaserWidth, kLaserLength, 0});
    laser.addComponent<playerLazer>();
    // The beam starts switched off; the ship's behaviour gets a pointer to it below.
    laser.setActive(false);
    GameObject& damage = effectChild(w, "bodyDamageEffect", ship, hitSparks());

    auto& move = ship.addComponent<Ship>();
    // The reference is shared, not the lists of sprites behind it.
    move._blueBodys = bodys;
    move.firePoint = &firePoint;
    move.bullet = shotTemplate();
    move.nosalBlast = flash.getComponent<engine::ParticleEffect>();
    move.bodyDamageEffect = damage.getComponent<engine::ParticleEffect>();
    move.lazerGameObject = &laser;
    // The whole ship stays in sight at the field's sides.
    if (body.sprite()) move.edgeInset = body.sprite()->worldWidth() / 2;
    return ship;
}

}  // namespace

BodysRef makeBodys() {
    auto b = std::make_shared<Bodys>();
    b->blueBody = looks("blue", "Body");
    b->blueNosal = looks("blue", "Nosal");
    b->brownBody = looks("brown", "Body");
    b->brownNosal = looks("brown", "Nosal");
    b->greenBody = looks("green", "Body");
    b->greenNosal = looks("green", "Nosal");
    b->lightBlueBody = looks("lightBlue", "Body");
    b->lightBlueNosal = looks("lightBlue", "Nosal");
    return b;
}

std::vector<engine::Template> shipTemplates(const BodysRef& bodys) {
    // Each function captures the reference by value, so the catalogue lives as long as any of
    // these templates, even after the caller lets go of its own.
    return {
        engine::Template("blue", [bodys](engine::World& w) -> GameObject& { return buildShip<blue>(w, bodys, "blue"); }),
        engine::Template("brown", [bodys](engine::World& w) -> GameObject& { return buildShip<brown>(w, bodys, "brown"); }),
        engine::Template("green", [bodys](engine::World& w) -> GameObject& { return buildShip<green>(w, bodys, "green"); }),
        engine::Template("lightBlue",
                         [bodys](engine::World& w) -> GameObject& { return buildShip<lightBlue>(w, bodys, "lightBlue"); }),
    };
}

engine::Template shotTemplate() {
    return engine::Template("playerShot", [](engine::World& w) -> GameObject& {
        GameObject& shot = w.create("playerShot");
        shot.setTag(tags::playerBullet);
        shot.addComponent<engine::SpriteRenderer>(SpriteRegistry::get("playerShot")).setSorting(kShotLayer);
        shot.addComponent<engine::CircleCollider>(kShotRadius);
        auto& rb = shot.addComponent<engine::RigidBody>();
        // Without this, gravity would bend the shot's flight.
        rb.setGravityScale(0);
        auto& move = shot.addComponent<bulletMove>();
        move.bulletSpeed = kShotSpeed;
        // The body was added before the behaviour, which keeps a plain pointer to it, so the two
        // must stay on the same shot.
        move.bulletRB = &rb;
        return shot;
    });
}

}  // namespace battle
