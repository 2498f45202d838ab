/*
 * Plays whole battles without a window and checks the rules of the ship, its shots, slow motion,
 * bird spawning, the exits and the camera zoom. Each test builds a BattleFixture, which resets the
 * global state and loads a battle scene, then presses buttons or sets fields and steps the game
 * before looking at the result. Much of what is checked lives in GC, which the ship, the spawner
 * and the panels share. Time scale and the gameManager values are global, so a test changes them
 * only after the fixture is built.
 */
#include <gtest/gtest.h>

#include "battle/BattleStats.h"
#include "battle/Bodys.h"
#include "battle/cameraBoundray.h"
#include "BattleFixture.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "wiring/Names.h"

using engine::GameObject;

namespace {
int countTagged(engine::World& w, const char* tag) { return static_cast<int>(w.findAllWithTag(tag).size()); }
}  // namespace

// The four spawn points stand in two mirrored pairs, in the order given by xs; the index matters
// as well as the place.
TEST(BattleField, SpawnPointsAndShipLimitsOnAPortraitView) {
    BattleFixture b;
    const auto& points = b.gc()._positions->sponPosition;
    const float xs[4] = {4.8125f, -4.8125f, -2.8125f, 2.8125f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i]->transform().position().x, xs[i], 1e-4) << i;
        EXPECT_NEAR(points[i]->transform().position().y, 2.5f, 1e-4) << i;
    }
    // The ship stops half its width (1.25) inside the border.
    b.game.setStick(1, 0);
    // At twelve units a second the ship could cross the whole 4.375 units between its limits in
    // well under a second, so both times it is seen resting against the limit.
    b.game.stepSeconds(1);
    EXPECT_NEAR(b.shipX(), 2.1875f, 1e-4);
    b.game.setStick(-1, 0);
    b.game.stepSeconds(1);
    EXPECT_NEAR(b.shipX(), -2.1875f, 1e-4);
}

// Two shots in flight fill the ship's allowance. A third press only yields a shot here because
// noOfBulletFire went back to 0 when the first two left.
TEST(BattleField, ShotsLeavingTheViewGoAndFreeTheirPlace) {
    BattleFixture b;
    ASSERT_TRUE(b.game.press(ops::playerFire));
    b.game.stepFrames(3);
    ASSERT_TRUE(b.game.press(ops::playerFire));
    EXPECT_EQ(b.gc().noOfBulletFire, 2);
    EXPECT_EQ(countTagged(b.world(), "playerBullet"), 2);
    b.game.stepSeconds(1.5);  // at 14 units a second both are well past the top
    EXPECT_EQ(countTagged(b.world(), "playerBullet"), 0);
    EXPECT_EQ(b.gc().noOfBulletFire, 0);
    EXPECT_TRUE(b.game.press(ops::playerFire));
    EXPECT_EQ(countTagged(b.world(), "playerBullet"), 1);

    // An enemy shot that leaves disappears; a bird that leaves does not.
    auto flyer = [&](const char* tag) {
        // Gravity is off so the body keeps its upward speed of 8: from y 3 it would reach about 11
        // in a second. The returned reference turns false once the object is destroyed, which is
        // how the checks below tell the two flyers apart.
        GameObject& o = b.world().create(tag);
        o.setTag(tag);
        o.transform().setPosition({0, 3, 0});
        o.addComponent<engine::CircleCollider>(0.1f);
        o.addComponent<engine::RigidBody>().setGravityScale(0);
        o.getComponent<engine::RigidBody>()->setVelocity({0, 8, 0});
        return o.ref();
    };
    auto shot = flyer("bullet");
    auto bird = flyer("enemy");
    b.game.stepSeconds(1);
    EXPECT_FALSE(shot);
    EXPECT_TRUE(bird);
}

