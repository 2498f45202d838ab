/*
 * Builds the templates of the birds, their shots, the fields those shots leave, splashes, death
 * effects, the triangle and the electric laser. The table kBirds drives the bird part: a row names
 * the picture, the behaviour class, the shot, the counter and the points, and the public functions
 * walk the rows or pick one by kind. Templates nest, so a bird carries its shot and the shot
 * carries its blast, field or splash. Lists come out in table or slot order, and other code picks
 * from them by position, so that order must hold.
 */
#include "content/battle/Enemies.h"

#include <cstdint>
#include <string>

#include "battle/GC.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/TemplateKit.h"
#include "content/battle/EnemyValues.h"
#include "content/battle/PhysicsLayers.h"
#include "enemies/BirdKind.h"
#include "enemies/E1.h"
#include "enemies/E10.h"
#include "enemies/E1V1.h"
#include "enemies/E1V1bullet.h"
#include "enemies/E1bullet.h"
#include "enemies/E2.h"
#include "enemies/E2Bullet.h"
#include "enemies/E2V1.h"
#include "enemies/E2V1bullet.h"
#include "enemies/E3.h"
#include "enemies/E3Bullet.h"
#include "enemies/E4.h"
#include "enemies/E4Bullet.h"
#include "enemies/E5.h"
#include "enemies/E5Bullet.h"
#include "enemies/E6.h"
#include "enemies/E7.h"
#include "enemies/E7Bullet.h"
#include "enemies/E8.h"
#include "enemies/E8Bullet.h"
#include "enemies/E9.h"
#include "enemies/birdMove.h"
#include "enemies/blastEffect.h"
#include "enemies/dropBullet.h"
#include "enemies/electricalEffect.h"
#include "enemies/enemyBlast.h"
#include "enemies/laserThunder.h"
#include "enemies/randomParticleRotation.h"
#include "enemies/trangleMove.h"
#include "enemies/waterEffect.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "wiring/Names.h"

using engine::GameObject;
using engine::SpriteRegistry;
using engine::Template;
using engine::World;

