/*
 * Loads each of the two battle scenes and inspects the power objects themselves, without playing
 * any power. The scene's UI leads to the drop, the meteors and the bomb, its controller to the
 * ship templates. Templates are instantiated first because only a live object can show its
 * components, while the bomb is read where it stands in the scene.
 */
#include <gtest/gtest.h>

#include "PowersFixture.h"
#include "powers/BombThrow.h"
#include "powers/mateorFall.h"
#include "powers/playerLazer.h"
#include "powers/playerShild.h"
#include "powers/powerDrop.h"

// Both battles carry every power: the drop, the meteors, the bomb with its children in order,
// and the shield and laser on each of the four ships.
TEST(PowersWiring, BothBattlesAndAllShipsCarryEveryPower) {
    for (const char* scene : {"gameScene1", "killMod"}) {
        SCOPED_TRACE(scene);
        PowersFixture f;
        f.world().scenes().load(scene);
        f.game.stepFrames(2);
        UIcontroler& ui = f.ui();
        engine::GameObject* drop = f.world().instantiate(ui.dropPower, {0, 8, 0});
        ASSERT_TRUE(drop);
        EXPECT_TRUE(drop->getComponent<powerDrop>());
        EXPECT_TRUE(drop->getComponent<engine::CircleCollider>());
        // With a gravity scale of 0 a drop would hang where it appears instead of coming down to
        // the ship.
        EXPECT_GT(drop->getComponent<engine::RigidBody>()->gravityScale(), 0);
        for (const engine::Template& t : ui.meteorGameObject) {
            engine::GameObject* m = f.world().instantiate(t, {0, 8, 0});
            ASSERT_TRUE(m);
            EXPECT_TRUE(m->getComponent<mateorFall>());
            EXPECT_TRUE(m->compareTag("bombBiredKiller"));
        }
        ASSERT_TRUE(ui.bomb);
        EXPECT_FALSE(ui.bomb->activeSelf());
        EXPECT_TRUE(ui.bomb->getComponent<BombThrow>());
        // Fatal, since the next check reads child 3, which exists only if there are four.
        ASSERT_EQ(ui.bomb->childCount(), 4);
        EXPECT_TRUE(ui.bomb->child(3).compareTag("bombBiredKiller"));
        // Read once the drop and the meteors have been instantiated, so the log already covers
        // them.
        EXPECT_FALSE(f.game.logContains("empty template"));

        for (size_t k = 0; k < f.gc().Player.size(); ++k) {
            SCOPED_TRACE(k);
            engine::GameObject* ship = f.world().instantiate(f.gc().Player[k], {0, -1.5f, 0});
            auto* move = ship->getComponent<playerMove>();
            // Both fields are dereferenced below, so a ship with either one unset stops the test
            // here.
            ASSERT_TRUE(move->powerShildGameObject && move->lazerGameObject);
            EXPECT_TRUE(move->powerShildGameObject->getComponent<playerShild>());
            EXPECT_TRUE(move->powerShildGameObject->getComponent<engine::CircleCollider>());
            EXPECT_TRUE(move->lazerGameObject->getComponent<playerLazer>());
            EXPECT_TRUE(move->lazerGameObject->getComponent<engine::BoxCollider>());
            EXPECT_FALSE(move->powerShildGameObject->activeSelf());
            EXPECT_FALSE(move->lazerGameObject->activeSelf());
            // Removal is only requested here; the frame after it lets it go through before the
            // next ship is put at the same place.
            f.world().destroy(ship);
            f.game.stepFrames(1);
        }
    }
}