// Follows one ship through drive, brake, drive again and aim, so each part starts from the state
// the last one left.
TEST(ShipControl, DrivesAtTwelveUnitsASecondAndAimsWhileBraking) {
    BattleFixture b;
    playerMove& ship = b.ship();
    const float start = b.shipX();
    b.game.setStick(0.3f, 0);  // held low, even a light push drives at full speed
    b.game.stepSeconds(0.1);
    EXPECT_NEAR(b.shipX() - start, 1.2f, 0.05f);

    // Pushed up while moving: the ship drifts on and stops within 0.24 s, the nozzle follows the stick.
    b.game.setStick(0.6f, 0.8f);
    b.game.stepFrames(1);
    EXPECT_LT(ship.playerSpeed, 6.0f);
    b.game.stepSeconds(0.24);
    EXPECT_EQ(ship.playerSpeed, 0.0f);
    const float stopped = b.shipX();
    b.game.stepSeconds(0.5);
    EXPECT_EQ(b.shipX(), stopped);
    // atan2(x, y) measures from straight up, so a stick at (0.6, 0.8) is 36.87 degrees to the
    // right. The minus sign turns that into a clockwise rotation, and the factor 1.18 stretches it
    // to about -43.5 degrees.
    const float expected = std::atan2(0.6f, 0.8f) * -57.29578f * 1.18f;
    EXPECT_NEAR(b.world().find("nosal")->transform().eulerAngles().z, expected, 1e-3);

    // Low again: full speed at once.
    b.game.setStick(-1, 0);
    b.game.stepFrames(1);
    // playerSpeed is 6 at full drive although the ship covers 12 units a second, so the field must
    // not be read as units per second.
    EXPECT_EQ(ship.playerSpeed, 6.0f);

    // Straight up: no move and no brake.
    b.game.setStick(0, 1);
    b.game.stepFrames(1);
    const float still = b.shipX();
    b.game.stepSeconds(0.5);
    EXPECT_EQ(b.shipX(), still);
    EXPECT_EQ(ship.playerSpeed, 6.0f);
    EXPECT_NEAR(b.world().find("nosal")->transform().eulerAngles().z, 0.0f, 1e-4);
}

// The third press finds two shots still in flight. It adds no bullet and does not count in
// shotsFired, yet the nozzle must still play its recoil and blast.
TEST(ShipControl, FireRateCapsShotsInFlightButStillRecoils) {
    BattleFixture b;
    playerMove& ship = b.ship();
    b.game.press(ops::playerFire);
    b.game.press(ops::playerFire);
    ASSERT_EQ(countTagged(b.world(), "playerBullet"), 2);
    b.game.stepFrames(3);
    // Finishing the old recoil and clearing the old blast first means that whatever is seen after
    // the next press was started by that press.
    ship.nosalAnimation->advance(1.0f);  // let the last recoil play out
    ship.nosalBlast->clear();
    b.game.press(ops::playerFire);
    EXPECT_EQ(countTagged(b.world(), "playerBullet"), 2);
    EXPECT_EQ(b.gc().noOfBulletFire, 2);
    EXPECT_EQ(ship.nosalAnimation->currentState(), "nosalAnimation");
    EXPECT_FALSE(ship.nosalAnimation->finished());
    EXPECT_TRUE(ship.nosalBlast->isEmitting());
    EXPECT_EQ(BattleStats::shotsFired, 2);
}

// Five bars, one lost per hit. The first three hits each bring a new look and the fourth keeps the
// third one, so the table repeats looks[2].
TEST(ShipDamage, BlueDiesOnTheFifthHitShowingThreeDamageStages) {
    BattleFixture b;
    playerMove& ship = b.ship();
    auto* body = ship.thisbody.get();
    const auto& looks = b.gc()._bodys->blueBody;
    const engine::Sprite expected[4] = {looks[0], looks[1], looks[2], looks[2]};
    for (int hit = 0; hit < 4; ++hit) {
        b.hitShip();
        EXPECT_EQ(body->sprite(), expected[hit]) << "hit " << hit + 1;
        EXPECT_EQ(ship._health->greenBar, 4 - hit);
        EXPECT_FALSE(b.gc().playerRemove);
    }
    // With one bar left birds are still being sent; the fifth hit is what turns spawning off.
    EXPECT_TRUE(b.gc().nowBirdSpone);
    b.hitShip();
    EXPECT_EQ(ship._health->greenBar, 0);
    EXPECT_FALSE(b.gc().nowBirdSpone);
    EXPECT_EQ(BattleStats::hitsTaken, 5);
    EXPECT_EQ(BattleStats::deaths, 1);
}

// The shot is laid on the ship just as in the test above, so the raised ShildOn flag is the only
// difference.
TEST(ShipDamage, HitUnderTheShieldChangesNothing) {
    BattleFixture b;
    b.gc().ShildOn = true;
    b.hitShip();
    EXPECT_EQ(b.ship()._health->greenBar, 5);
    EXPECT_EQ(b.ship().i, 0);
}

