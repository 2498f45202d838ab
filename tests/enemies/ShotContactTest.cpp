// What an enemy shot touches: the ship, its shield and laser, the bomb's zone, the border,
// the meteors and the player's own things, never another shot or a bird. Every kind of shot
// the sky can hold (the birds', what they leave, the bosses') is put on one thing at a time,
// all at once and on top of each other, with its own behaviours held still so that only the
// contacts speak.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/battle/Bosses.h"
#include "content/battle/Enemies.h"
#include "content/battle/PowerTemplates.h"
#include "content/battle/ShipTemplates.h"
#include "powers/PowersFixture.h"
#include "wiring/Names.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Writes "who>other" for every contact its object is told of, in the order they come.
struct ContactProbe : engine::Behaviour {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void onTriggerBegin(engine::Collider& other) override {
        const auto* probe = other.gameObject().getComponent<ContactProbe>();
        journal->push_back(label + ">" + (probe ? probe->label : other.gameObject().name()));
    }
};

std::vector<engine::Template> everyShotKind() {
    std::vector<engine::Template> kinds = battle::birdShotTemplates();
    for (auto list : {battle::birdShotHazardTemplates(), battle::bossShotTemplates()})
        kinds.insert(kinds.end(), list.begin(), list.end());
    return kinds;
}

struct ShotContacts : PowersFixture {
    std::vector<std::string> journal;
    std::vector<std::string> shots;  // the labels of the shots put down

    ShotContacts() {
        ship()._health->greenBar = 1000;  // many shots at once must not end the ship
        gc().nowBirdSpone = false;
        gc().startTrangleAttack = false;
    }

    void probe(GameObject& o, const std::string& label) {
        auto& p = o.addComponent<ContactProbe>();
        p.journal = &journal;
        p.label = label;
    }

    // Every shot kind at one place, its own behaviours switched off and its collider on (the
    // drops switch theirs on low down).
    void shotsAt(Vec3 at) {
        const auto kinds = everyShotKind();
        for (size_t k = 0; k < kinds.size(); ++k) {
            GameObject& s = *world().instantiate(kinds[k], at);
            for (engine::Behaviour* b : s.getComponents<engine::Behaviour>()) b->setEnabled(false);
            if (auto* rb = s.getComponent<engine::RigidBody>()) rb->setVelocity({});
            s.getComponent<engine::Collider>()->setEnabled(true);
            const std::string label = "shot" + std::to_string(k) + ":" + s.name();
            probe(s, label);
            shots.push_back(label);
        }
    }

    // What each shot was told it touched.
    std::map<std::string, std::multiset<std::string>> touchedByShot() const {
        std::map<std::string, std::multiset<std::string>> out;
        for (const auto& s : shots) out[s];
        for (const auto& e : journal) {
            const auto cut = e.find('>');
            const std::string who = e.substr(0, cut);
            if (out.count(who)) out[who].insert(e.substr(cut + 1));
        }
        return out;
    }

    // Each shot touched exactly `expected` (once each), and nothing else.
    void expectEachShotTouched(const std::multiset<std::string>& expected) const {
        for (const auto& [shot, touched] : touchedByShot()) EXPECT_EQ(touched, expected) << shot;
    }
    // Each shot touched `one` once, and at most once the ship besides (the widest blasts
    // reach it from anywhere under the shield), and nothing else.
    void expectEachShotTouchedOnceBesidesTheShip(const std::string& one) const {
        for (auto [shot, touched] : touchedByShot()) {
            EXPECT_EQ(touched.count(one), 1u) << shot;
            EXPECT_LE(touched.count("player"), 1u) << shot;
            touched.erase(one);
            touched.erase("player");
            EXPECT_TRUE(touched.empty()) << shot;
        }
    }

    int position(const std::string& entry) const {
        for (size_t i = 0; i < journal.size(); ++i)
            if (journal[i] == entry) return static_cast<int>(i);
        return -1;
    }

    Vec3 borderCorner() {
        return world().findWithTag(tags::cameraBorder)->getComponent<engine::EdgeCollider>()->points()[0];
    }
};

// Open sky, clear of the ship, the border and the bosses' homes.
constexpr Vec3 kOpenSky{-1.2f, 1.0f, 0};

}  // namespace

TEST(ShotContacts, TheShipIsTouchedOnceByEachShotAndIsToldBeforeTheShot) {
    ShotContacts f;
    GameObject& ship = *f.world().findWithTag(tags::player);
    f.probe(ship, "ship");
    const Vec3 at = ship.transform().position() + Vec3{0.2f, 0, 0};
    f.shotsAt(at);
    f.game.stepFrames(3);

    f.expectEachShotTouched({"ship"});
    for (const auto& shot : f.shots) {
        SCOPED_TRACE(shot);
        const int shipFirst = f.position("ship>" + shot);
        ASSERT_GE(shipFirst, 0);
        EXPECT_LT(shipFirst, f.position(shot + ">ship"));
    }
}

