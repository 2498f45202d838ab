/*
 * Builds the recipes for the three bosses and their shots. A boss function first prepares the
 * templates of its shots and effects, then returns a Template whose lambda holds copies of them
 * and, given a World, assembles the object, its colliders, its behaviour and its child objects.
 * Values from the tables are therefore fixed when the template is made, while objects and sprites
 * are created when the lambda runs. The boss builders all finish through bossDeath, which fills in
 * the fields the bosses share, and the shot templates can also be had on their own as a list.
 */
#include "content/battle/Bosses.h"

#include <cmath>
#include <string>

#include "bosses/B2Shoot.h"
#include "bosses/Boss1.h"
#include "bosses/Boss2.h"
#include "bosses/Boss3.h"
#include "bosses/b3Tentical.h"
#include "bosses/b3shoot.h"
#include "bosses/bossB2Bullet.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/TemplateKit.h"
#include "content/battle/BossValues.h"
#include "content/battle/Enemies.h"
#include "content/battle/PhysicsLayers.h"
#include "enemies/birdBullet.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "powers/powerUnlockRemove.h"
#include "wiring/Names.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;
using engine::SpriteRegistry;
using engine::Template;
using engine::World;

namespace battle {

namespace {

// --- effects ---

ParticleSettings effect(const char* sprite, Color from, Color to) {
    // Starts from effectOf's settings and replaces just the two colours. Callers change further
    // fields afterwards, so what they set wins over what effectOf chose.
    ParticleSettings s = effectOf(sprite);
    s.startColor = from;
    s.endColor = to;
    return s;
}

// Sparks where a shot struck a boss.
Template hitSparks(Color c) {
    // The colour is captured by value because the lambda runs after this function has returned.
    // The sparks turn from it to a yellow with alpha 0, so they fade out instead of vanishing.
    return Template("bossHit", [c](World& w) -> GameObject& {
        GameObject& o = w.create("bossHit");
        auto s = effect("particleSpark", c, Color{1, 0.9f, 0.5f, 0});
        // These two flags let the effect start and clear itself away, so whoever creates it need
        // not keep a pointer to it.
        s.playOnEnable = true;
        s.destroyWhenDone = true;
        s.burst = 10;
        s.duration = 0.1f;
        s.speed = {1.5f, 3.5f};
        s.lifetime = {0.15f, 0.3f};
        s.size = {0.1f, 0.2f};
        s.alignToMotion = true;
        o.addComponent<engine::ParticleEffect>(s);
        return o;
    });
}

// A tentacle's splash of slime.
Template slimeSplash() {
    return Template("tentacleSplash", [](World& w) -> GameObject& {
        GameObject& o = w.create("tentacleSplash");
        auto s = effect("particleDot", Color{0.55f, 1, 0.35f, 1}, Color{0.3f, 0.7f, 0.2f, 0});
        s.playOnEnable = true;
        s.destroyWhenDone = true;
        s.burst = 12;
        s.duration = 0.1f;
        s.speed = {1, 2.5f};
        s.lifetime = {0.25f, 0.5f};
        s.size = {0.08f, 0.16f};
        // Pulls the drops down as they fly, so the splash falls back instead of spreading evenly
        // like the hit sparks.
        s.gravity = {0, -5, 0};
        o.addComponent<engine::ParticleEffect>(s);
        return o;
    });
}

// Before the explosion: the boss boils over with sparks and smoke, slowed with the game.
engine::ParticleEffect& boilingOver(World& w, GameObject& boss, Color c, float size) {
    // Unlike hitSparks, this makes the effect at once, as a child of the boss, and returns the
    // component for the boss to keep. It loops and sets neither playOnEnable nor destroyWhenDone,
    // so starting and ending it is the holder's business.
    auto s = effect("particleSpark", c, Color{1, 0.9f, 0.6f, 0});
    s.looping = true;
    s.rate = 90;
    s.area = ParticleSettings::Area::Circle;
    // The area grows with the boss: boss 1 passes size 2.0 and gets 0.8 by 0.8, boss 2 passes 2.4
    // and gets 0.96 by 0.96.
    s.areaSize = {size * 0.4f, size * 0.4f};
    s.speed = {1, 3};
    s.lifetime = {0.3f, 0.7f};
    s.size = {0.12f, 0.28f};
    s.alignToMotion = true;
    return w.create("beforEndPartical", &boss).addComponent<engine::ParticleEffect>(s);
}

// The explosion itself.
engine::ParticleEffect& explosion(World& w, GameObject& boss, Color c, float size) {
    // One burst of 90 puffs instead of a steady stream. The puffs grow through endSize while drag
    // slows them, so the cloud swells and hangs rather than flying apart.
    auto s = effect("particleSmoke", c, Color{0.25f, 0.18f, 0.18f, 0});
    s.burst = 90;
    s.duration = 0.3f;
    s.area = ParticleSettings::Area::Circle;
    s.areaSize = {size * 0.3f, size * 0.3f};
    s.speed = {1, 4.5f};
    s.lifetime = {0.7f, 1.5f};
    s.size = {0.35f, 0.8f};
    s.endSize = 2.4f;
    s.drag = 1.4f;
    return w.create("afterEndPartical", &boss).addComponent<engine::ParticleEffect>(s);
}

// The badge of a newly unlocked power, with a glitter burst; it goes by itself.
Template unlockNotice(const char* sprite) {
    // The lambda keeps the bare pointer, not the text, so sprite must outlive the template; the
    // callers pass string literals. The template bears the sprite's name, the object it makes is
    // called powerUnlock.
    return Template(sprite, [sprite](World& w) -> GameObject& {
        GameObject& o = w.create("powerUnlock");
        picture(o, sprite, kEffectLayer + 5);
        auto s = effect("particleSpark", Color{1, 0.95f, 0.5f, 1}, Color{1, 0.7f, 0.2f, 0});
        s.playOnEnable = true;
        s.burst = 30;
        s.duration = 0.2f;
        s.speed = {1, 3};
        s.lifetime = {0.5f, 1};
        s.size = {0.12f, 0.25f};
        // One layer above the badge, which sits at kEffectLayer + 5, so the glitter is drawn over
        // it.
        s.sortingLayer = kEffectLayer + 6;
        o.addComponent<engine::ParticleEffect>(s);
        o.addComponent<powerUnlockRemove>();
        return o;
    });
}

// Fills the bossBase fields that all three bosses need for being hit and dying. The object o must
// be the one that carries b, since the two death effects become its children. Those two exist from
// the moment the boss is built; the hit sparks and the notice are templates, to be made when
// wanted. The colour fire tints the sparks and both effects, while burnt goes to the boss itself.
void bossDeath(World& w, GameObject& o, bossBase& b, Color burnt, Color fire, float size, const char* notice) {
    b.beforEndPartical = &boilingOver(w, o, fire, size);
    b.afterEndPartical = &explosion(w, o, fire, size);
    b._color = burnt;
    b.bulletParticalEffect = hitSparks(fire);
    b.powerUnlock = unlockNotice(notice);
}

// --- shots ---

Template aimedShot(const AimedShot& v, Template splash) {
    // Copies v and the splash template into the lambda, so the template does not depend on the
    // table entry or on the caller's list. The sprite's name serves as the template's name and the
    // object's name too.
    return Template(v.sprite, [v, splash](World& w) -> GameObject& {
        GameObject& o = w.create(v.sprite);
        o.setTag(tags::bullet);
        picture(o, v.sprite, kShotLayer);
        asEnemyShot(o.addComponent<engine::CircleCollider>(v.radius));
        auto& s = o.addComponent<birdBullet>();
        s.enmemyBulletSpeed = v.speed;
        s.divertedFromPlayer = v.aimSpread;
        s.randomSpeedIncrease = v.speedSpread;
        s.waterEffect = splash;
        return o;
    });
}

// The common part of boss 2's straight shots and boss 3's shots. It gives the shot no speed:
// boss2Shot sets a velocity on the body, b3Shot hands a speed to its behaviour.
GameObject& straightShot(World& w, const char* name, const char* sprite, float radius) {
    GameObject& o = w.create(name);
    o.setTag(tags::bullet);
    picture(o, sprite, kShotLayer);
    asEnemyShot(o.addComponent<engine::CircleCollider>(radius));
    // Without this, gravity would bend the path and speed up a shot that is meant to keep its
    // course.
    o.addComponent<engine::RigidBody>().setGravityScale(0);
    return o;
}

Template boss2Shot(float speed) {
    return Template("boss2Shot", [speed](World& w) -> GameObject& {
        GameObject& o = straightShot(w, "boss2Shot", "boss2Shot", kBoss2ShotRadius);
        // Relies on straightShot having added the RigidBody. The speed is given as a positive
        // number and negated here: 3 becomes a velocity of {0, -3, 0}, straight down.
        o.getComponent<engine::RigidBody>()->setVelocity({0, -speed, 0});
        o.addComponent<bossB2Bullet>().goneBelow = kBoss2ShotGoneBelow;
        return o;
    });
}

// Drawn one layer above the straight shots. No body or velocity is set up here, in contrast to
// straightShot; B2Shoot is the one behaviour put on it.
Template spinner() {
    return Template("spiner", [](World& w) -> GameObject& {
        GameObject& o = w.create("spiner");
        o.setTag(tags::bullet);
        picture(o, "boss2Spinner", kShotLayer + 1);
        asEnemyShot(o.addComponent<engine::CircleCollider>(kSpinnerRadius));
        o.addComponent<B2Shoot>();
        return o;
    });
}

// Both name and sprite are kept as pointers inside the lambda, so pass string literals or other
// text that lives as long as the template.
Template b3Shot(const char* name, const char* sprite, float radius, float speed) {
    return Template(name, [name, sprite, radius, speed](World& w) -> GameObject& {
        GameObject& o = straightShot(w, name, sprite, radius);
        auto& s = o.addComponent<b3shoot>();
        s.bulletSpeed = speed;
        s.lifeTime = kBoss3ShotLife;
        return o;
    });
}

// --- the bosses ---

GameObject& bossObject(World& w, const char* name, const char* sprite, engine::Vec3 at) {
    // The start position is part of the recipe, so a caller does not have to know where a boss
    // belongs.
    GameObject& o = w.create(name);
    o.setTag(tags::boss);
    o.transform().setPosition(at);
    picture(o, sprite, kEnemyLayer);
    return o;
}

// The shot list is made once, outside the lambda, and each boss built from this template receives
// a copy of it.
Template boss1() {
    std::vector<Template> shots;
    const std::vector<Template> splashes = splashTemplates();
    // The number in v.splash picks from the splash list by position, so it must lie between 0 and
    // kSplashCount - 1; nothing checks it here. The shots keep the order of kBoss1Shots.
    for (const AimedShot& v : kBoss1Shots) shots.push_back(aimedShot(v, splashes[static_cast<size_t>(v.splash)]));
    return Template("Boss1", [shots](World& w) -> GameObject& {
        GameObject& o = bossObject(w, "Boss1", "boss1", kBoss1Start);
        asBird(o.addComponent<engine::CircleCollider>(kBoss1HitRadius));
        auto& b = o.addComponent<Boss1>();
        b.angleToRotate = kBoss1Spin;
        b.bossBullet = shots;
        // A child on the layer below the boss, so it shows behind it. It starts inactive, and
        // Boss1 gets the pointer through which it can be switched on.
        GameObject& absorb = w.create("absorb", &o);
        picture(absorb, "boss1Absorb", kEnemyLayer - 1);
        absorb.setActive(false);
        b.absorb = &absorb;
        bossDeath(w, o, b, kBoss1Burnt, Color{1, 0.35f, 0.3f, 1}, 2.0f, "unlockShield");
        return o;
    });
}

Template boss2() {
    // The list follows the order of kBoss2ShotSpeeds, so position 0 is the shot with the first
    // speed.
    const std::vector<Template> shots{boss2Shot(kBoss2ShotSpeeds[0]), boss2Shot(kBoss2ShotSpeeds[1])};
    const Template spin = spinner();
    return Template("Boss2", [shots, spin](World& w) -> GameObject& {
        GameObject& o = bossObject(w, "Boss2", "boss2", kBoss2Start);
        // The collider takes a vector, so the points of the table are copied into one. Boss 2 is
        // hit along this line, not in a circle like the other two.
        std::vector<engine::Vec3> line(kBoss2HitLine.begin(), kBoss2HitLine.end());
        asBird(o.addComponent<engine::EdgeCollider>(line, false));
        auto& b = o.addComponent<Boss2>();
        b.boss2bullets = shots;
        b.spinerAttack = spin;
        // Both looks are fetched in advance, so the behaviour can swap between the normal and the
        // white picture without a lookup by name.
        b.orignalSprite = SpriteRegistry::get("boss2");
        b.bossWhiteSprite = SpriteRegistry::get("boss2White");
        // One layer above the boss, so the bubble covers it, where boss 1's absorb picture lies
        // behind its owner.
        GameObject& bubble = w.create("bubble", &o);
        picture(bubble, "boss2Bubble", kEnemyLayer + 1);
        bubble.setActive(false);
        b.bubble = &bubble;
        bossDeath(w, o, b, kBoss2Burnt, Color{0.5f, 0.8f, 1, 1}, 2.4f, "unlockBomb");
        return o;
    });
}

// Sets the tentacles evenly on a circle round the boss. They are its children and placed in local
// coordinates, so they move and turn with it. The count comes from Boss3 itself, which keeps the
// ring and the behaviour in step.
void tentacles(World& w, GameObject& boss, const Template& bacteria, const Template& splash) {
    for (int k = 0; k < Boss3::kTentacles; ++k) {
        // The 360.0f makes this a float division, so counts that do not divide 360 still give even
        // gaps. With a count of 8, tentacle 2 would stand at 90 degrees, straight above the core.
        const float angle = k * 360.0f / Boss3::kTentacles;
        const float a = angle * engine::kDegToRad;
        GameObject& t = w.create("tentacle" + std::to_string(k), &boss);
        t.transform().setLocalPosition({std::cos(a) * kTentacleReach, std::sin(a) * kTentacleReach, 0});
        t.transform().setLocalEulerAngles({0, 0, angle - 90});  // its up points away from the core
        // The picture starts in the flash colour; the tentacle's own colour goes to the behaviour
        // as myColor further down.
        picture(t, "boss3Tentacle", kEnemyLayer - 1).setColor(kTentacleFlash);
        auto& hit = t.addComponent<engine::CircleCollider>(kTentacleHitRadius);
        // The offset runs along the tentacle's own up axis, so after the turn above a positive
        // value moves the hit circle outwards, whatever the tentacle's angle.
        hit.setOffset({0, kTentacleHitOffset, 0});
        asBird(hit);
        auto& b = t.addComponent<b3Tentical>();
        b.backtirial = bacteria;
        b.partical = splash;
        // Wraps round when there are more tentacles than colours: with 4 colours, tentacle 5 would
        // get colour 1. The table must not be empty.
        b.myColor = kTentacleColours[static_cast<size_t>(k) % kTentacleColours.size()];
    }
}

// The bacteria go to the tentacles and the other shot to the core. Both come from b3Shot with the
// same radius and life, and differ in name, picture and speed.
Template boss3() {
    const Template bacteria = b3Shot("backtirial", "bacteria", kBoss3ShotRadius, kBacteriaSpeed);
    const Template shot = b3Shot("boss3A2", "boss3Shot", kBoss3ShotRadius, kBoss3ShotSpeed);
    const Template splash = slimeSplash();
    return Template("Boss3", [bacteria, shot, splash](World& w) -> GameObject& {
        GameObject& o = bossObject(w, "Boss3", "boss3", kBoss3Start);
        asBird(o.addComponent<engine::CircleCollider>(kBoss3HitRadius));
        auto& b = o.addComponent<Boss3>();
        b.boss3A2 = shot;
        tentacles(w, o, bacteria, splash);
        bossDeath(w, o, b, kBoss3Burnt, Color{0.6f, 1, 0.4f, 1}, 2.2f, "unlockLaser");
        return o;
    });
}

}  // namespace

// BossesPending.cpp defines this same function, so a program can link just one of the two files.
std::vector<Template> bossTemplates() { return {boss1(), boss2(), boss3()}; }

// Makes fresh templates from the same tables the bosses use; it does not read them out of the
// bosses. A shot added to a boss above must be added here as well, or this list falls behind.
std::vector<Template> bossShotTemplates() {
    std::vector<Template> out;
    const std::vector<Template> splashes = splashTemplates();
    for (const AimedShot& v : kBoss1Shots) out.push_back(aimedShot(v, splashes[static_cast<size_t>(v.splash)]));
    for (float speed : kBoss2ShotSpeeds) out.push_back(boss2Shot(speed));
    out.push_back(spinner());
    out.push_back(b3Shot("backtirial", "bacteria", kBoss3ShotRadius, kBacteriaSpeed));
    out.push_back(b3Shot("boss3A2", "boss3Shot", kBoss3ShotRadius, kBoss3ShotSpeed));
    return out;
}

}  // namespace battle
