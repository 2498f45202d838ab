#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A designer-made animation: tracks of keyframes over time, each driving one property of the
// animated object or of a child found by its path ("nozzle", "panel/title").
struct AnimationClip {
    enum class Property {
        PositionX, PositionY,   // local position
        Rotation,               // local turn about z, degrees
        ScaleX, ScaleY, Scale,  // local scale (Scale sets x and y together)
        ColorR, ColorG, ColorB, Alpha,  // colour of the sprite, image or text on the target
        Active,                 // the target is active while the value is above 0.5
    };
    struct Key {
        float time = 0;
        float value = 0;
    };
    struct Track {
        std::string path;  // empty: the animated object itself
        Property property = Property::PositionX;
        std::vector<Key> keys;  // in time order
        bool stepped = false;   // holds each key's value until the next key (no blend)
    };

    std::string name;
    float length = 1;   // seconds
    bool loop = false;
    std::vector<Track> tracks;

    // The track's value at time t (clamped to its first and last keys).
    static float sample(const Track& track, float t);
    // Sets every track's property on `root` and its children to its value at time t.
    void apply(GameObject& root, float t) const;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
