#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The autopilot's dodge, in bird battles and boss fights alike: it foresees where each shot,
// drop, spinner, triangle or blast will cross the ship's height, keeps clear of the walls
// standing in the field, and picks the spot along the ship's line that none of them will hit
// on the way there, the nearest to where it wants to be.
class AutopilotDodge {
public:
    // Where and when something will cross the ship's height, and how wide it is there.
    struct Threat {
        float x;
        float t;
        float reach;
        engine::Vec3 from;      // where it is now ...
        engine::Vec3 velocity;  // ... how it moves ...
        float until;            // ... and for how long it is followed
    };

    // What is on its way to the ship within `lookAhead` seconds: of `shots` (what is tagged
    // "bullet", as the caller found it this frame) and the triangles. The list is the dodge's
    // own, made again at each call in the same room, so that a frame makes no new one.
    const std::vector<Threat>& threats(engine::World& world, const std::vector<engine::GameObject*>& shots,
                                       engine::Vec3 ship, float lookAhead);

    // The spot to make for this frame: the safest one the ship can stop on, the nearest to
    // `wanted` among equals, within the field's edges.
    float goal(engine::World& world, const std::vector<Threat>& threats, engine::Vec3 ship, float wanted);

    // How fast the ship drives with the stick held low (its speed, doubled), bought levels
    // included.
    static float shipSpeed(engine::World& world);

    // The stick for making for `goal` (the one goal() chose, at the ship's speed it found
    // then): held in place it aims straight up.
    void steer(engine::World& world, float shipX, float goal) const;

private:
    // The moments each threat is level with the ship, and how bad each spot is because of
    // them (see AutopilotDodge.cpp). Kept from frame to frame for the room of its lists.
    class LevelMoments {
    public:
        void find(const std::vector<Threat>& threats, float shipY);
        float danger(float from, float spot, float speed) const;

    private:
        struct Moment {
            float t, x;
        };
        struct Passing {
            float room, touch;  // the gaps that count as near and as touching
            size_t begin, end;  // its moments
            float lowX, highX;  // where it is at them
        };
        std::vector<Moment> moments_;
        std::vector<Passing> passings_;
    };

    float goal_ = 0;   // the spot chosen last frame ...
    float speed_ = 0;  // ... and the ship's speed then
    std::vector<Threat> threats_;
    LevelMoments moments_;
};
