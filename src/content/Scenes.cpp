/*
 * Ties each build index to a scene name and its builder. The main menu differs: it passes the
 * result of mainMenuSceneParts() rather than a function to call later.
 */
#include "content/Scenes.h"

#include "content/RenderTestScene.h"
#include "content/battle/BattleScene.h"
#include "content/menu/MenuScene.h"
#include "content/playground/PlaygroundScene.h"
#include "platform/core/SceneManager.h"

void registerGameScenes(engine::SceneManager& scenes) {
    scenes.add(0, "mainManu", mainMenuSceneParts());
    scenes.add(1, "gameScene1", buildGameScene1);
    scenes.add(2, "killMod", buildKillModScene);
    scenes.add(98, "battleField", buildBattleField);
    scenes.add(99, "playground", buildPlaygroundScene);
    scenes.add(90, "renderTest", buildRenderTestScene);
}
