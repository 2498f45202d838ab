#pragma once

#include "platform/render/Camera.h"

// The names and tags by which the game's objects find each other. The content gives them to
// the objects it builds and the behaviours look them up, both through these constants, so a
// lookup cannot drift from the object it means. The spellings are the designers' own.

namespace names {

inline constexpr const char* gameController = "gameController";
inline constexpr const char* position = "position";
inline constexpr const char* levels = "levels";
inline constexpr const char* health = "health";
inline constexpr const char* nosal = "nosal";
inline constexpr const char* loadingScreen = "loadingScreen";

// Every name above, for the wiring check.
inline constexpr const char* all[] = {
    gameController, position, levels, health, nosal, loadingScreen,
};

}  // namespace names

namespace tags {

inline constexpr const char* player = "player";
inline constexpr const char* enemy = "enemy";
inline constexpr const char* boss = "boss";
inline constexpr const char* bullet = "bullet";
inline constexpr const char* playerBullet = "playerBullet";
inline constexpr const char* trangle = "trangle";
inline constexpr const char* bombBiredKiller = "bombBiredKiller";
inline constexpr const char* powerDrop = "powerDrop";
inline constexpr const char* cameraBorder = "cameraBorder";
inline constexpr const char* joyStick = "joyStick";
inline constexpr const char* UIControler = "UIControler";
inline constexpr const char* dot = "dot";
// The engine looks through the camera with this tag.
inline constexpr const char* MainCamera = engine::Camera::mainTag;

// Every tag above, for the wiring check.
inline constexpr const char* all[] = {
    player, enemy, boss, bullet, playerBullet, trangle, bombBiredKiller,
    powerDrop, cameraBorder, joyStick, UIControler, dot, MainCamera,
};

}  // namespace tags