TEST(ShotContacts, TheShieldAndTheLaserAreTouchedByEveryShot) {
    struct Cover {
        int power;
        const char* name;
        Vec3 offset;  // from the ship: inside the cover, outside the ship's box
    };
    for (const Cover c : {Cover{1, "powerShild", {0, 0.8f, 0}}, Cover{3, "lazer", {0, 2.5f, 0}}}) {
        SCOPED_TRACE(c.name);
        ShotContacts f;
        f.release(c.power);
        f.game.stepFrames(2);
        f.shotsAt(f.shipAt() + c.offset);
        f.game.stepFrames(3);
        f.expectEachShotTouchedOnceBesidesTheShip(c.name);
    }
}

TEST(ShotContacts, TheBombsZoneIsTouchedByEveryShotWhileItBurns) {
    ShotContacts f;
    f.release(2);
    ASSERT_TRUE(f.game.stepUntil([&] { return f.bomb().activeSelf() && f.bomb().child(3).activeSelf(); }, 600));
    f.shotsAt(kOpenSky);
    f.game.stepFrames(3);
    f.expectEachShotTouched({"bombBiredKiller"});
}

TEST(ShotContacts, AMeteorIsTouchedByEveryShotItMeets) {
    ShotContacts f;
    GameObject& meteor = *f.world().instantiate(battle::meteorTemplates()[1], kOpenSky);
    meteor.getComponent<engine::RigidBody>()->setGravityScale(0);
    f.shotsAt(kOpenSky);
    f.game.stepFrames(3);
    f.expectEachShotTouched({"meteor1"});
}

// Along an edge a shot meets the border once and the border is told first; in a corner,
// where two of its sides meet, still once.
TEST(ShotContacts, TheBorderIsTouchedOnceOnASideAndOnceInACorner) {
    for (bool corner : {false, true}) {
        SCOPED_TRACE(corner ? "corner" : "side");
        ShotContacts f;
        GameObject& border = *f.world().findWithTag(tags::cameraBorder);
        f.probe(border, "border");
        const Vec3 c = f.borderCorner();
        f.shotsAt(corner ? c : Vec3{c.x, 1.0f, 0});
        f.game.stepFrames(3);
        f.expectEachShotTouched({"border"});
        for (const auto& shot : f.shots) EXPECT_LT(f.position("border>" + shot), f.position(shot + ">border")) << shot;
    }
}

// The player's shots, a triangle and a power drop touch enemy shots too, though none of them
// minds; birds never do, nor do shots among themselves.
TEST(ShotContacts, InOpenSkyShotsMeetThePlayersThingsButNeverBirdsOrEachOther) {
    ShotContacts f;
    f.parkBirds();
    std::vector<GameObject*> others;
    others.push_back(f.world().instantiate(battle::shotTemplate(), kOpenSky));
    others.push_back(f.world().instantiate(battle::trangleTemplates()[0], kOpenSky));
    others.push_back(f.world().instantiate(battle::dropTemplate(), kOpenSky));
    others.push_back(&f.bird(kE1, kOpenSky).gameObject());
    const char* labels[] = {"playerShot", "trangle", "powerDrop", "bird"};
    for (size_t i = 0; i < others.size(); ++i) {
        for (engine::Behaviour* b : others[i]->getComponents<engine::Behaviour>()) b->setEnabled(false);
        if (auto* rb = others[i]->getComponent<engine::RigidBody>()) rb->setSimulated(true), rb->setGravityScale(0), rb->setVelocity({});
        f.probe(*others[i], labels[i]);
    }
    f.shotsAt(kOpenSky);
    f.game.stepFrames(3);
    f.expectEachShotTouched({"playerShot", "trangle", "powerDrop"});
    for (const auto& e : f.journal) EXPECT_NE(e.rfind("bird>shot", 0), 0u) << e;
}

// A shot that goes on lying on the ship is one contact, whatever the frames; switched off and
// on again it is a new one, and so is a shot that leaves and comes back.
TEST(ShotContacts, AShotLyingOnTheShipTouchesItOnceUntilItLeavesOrIsSwitchedOffAndOn) {
    ShotContacts f;
    const Vec3 ship = f.shipAt();
    GameObject& shot = *f.world().instantiate(battle::birdShot(BirdKind::E1), ship + Vec3{0.2f, 0, 0});
    for (engine::Behaviour* b : shot.getComponents<engine::Behaviour>()) b->setEnabled(false);
    f.probe(shot, "shot");
    auto hits = [&] { return static_cast<int>(std::count(f.journal.begin(), f.journal.end(), "shot>player")); };
    f.game.stepFrames(10);
    EXPECT_EQ(hits(), 1);
    shot.getComponent<engine::Collider>()->setEnabled(false);
    f.game.stepFrames(3);
    shot.getComponent<engine::Collider>()->setEnabled(true);
    f.game.stepFrames(3);
    EXPECT_EQ(hits(), 2);
    shot.transform().setPosition(kOpenSky);
    f.game.stepFrames(3);
    shot.transform().setPosition(ship + Vec3{-0.2f, 0.1f, 0});
    f.game.stepFrames(3);
    EXPECT_EQ(hits(), 3);
    // Swelling as it lies there is no new contact.
    shot.transform().setLocalScale(shot.transform().localScale() * 1.2f);
    f.game.stepFrames(3);
    EXPECT_EQ(hits(), 3);
}