// Death works in two stages: at once the field is swept, time slows, and the ship turns invisible
// and cannot be touched; about 1.5 s later the panel opens and time runs normally again.
TEST(ShipDeath, ClearsTheFieldThenShowsTheGameOverPanelInNormalTime) {
    BattleFixture b;
    gameManager::currentNoOfBattery = 1;
    b.gc().birds = {BattleFixture::dummyBird()};
    // Birds come one per frame, so three frames are enough for the two expected below.
    b.game.stepFrames(3);
    for (int k = 0; k < 3; ++k) {
        GameObject& shot = b.world().create("enemyShot");
        shot.setTag("bullet");
        shot.transform().setPosition({-2.0f + k, 1, 0});
    }
    ASSERT_EQ(countTagged(b.world(), "enemy"), 2);
    b.ship()._health->greenBar = 1;
    b.hitShip();
    EXPECT_EQ(countTagged(b.world(), "enemy"), 0);
    EXPECT_EQ(countTagged(b.world(), "bullet"), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    EXPECT_FALSE(b.gc().gameOverPannel->activeSelf());
    EXPECT_EQ(b.ship().thisbody->color().a, 0.0f);
    EXPECT_FALSE(b.gc().body_BoxCollider->enabled());

    // hitShip() already ran up to three frames after the death, so 1.4 s more stays just short of
    // the panel and another 0.15 s goes past it.
    b.game.stepSeconds(1.4);
    EXPECT_FALSE(b.gc().gameOverPannel->activeSelf());
    b.game.stepSeconds(0.15);
    EXPECT_TRUE(b.gc().gameOverPannel->activeSelf());
    EXPECT_EQ(b.gc().noOfBattery_GOP->text(), "1X");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The physics step has to return together with the time scale; it is compared with the value
    // GC kept from the start.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), b.gc().startFixedDeltaTime);
    EXPECT_TRUE(b.gc().playerRemove);
    EXPECT_EQ(countTagged(b.world(), "enemy"), 0);  // no spawning while the ship is down
}

TEST(ShipDeath, BatteryReviveSpendsOneBatteryAndResumesAfterAScaledSecond) {
    BattleFixture b;
    gameManager::currentNoOfBattery = 1;
    b.downShip(1.6);
    ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());

    ASSERT_TRUE(b.game.press(ops::batteryUseButton));
    EXPECT_EQ(gameManager::currentNoOfBattery, 0);
    // The spent battery is in the store right after the press. The default of -1 keeps an absent
    // entry from passing as 0.
    EXPECT_EQ(SaveSystem::GetInt("currentNoOfBattery", -1), 0);
    EXPECT_FALSE(b.gc().gameOverPannel->activeSelf());
    // After one frame the ship is whole and visible again, but its collider and the spawning stay
    // off until the following second has run.
    b.game.stepFrames(1);
    EXPECT_EQ(b.ship()._health->greenBar, 5);
    // blueBody[3] is the undamaged look; places 0 to 2 are the damage stages.
    EXPECT_EQ(b.ship().thisbody->sprite(), b.gc()._bodys->blueBody[3]);
    EXPECT_EQ(b.ship().thisbody->color().a, 1.0f);
    EXPECT_FALSE(b.gc().nowBirdSpone);
    EXPECT_FALSE(b.gc().body_BoxCollider->enabled());

    b.game.stepSeconds(1.0);
    EXPECT_TRUE(b.gc().nowBirdSpone);
    EXPECT_TRUE(b.gc().body_BoxCollider->enabled());
    EXPECT_FALSE(b.gc().playerRemove);
    EXPECT_EQ(BattleStats::batteriesUsed, 1);

    // Without a battery the button only clicks.
    b.downShip(1.6);
    b.game.press(ops::batteryUseButton);
    EXPECT_TRUE(b.gc().gameOverPannel->activeSelf());
}

// One full cycle: the mask fills while time is slow, then empties again, and only an empty mask
// lets the button work.
TEST(SlowMotion, IndicatorFillsInNinetyFramesAndRechargesBeforeTheNextPress) {
    BattleFixture b;
    UIcontroler& ui = b.ui();
    ASSERT_TRUE(b.game.press(ops::slowButtonDown));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    // The physics step is set along with the time scale, to 0.002 s while time is slow.
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.002f, 1e-6);
    b.game.stepFrames(89);
    EXPECT_LT(ui.slowMoMask->padding().top, 180.0f);
    b.game.stepFrames(1);
    EXPECT_FLOAT_EQ(ui.slowMoMask->padding().top, 180.0f);

    b.game.stepSeconds(0.7);  // 1.5 real seconds after the press
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // check is already true here while the mask is still emptying, so it does not by itself mean
    // that the button will work.
    EXPECT_TRUE(ui.check);
    EXPECT_GT(ui.slowMoMask->padding().top, 1.0f);
    b.game.press(ops::slowButtonDown);  // still recharging: nothing
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The cast drops the fraction, so a padding of 0.9 already counts as empty. The 400 frames
    // bound the wait.
    EXPECT_TRUE(b.game.stepUntil([&] { return static_cast<int>(ui.slowMoMask->padding().top) == 0; }, 400));
    b.game.press(ops::slowButtonDown);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
}