namespace battle {

namespace {

// Scales the picture's plane and leaves z at 1. A collider on the object is scaled too, which is
// why the builders below divide a radius by the scale.
void scale(GameObject& o, float k) { o.transform().setLocalScale({k, k, 1}); }

// --- effects ---

engine::ParticleSettings burstOf(const char* sprite, int count, engine::Color from, engine::Color to) {
    // The common start of the three bursts below, which then set speed, size and the rest, and may
    // replace the layer. It plays as soon as its object is enabled.
    engine::ParticleSettings s;
    s.sprite = SpriteRegistry::get(sprite);
    s.playOnEnable = true;
    s.burst = count;
    s.duration = 0.1f;
    s.startColor = from;
    s.endColor = to;
    s.sortingLayer = kEffectLayer;
    return s;
}

// Ends in the same colour with alpha 0, so the drops fade without changing hue. They are moved
// from the effect layer to the one just below the shots, beside the splash picture.
engine::ParticleSettings droplets(engine::Color c) {
    auto s = burstOf("particleDot", 10, c, engine::Color{c.r, c.g, c.b, 0});
    s.speed = {0.8f, 2.0f};
    s.lifetime = {0.25f, 0.45f};
    s.size = {0.06f, 0.12f};
    s.gravity = {0, -4, 0};
    s.sortingLayer = kShotLayer - 1;
    return s;
}

engine::ParticleSettings smokeBurst(engine::Color c) {
    // The smoke darkens to 40 percent of its colour while it fades: {1, 0.5, 0} ends as {0.4, 0.2,
    // 0} with alpha 0.
    auto s = burstOf("particleSmoke", 18, c, engine::Color{c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, 0});
    s.speed = {0.4f, 1.8f};
    s.lifetime = {0.4f, 0.9f};
    s.size = {0.25f, 0.5f};
    s.endSize = 2;
    s.drag = 1.5f;
    return s;
}

// Light gravity, drag and a spin either way make the feathers drift down; the droplets above fall
// under more than three times the pull.
engine::ParticleSettings featherBurst(engine::Color c) {
    auto s = burstOf("particleFeather", 9, c, engine::Color{c.r, c.g, c.b, 0});
    s.speed = {0.6f, 1.6f};
    s.lifetime = {0.8f, 1.1f};
    s.size = {0.12f, 0.2f};
    s.spin = {-240, 240};
    s.gravity = {0, -1.2f, 0};
    s.drag = 1;
    return s;
}

// The array is static, so the returned pointer stays good for the rest of the program. The slot
// must lie between 0 and kSplashCount - 1.
const char* splashSprite(int slot) {
    static const std::string names[kSplashCount] = {"splash0", "splash1", "splash2", "splash3", "splash4", "splash5"};
    return names[slot].c_str();
}

// The slot picks the picture and the droplet colour together, so both tables must follow the same
// order. The template is named after the slot, but each object it makes is called waterEffect.
Template splash(int slot) {
    return Template(std::string("splash") + std::to_string(slot), [slot](World& w) -> GameObject& {
        GameObject& o = w.create("waterEffect");
        picture(o, splashSprite(slot), kShotLayer - 1);
        scale(o, kSplashScale);
        o.addComponent<waterEffect>();
        o.addComponent<engine::ParticleEffect>(droplets(kSplashColours[static_cast<size_t>(slot)]));
        return o;
    });
}

// Two bursts at once: the smoke on the object itself and the feathers on a child, each with its
// own colour from the slot's entry.
Template deathEffect(int slot) {
    return Template("enemyBlast" + std::to_string(slot), [slot](World& w) -> GameObject& {
        const DeathColours& c = kDeathColours[static_cast<size_t>(slot)];
        GameObject& o = w.create("enemyBlast" + std::to_string(slot));
        o.addComponent<engine::ParticleEffect>(smokeBurst(c.smoke));
        w.create("feathers", &o).addComponent<engine::ParticleEffect>(featherBurst(c.feather));
        o.addComponent<enemyBlast>();
        return o;
    });
}

// Blasts and fields hurt the ship through its handler for "bullet".
Template blast(const BlastValues& v) {
    return Template(v.sprite, [v](World& w) -> GameObject& {
        GameObject& o = w.create("blast");
        o.setTag(tags::bullet);
        picture(o, v.sprite, kEffectLayer - 1);
        scale(o, v.scale);
        // The radius in the table is meant in world units, but the object is scaled, so it is
        // divided first. With radius 0.6 and scale 1.5 the collider gets 0.4, which the scale
        // brings back to 0.6. The scale must not be zero.
        asEnemyShot(o.addComponent<engine::CircleCollider>(v.radius / v.scale));
        // Limits how long the blast can hurt, apart from how long its picture stays.
        o.addComponent<blastEffect>().timeToRemoveCollider = v.hurtSeconds;
        o.addComponent<randomParticleRotation>().z = true;
        return o;
    });
}

// Put together like a blast, with the same division of the radius, but without a time after which
// the collider goes.
Template electricField() {
    return Template("electricField", [](World& w) -> GameObject& {
        GameObject& o = w.create("electricField");
        o.setTag(tags::bullet);
        picture(o, "electricField", kEffectLayer - 1);
        scale(o, kElectricFieldScale);
        asEnemyShot(o.addComponent<engine::CircleCollider>(kElectricFieldRadius / kElectricFieldScale));
        o.addComponent<electricalEffect>();
        o.addComponent<randomParticleRotation>().z = true;
        return o;
    });
}

// --- shots ---

template <class Shot>
Shot& shot(GameObject& o, const ShotValues& v) {
    // Works for a Shot class that has the three speed and aim fields set below. It returns the new
    // component, so the callers can go on to fill in the field that is special to that class.
    o.setTag(tags::bullet);
    picture(o, v.sprite, kShotLayer);
    asEnemyShot(o.addComponent<engine::CircleCollider>(v.radius));
    auto& s = o.addComponent<Shot>();
    s.enmemyBulletSpeed = v.speed;
    s.divertedFromPlayer = v.aimSpread;
    s.randomSpeedIncrease = v.speedSpread;
    return s;
}

// For shots that need nothing beyond the common values and so ignore what shot returns.
template <class Shot>
Template plainShot(const char* name, const ShotValues& v) {
    return Template(name, [name, v](World& w) -> GameObject& {
        GameObject& o = w.create(name);
        shot<Shot>(o, v);
        return o;
    });
}

template <class Shot>
Template electricShot(const char* name, const ShotValues& v) {
    // Made outside the lambda, so the field's template is prepared once and every shot from this
    // template receives a copy.
    const Template field = electricField();
    return Template(name, [name, v, field](World& w) -> GameObject& {
        GameObject& o = w.create(name);
        shot<Shot>(o, v).electricField = field;
        return o;
    });
}

// Written out by hand because its class calls the blast E3blast, while bombShot fills a field
// named blastField. The E4 shot below is separate for the same reason.
Template e3Shot() {
    const Template b = blast(kE3Blast);
    return Template("E3Bullet", [b](World& w) -> GameObject& {
        GameObject& o = w.create("E3Bullet");
        shot<E3Bullet>(o, kE3Shot).E3blast = b;
        return o;
    });
}

Template e4Shot() {
    const Template b = blast(kE4Blast);
    return Template("E4Bullet", [b](World& w) -> GameObject& {
        GameObject& o = w.create("E4Bullet");
        shot<E4Bullet>(o, kE4Shot).E4blast = b;
        return o;
    });
}

// Serves shot classes with a blastField member; the blast's values are a parameter, so each shot
// can leave a field of its own size.
template <class Shot>
Template bombShot(const char* name, const ShotValues& v, const BlastValues& field) {
    const Template b = blast(field);
    return Template(name, [name, v, b](World& w) -> GameObject& {
        GameObject& o = w.create(name);
        shot<Shot>(o, v).blastField = b;
        return o;
    });
}

// Drops start above the birds with their collider off; dropBullet switches it on low down.
Template dropShot(const char* name, engine::Color tint, int splashSlot) {
    // The three kinds of drop share one class and one set of values; the name, the tint and the
    // splash are what tells them apart.
    const Template s = splash(splashSlot);
    return Template(name, [name, tint, s](World& w) -> GameObject& {
        GameObject& o = w.create(name);
        shot<E8Bullet>(o, kDropShot).waterEffect = s;
        // These lookups count on shot having added the renderer and the collider, so they must
        // come after it.
        o.getComponent<engine::SpriteRenderer>()->setColor(tint);
        o.getComponent<engine::CircleCollider>()->setEnabled(false);
        o.addComponent<dropBullet>();
        return o;
    });
}

// --- birds ---

// One row per bird kind, in the kinds' order: its picture (also its name and its icon), what
// the level panel calls it, the controller's counter its kills feed, its shot, its death
// effect (slot of Bodys.enemyBlast) and its kill points.
struct BirdRow {
    // Kept as a pointer by the bird's template as well, so it has to be text that lives as long as
    // the program, such as a literal.
    const char* sprite;
    const char* looks;
    // The function that turns the row into a template. The table stores an instance of bird for
    // the row's class, and this is how a class is chosen by data.
    Template (*body)(const BirdRow& row);
    // A pointer to a member: it says which counter of a GC is meant, without needing a GC object
    // here.
    std::int32_t GC::*counter;
    // A function rather than a finished template, so the table itself builds nothing and the shot
    // is made when a bird or a list asks for it.
    Template (*shot)();
    int deathEffect;
    int points;
};

// Reads what it needs from the row before the lambda is formed, so the template keeps its own
// copies and no reference to the row.
template <class Bird>
Template bird(const BirdRow& row) {
    const Template shot = row.shot();
    const birdMove::Kill kill{row.counter, row.points, row.deathEffect};
    const char* kind = row.sprite;
    return Template(kind, [kind, shot, kill](World& w) -> GameObject& {
        GameObject& o = w.create(kind);
        o.setTag(tags::enemy);
        const auto& sr = picture(o, kind, kEnemyLayer);
        // If the sprite is missing the width counts as 1, so the bird still gets a usable hit
        // circle. Otherwise the circle follows the picture: a width of 0.8 and a factor of 0.5
        // would give a radius of 0.4.
        const float width = sr.sprite() ? sr.sprite()->worldWidth() : 1.0f;
        asBird(o.addComponent<engine::CircleCollider>(width * kBirdHitRadiusFactor));
        auto& b = o.addComponent<Bird>();
        b.shot = shot;
        b.kill = kill;
        return o;
    });
}

Template e1Shot() { return plainShot<E1bullet>("E1bullet", kE1Shot); }
Template e2Shot() { return plainShot<E2Bullet>("E2Bullet", kE2Shot); }
Template e5Shot() { return bombShot<E5Bullet>("E5Bullet", kE5Shot, kE5BlastField); }
Template e7Shot() { return bombShot<E7Bullet>("E7Bullet", kE7Shot, kE7BlastField); }
// The drops for E8, E9 and E10 differ just in their name, tint and splash slot.
Template e8Drop() { return dropShot("E8drop", kE8DropTint, kE8DropSplash); }
Template e9Drop() { return dropShot("E9drop", kE9DropTint, kE9DropSplash); }
Template e10Drop() { return dropShot("E10drop", kE10DropTint, kE10DropSplash); }
Template e1v1Shot() { return electricShot<E1V1bullet>("E1V1bullet", kE1V1Shot); }
Template e2v1Shot() { return electricShot<E2V1bullet>("E2V1bullet", kE2V1Shot); }

// The position of a row is its kind's number, so rows must stay in the order of BirdKind. Rows may
// share parts: E6 uses E5's shot and death effect, E9 the death effect of E7, and the two electric
// birds those of E1 and E2. Each row still has a counter of its own, so kills are told apart.
const BirdRow kBirds[kBirdKindCount] = {
    {"E1", "red birds", bird<E1>, &GC::E1Ball, e1Shot, 0, kSingleHitPoints},
    {"E2", "yellow birds", bird<E2>, &GC::E2Ball, e2Shot, 1, kSingleHitPoints},
    {"E3", "purple bats", bird<E3>, &GC::E3Ball, e3Shot, 2, kE3Points},
    {"E4", "orange birds", bird<E4>, &GC::E4Ball, e4Shot, 3, kE4Points},
    {"E5", "green birds", bird<E5>, &GC::E5Ball, e5Shot, 4, kE5Points},
    {"E6", "teal birds", bird<E6>, &GC::E6Ball, e5Shot, 4, kE6Points},
    {"E7", "grey bats", bird<E7>, &GC::E7Ball, e7Shot, 5, kE7Points},
    {"E8", "pink birds", bird<E8>, &GC::E8Ball, e8Drop, 6, kE8Points},
    {"E9", "brown birds", bird<E9>, &GC::E9Ball, e9Drop, 5, kE9Points},
    {"E10", "black bats", bird<E10>, &GC::E10Ball, e10Drop, 7, kE10Points},
    {"E1V1", "electric red birds", bird<E1V1>, &GC::E1V1Ball, e1v1Shot, 0, kSingleHitPoints},
    {"E2V1", "electric yellow birds", bird<E2V1>, &GC::E2V1Ball, e2v1Shot, 1, kSingleHitPoints},
};

// Uses the kind's number directly as the index, without a range check, so it must be given one of
// the kinds in the table.
const BirdRow& rowOf(BirdKind kind) { return kBirds[number(kind)]; }

// The icon and the panel's word that stand for any bird, after the kinds'.
constexpr const char* kAnyBirdIcon = "menuFeather";
constexpr const char* kAnyBirdLooks = "birds";

}  // namespace

// Gives one template per row, so the list can be indexed by a kind's number. Each call builds the
// templates anew, shots included.
std::vector<Template> birdTemplates() {
    std::vector<Template> out;
    for (const BirdRow& row : kBirds) out.push_back(row.body(row));
    return out;
}

Template birdTemplate(BirdKind kind) { return rowOf(kind).body(rowOf(kind)); }

const char* birdName(BirdKind kind) { return rowOf(kind).sprite; }

Template birdShot(BirdKind kind) { return rowOf(kind).shot(); }

// Has one entry per bird, not per different shot: the shot of E5 comes twice, because E6 fires it
// too. That keeps the index equal to the kind's number.
std::vector<Template> birdShotTemplates() {
    std::vector<Template> out;
    for (const BirdRow& row : kBirds) out.push_back(row.shot());
    return out;
}

// The sprites are looked up during the call, not later as in a template. The icon for any bird
// comes last, at index kBirdKindCount.
std::vector<engine::Sprite> birdIcons() {
    std::vector<engine::Sprite> out;
    for (const BirdRow& row : kBirds) out.push_back(SpriteRegistry::get(row.sprite));
    out.push_back(SpriteRegistry::get(kAnyBirdIcon));
    return out;
}

// Must keep the same length and order as birdIcons, with the word for any bird at the end, so one
// index gives the icon and the word.
std::vector<std::string> birdLooks() {
    std::vector<std::string> out;
    for (const BirdRow& row : kBirds) out.emplace_back(row.looks);
    out.emplace_back(kAnyBirdLooks);
    return out;
}

// The blasts of E3, E4, E5 and E7, then the electric field that both electric shots leave. E6
// needs no entry, as it fires E5's shot.
std::vector<Template> birdShotHazardTemplates() {
    return {blast(kE3Blast), blast(kE4Blast), blast(kE5BlastField), blast(kE7BlastField), electricField()};
}

// Entry k is the splash of slot k; the aimed shots of boss 1 pick from this list by that number.
std::vector<Template> splashTemplates() {
    std::vector<Template> out;
    for (int k = 0; k < kSplashCount; ++k) out.push_back(splash(k));
    return out;
}

// The number of effects follows the colour table. The highest slot used in kBirds is 7, so that
// table needs at least eight entries.
std::vector<Template> deathEffectTemplates() {
    std::vector<Template> out;
    for (int k = 0; k < static_cast<int>(kDeathColours.size()); ++k) out.push_back(deathEffect(k));
    return out;
}

// A list with a single entry. The hit radius is divided by the scale as for the blasts, and
// gravity is off so that the triangle does not fall.
std::vector<Template> trangleTemplates() {
    return {Template("trangle", [](World& w) -> GameObject& {
        GameObject& o = w.create("trangle");
        o.setTag(tags::trangle);
        picture(o, "triangle", kEnemyLayer);
        scale(o, kTriangleScale);
        o.addComponent<engine::CircleCollider>(kTriangleHitRadius / kTriangleScale);
        o.addComponent<engine::RigidBody>().setGravityScale(0);
        o.addComponent<trangleMove>().goneAbove = kTriangleGoneAbove;
        return o;
    })};
}

// Carries the bullet tag, like the shots and blasts. The object is not scaled, so the box size
// from the table applies as it stands.
engine::Template electricLaserTemplate() {
    return Template("electricLaser", [](World& w) -> GameObject& {
        GameObject& o = w.create("electricLaser");
        o.setTag(tags::bullet);
        picture(o, "laserBeam", kShotLayer).setColor(kLaserWallTint);
        o.addComponent<engine::BoxCollider>(kLaserWallSize);
        o.addComponent<laserThunder>();
        return o;
    });
}

}  // namespace battle
