#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

// Shakes its object (the camera) with smooth noise. Each shake fades in, then fades out; shakes
// add up. Switching the component off ends every shake and puts the camera back at rest.
// The camera can still be moved while it shakes: the shake follows the new rest place.
class CameraShake : public Behaviour {
public:
    // The shared instance: the newest one alive, switched on or off; nullptr when there is none.
    static CameraShake* instance();

    // magnitude: how far (scaled by the influences below); roughness: how fast it trembles;
    // fade times in real seconds. Ignored while the component is off.
    void shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);

    // How much one unit of magnitude moves (world units) and turns (degrees) the camera.
    Vec3 positionInfluence() const { return positionInfluence_; }
    void setPositionInfluence(Vec3 v) { positionInfluence_ = v; }
    float rotationInfluence() const { return rotationInfluence_; }
    void setRotationInfluence(float degrees) { rotationInfluence_ = degrees; }

    // However many shakes add up, the camera moves at most `offset` world units on each axis
    // and turns at most `degrees` (0: no bound), so that what lies past the view's edge never
    // comes into sight.
    void setLimits(float offset, float degrees) {
        maxOffset_ = offset;
        maxTurn_ = degrees;
    }

    int activeShakes() const { return static_cast<int>(shakes_.size()); }
    Vec3 offset() const { return offset_; }

    // Moves every shake on by `dt` real seconds and places the camera (the frame calls it).
    void advance(float dt);

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;

private:
    struct Shake {
        float magnitude, roughness, fadeIn, fadeOut;
        float age = 0;
        float noiseTime = 0;
        float seed = 0;
        float strength() const;
    };
    void placeCamera(Vec3 offset, float turn);

    std::vector<Shake> shakes_;
    Vec3 positionInfluence_{0.12f, 0.12f, 0};
    float rotationInfluence_ = 0.8f;
    float maxOffset_ = 0, maxTurn_ = 0;
    Vec3 offset_{};
    float turn_ = 0;
    Vec3 rest_{};
    float restTurn_ = 0;
    bool placed_ = false;
    Vec3 lastPlaced_{};
    float lastTurn_ = 0;
    int nextSeed_ = 1;
};

}  // namespace engine