TEST(SlowMotion, SecondPressCancelsAndTheFirstTimerNeverFiresLater) {
    BattleFixture b;
    UIcontroler& ui = b.ui();
    b.game.press(ops::slowButtonDown);
    b.game.stepSeconds(0.5);
    b.game.press(ops::slowButtonDown);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(ui.check);
    // Something else slows time after the cancel: the old timer must not undo it.
    engine::Time::setTimeScale(0.5f);
    // This ends 2.5 s after the first press, later than the moment at which the test above finds
    // an uncancelled slow motion over.
    b.game.stepSeconds(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

// circle is the spawner's own count of birds, kept apart from the objects in the world; the test
// moves the two separately to see how they are brought together.
TEST(Spawning, KeepsTheLimitReplacesTheDeadAndRepairsANegativeCount) {
    BattleFixture b;
    GC& gc = b.gc();
    gc.birds = {BattleFixture::dummyBird()};
    gc.noOfCircleOnScreen = 2;
    b.game.stepFrames(1);
    EXPECT_EQ(countTagged(b.world(), "enemy"), 1);  // one per frame
    b.game.stepFrames(5);
    EXPECT_EQ(countTagged(b.world(), "enemy"), 2);
    for (GameObject* bird : b.world().findAllWithTag("enemy")) {
        const float x = bird->transform().position().x;
        // Both birds must stand at one of the outer spawn points; the inner fabs accepts either
        // side.
        EXPECT_TRUE(std::fabs(std::fabs(x) - 4.8125f) < 1e-4) << x;
    }
    b.world().destroy(b.world().findWithTag("enemy"));
    gc.circle -= 1;
    b.game.stepFrames(1);
    EXPECT_EQ(countTagged(b.world(), "enemy"), 2);  // the dead one is gone, its replacement came

    gc.circle = -1;
    b.game.stepFrames(1);
    EXPECT_EQ(gc.circle, 1);  // set back to 0, then one spawn
    // An empty template creates nothing, so the count must stay at 0 for all five frames.
    gc.birds = {engine::Template{}};
    gc.circle = 0;
    b.game.stepFrames(5);
    EXPECT_EQ(gc.circle, 0);
}

// A list with an empty place after a real bird: only birds that came take a place on screen,
// so the limit is always reached with birds.
TEST(Spawning, AnEmptyPlaceInTheListTakesNoPlaceOnScreen) {
    BattleFixture b;
    GC& gc = b.gc();
    gc.birds = {BattleFixture::dummyBird(), engine::Template{}, engine::Template{}};
    gc.noOfCircleOnScreen = 2;
    // Only one place in three holds a bird, so the limit may take many frames to reach; 200 leave
    // ample room.
    b.game.stepFrames(200);
    EXPECT_EQ(gc.circle, countTagged(b.world(), "enemy"));
    EXPECT_EQ(countTagged(b.world(), "enemy"), 2);
}

// The space at the end of the store's key is part of it, and reading without it would ask for
// another entry. Kills alone do not write the file; the exits below do.
TEST(KillPoints, MirroredIntoTheStateAndTheStoreButNotTheFile) {
    BattleFixture b;
    b.gc().killPoint += 5;
    b.game.stepFrames(1);
    EXPECT_EQ(gameManager::killPointGameManager, 5);
    EXPECT_EQ(SaveSystem::GetInt("killPointGameManager ", -1), 5);
    EXPECT_FALSE(std::filesystem::exists(b.saveFile()));
}

TEST(Exits, EachWritesTheFileAndWhatItMust) {
    struct Case {
        const char* scene;
        const char* operation;
        bool online;
        const char* next;
        bool offlineAlert, savedAlert;
        int levelAfter;
    };
    // Saving and leaving kill mode keep level 3, while the menu and a restart set it to 0. The
    // offline alert goes with the offline rows, and the saved alert with the one save made online.
    const Case cases[] = {
        {"gameScene1", ops::saveGame, true, "mainManu", false, true, 3},
        {"gameScene1", ops::saveGame, false, "mainManu", true, false, 3},
        {"gameScene1", ops::mainManu, true, "mainManu", false, false, 0},
        {"gameScene1", ops::mainManu, false, "mainManu", true, false, 0},
        {"gameScene1", ops::startAgain, true, "gameScene1", false, false, 0},
        {"killMod", ops::killModHomeWithoutAd, false, "mainManu", true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + (c.online ? " online" : " offline"));
        // A new fixture per row clears the alerts, the level and the store, so no row sees what
        // the one before it left.
        BattleFixture b(c.scene, c.online);
        gameManager::currentLevel = 3;
        b.gc().killPoint += 40;
        b.ship()._health->greenBar = 4;
        engine::Time::setTimeScale(0.1f);
        // This frame copies the 40 kill points into the state and the store, ready for the exit to
        // write.
        b.game.stepFrames(1);
        const std::string op = c.operation;
        if (op == ops::mainManu || op == ops::killModHomeWithoutAd) {
            // The HUD's menu button asks first; yes leaves the way the button always did.
            ASSERT_TRUE(b.game.press(ops::askLeave));
            ASSERT_TRUE(b.game.press(ops::leaveYes));
        } else if (op == ops::startAgain) {
            // So does its restart.
            ASSERT_TRUE(b.game.press(ops::askRestart));
            ASSERT_TRUE(b.game.press(ops::restartYes));
        } else {
            ASSERT_TRUE(b.game.press(op));
        }
        EXPECT_TRUE(std::filesystem::exists(b.saveFile()));
        EXPECT_EQ(gameManager::giveOfflineAlert, c.offlineAlert);
        EXPECT_EQ(gameManager::giveSaveDataAlert, c.savedAlert);
        EXPECT_EQ(gameManager::currentLevel, c.levelAfter);
        // Slowed time must not follow the player to the menu, so every exit that leads there is
        // checked before the next frame runs. The restart row is left out.
        if (op != ops::startAgain) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        }
        if (op == ops::saveGame || op == ops::mainManu) {
            EXPECT_EQ(gameManager::playerLevelHealth, 4);
        }
        b.game.stepFrames(1);
        EXPECT_EQ(b.world().scenes().activeName(), c.next);

        // What reached the file comes back in a fresh store.
        SaveSystem::reset();
        SaveSystem::Initialize("Profile.dat");
        // Had the exit not written the points, the emptied store would answer -1 here.
        EXPECT_EQ(SaveSystem::GetInt("killPointGameManager ", -1), 40);
    }
}

// Zooming works by repeated calls, one per frame, each moving the camera part of the way. Zooming
// in also turns the camera shake off, and zooming out turns it on again at the end.
TEST(CameraZoom, EasesInToFourAndSnapsBackOut) {
    BattleFixture b;
    GC& gc = b.gc();
    auto* cam = engine::Camera::main();
    GameObject& target = b.world().create("boss");
    target.transform().setPosition({1, 2, 0});
    int frames = 0;
    // Stops once the remaining distance is below endOfZoomInCursor, the same closeness at which
    // ZoomInCamera stops acting. The frame limit ends the loop if the zoom never gets there.
    while (cam->orthographicSize() - gc.targetZoomIn >= gc.endOfZoomInCursor && frames < 1000) {
        gc.ZoomInCamera(&target);
        b.game.stepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 3.4, 0.1);
    EXPECT_FALSE(gc._camerShakerScript->enabled());
    const engine::Vec3 stayed = cam->transform().position();
    gc.ZoomInCamera(&target);  // close enough: does nothing at all, not even follow
    EXPECT_EQ(cam->transform().position(), stayed);

    // 4.96 is close enough to 5 for a single call to finish the job: exact size, starting x and
    // shake all come back together.
    cam->setOrthographicSize(4.96f);
    gc.ZoomOutCamera();
    EXPECT_EQ(cam->orthographicSize(), 5.0f);
    EXPECT_EQ(cam->transform().position().x, gc.initialPosX);
    EXPECT_TRUE(gc._camerShakerScript->enabled());

    cam->setOrthographicSize(4.0f);
    frames = 0;
    // Comparing with exactly 5.0 works because the last call snaps to it. The way out takes about
    // 28 frames, against some 204 on the way in.
    while (cam->orthographicSize() != 5.0f && frames < 1000) {
        gc.ZoomOutCamera();
        b.game.stepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 0.47, 0.05);
}
