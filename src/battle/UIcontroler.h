#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

class GC;
class playerMove;
namespace engine {
class Image;
class Joystick;
class Mask;
}  // namespace engine

// The battle HUD, on the object tagged "UIControler": fire, slow motion and its charge
// indicator, the power button, the battery revive and the exits from the battle.
class UIcontroler : public engine::Behaviour {
public:
    engine::Ref<engine::Joystick> _snapX;
    engine::Ref<playerMove> _player;
    float slowDownFactor = 0.1f;
    float startFixedDeltaTime = 0;
    float startTimeScale = 1;
    engine::Ref<GC> gameControler;
    engine::Ref<engine::Image> slomoBlackScreen;
    engine::Color slomoBlackScreenColor{0.02f, 0.02f, 0.08f, 0};
    bool startBlackScrren = false;
    bool offBlackScrren = false;
    bool check = true;  // slow motion is not running
    bool Fire = true;
    engine::Ref<engine::Mask> slowMoMask;
    float maskPeddingNo = 0, currentMaskPeddingNo = 0;
    float timeStartLerPing = 0;
    engine::Ref<engine::GameObject> slomoButton;
    engine::Ref<engine::GameObject> powerButton;
    engine::Ref<engine::Image> powerButtonImage;
    std::int32_t whatPowerUse = 0;
    std::array<engine::Sprite, 4> powerSpriteForButton;
    std::array<engine::Sprite, 4> powerSpriteForDroper;
    engine::Ref<engine::GameObject> bomb;
    engine::Ref<engine::GameObject> MeteorFallPosition;
    float meteorX = 0, meteorY = 0;
    // World units between two neighbouring whole-number places that a drop or a meteor is
    // drawn at: the places fit the view, so every drop can be seen and caught.
    float dropLaneWidth = 1, meteorLaneWidth = 1;
    std::array<engine::Template, 4> meteorGameObject;
    engine::Template dropPower;
    float dropTime = 0;
    bool anyPowerDrop = false;
    engine::Ref<engine::GameObject> snowBG, fireBG, magicBG;
    engine::Ref<engine::GameObject> loadingScene;

    UIcontroler();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void playerFire();
    void slowButtonDown();
    void powerUse();
    void materoEnable();
    void powerShildEnable();
    void bombEnable();
    void lazerEnable();
    void batteryUseButton();
    void batteryUseButton2();
    void startAgainButton();
    void startAgain();
    void mainManu();
    void saveGame();
    void killModHomeWithoutAd();
    void startAgainKillerMod();

    engine::Sequence slowForSec();

private:
    void drawDropTime();
    void dropTimer();
    void fadeOverlay();
    void snapStick();
    void chargeIndicator();
    void holdPower(int power);
    void meteorShower();
    void restoreTime();
    void reviveShip(bool withCollider);
    void saveShipHealth();

    engine::SequenceId slowSequence_ = 0;
};
