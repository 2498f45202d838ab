/*
 * Builds the objects the powers put into the battle: the falling drop, four meteors and the bomb.
 * The drop and the meteors are templates, whose functions make a new object in the world they are
 * given; the bomb is built directly and handed back switched off. Meteors and the bomb's kill zone
 * carry the same tag, so a check on that tag treats both alike.
 */
#include "content/battle/PowerTemplates.h"

#include <memory>
#include <string>

#include "content/battle/BattleLayout.h"
#include "content/battle/TemplateKit.h"
#include "content/battle/PowerValues.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "powers/BombThrow.h"
#include "powers/mateorFall.h"
#include "powers/powerDrop.h"
#include "wiring/Names.h"

using engine::GameObject;
using engine::SpriteRegistry;

namespace battle {

namespace {

// A caught drop swells and fades while the power button lights up.
std::shared_ptr<const engine::AnimatorController> dropEnd() {
    // Built on the first call and shared by every drop after that; it is const, so one drop cannot
    // change the animation of another.
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "powerDropEnd";
        clip->length = kDropEndTime;
        // Both tracks run the full clip: the scale goes from 1 to 1.8 while the alpha goes from 1
        // to 0, so the drop has vanished just as it is largest.
        clip->tracks.push_back({"", engine::AnimationClip::Property::Scale, {{0, 1}, {kDropEndTime, 1.8f}}});
        clip->tracks.push_back({"", engine::AnimationClip::Property::Alpha, {{0, 1}, {kDropEndTime, 0}}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->states.push_back({"powerDropEnd", clip, 1});
        return c;
    }();
    return controller;
}

// Starts from the shared smoke settings, so any field not set here follows a change made to them.
// The 60 particles come in one burst, and the last are gone after about 0.9 seconds.
engine::ParticleSettings burstFire() {
    engine::ParticleSettings s = effectOf("particleSmoke");
    s.playOnEnable = true;
    s.burst = 60;
    s.duration = 0.25f;
    s.speed = {2, 6};
    s.lifetime = {0.4f, 0.9f};
    s.size = {0.2f, 0.45f};
    s.endSize = 2.0f;
    s.drag = 1.8f;
    s.startColor = {1, 0.85f, 0.4f, 1};
    s.endColor = {0.6f, 0.2f, 0.1f, 0};
    return s;
}

engine::ParticleSettings meteorTrail() {
    engine::ParticleSettings s = effectOf("particleSmoke");
    s.sortingLayer = kEffectLayer - 1;  // behind the rock
    s.playOnEnable = true;
    s.looping = true;
    // With lifetimes of 0.3 to 0.6 seconds, 30 a second keeps roughly 9 to 18 particles alive
    // behind each rock.
    s.rate = 30;
    s.speed = {0.2f, 0.6f};
    s.lifetime = {0.3f, 0.6f};
    s.size = {0.2f, 0.35f};
    s.endSize = 0.3f;
    s.startColor = {1, 0.7f, 0.3f, 0.8f};
    s.endColor = {0.4f, 0.3f, 0.3f, 0};
    return s;
}

GameObject& spriteChild(engine::World& w, const char* name, GameObject& parent, const char* sprite, int order) {
    GameObject& o = w.create(name, &parent);
    o.addComponent<engine::SpriteRenderer>(SpriteRegistry::get(sprite)).setSorting(kEffectLayer, order);
    return o;
}

// The slot picks the picture, the scale and the radius together, so it must be a valid index into
// both value tables.
GameObject& meteor(engine::World& w, int slot) {
    GameObject& m = w.create("meteor" + std::to_string(slot));
    m.setTag(tags::bombBiredKiller);
    m.transform().setLocalScale({kMeteorScale[slot], kMeteorScale[slot], 1});
    m.addComponent<engine::SpriteRenderer>(SpriteRegistry::get("meteor" + std::to_string(slot))).setSorting(kEffectLayer);
    // The collider grows with the object's scale, so the radius is divided by it first. With a
    // radius of 0.4 and a scale of 0.5, say, the local 0.8 comes out as 0.4 in the world; a scale
    // of zero would break this.
    m.addComponent<engine::CircleCollider>(kMeteorRadius[slot] / kMeteorScale[slot]);
    auto& rb = m.addComponent<engine::RigidBody>();
    rb.setGravityScale(kMeteorGravity);
    rb.setFreezeRotation(true);  // the flames trail upward
    m.addComponent<mateorFall>();
    w.create("trail", &m).addComponent<engine::ParticleEffect>(meteorTrail());
    return m;
}

}  // namespace

engine::Template dropTemplate() {
    return engine::Template("powerDrop", [](engine::World& w) -> GameObject& {
        GameObject& d = w.create("powerDrop");
        d.setTag(tags::powerDrop);
        d.addComponent<engine::SpriteRenderer>(SpriteRegistry::get("dropMeteor")).setSorting(kEffectLayer);
        d.addComponent<engine::CircleCollider>(kDropRadius);
        d.addComponent<engine::RigidBody>().setGravityScale(kDropGravity);
        d.addComponent<engine::Animator>(dropEnd());
        d.addComponent<powerDrop>();
        return d;
    });
}

std::array<engine::Template, 4> meteorTemplates() {
    std::array<engine::Template, 4> out;
    // The slot is captured by value because the template's function runs after the loop has ended,
    // when a reference to it would dangle.
    for (int slot = 0; slot < 4; ++slot)
        out[static_cast<size_t>(slot)] = engine::Template(
            "meteor" + std::to_string(slot), [slot](engine::World& w) -> GameObject& { return meteor(w, slot); });
    return out;
}

GameObject& buildBomb(engine::World& w) {
    GameObject& bomb = w.create("bomb");
    // Switched off before the parts are added, so the burst, which plays on enable, does not go
    // off while the bomb is being built.
    bomb.setActive(false);
    bomb.addComponent<engine::CircleCollider>(kBombRadius);  // what gives the bomb its mass
    bomb.addComponent<engine::RigidBody>();
    bomb.addComponent<BombThrow>();
    // The orders within the layer put the shock ring (1) behind the body (2) and the flash (3) in
    // front.
    GameObject& body = spriteChild(w, "bombBody", bomb, "bombBody", 2);
    body.transform().setLocalScale({kBombScale, kBombScale, 1});
    GameObject& flash = spriteChild(w, "lightFlash", bomb, "bombFlash", 3);
    flash.transform().setLocalScale({2.5f, 2.5f, 1});
    // The ring hangs under the burst, so switching this one object shows or hides fire and ring
    // together.
    GameObject& burst = w.create("blastEffect", &bomb);
    burst.addComponent<engine::ParticleEffect>(burstFire());
    spriteChild(w, "shockRing", burst, "bombBurst", 1).transform().setLocalScale({kBurstRingScale, kBurstRingScale, 1});
    // The kill zone is a child with its own tag and circle: it travels with the bomb, while the
    // bomb's own collider stays untagged.
    GameObject& zone = w.create("bombBiredKiller", &bomb);
    zone.setTag(tags::bombBiredKiller);
    zone.addComponent<engine::CircleCollider>(kBombKillRadius);
    return bomb;
}

}  // namespace battle
