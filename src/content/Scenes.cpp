#include "content/Scenes.h"

#include "content/playground/PlaygroundScene.h"
#include "platform/core/SceneManager.h"

void registerGameScenes(engine::SceneManager& scenes) {
    scenes.add(99, "playground", buildPlaygroundScene);
}
