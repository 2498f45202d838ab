#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {

// Every sprite of the game by name. The game's art registers its painters once at start-up;
// scenes and behaviours then take sprites by name.
class SpriteRegistry {
public:
    // Adds (or replaces) a sprite `widthPx` x `heightPx` pixels that covers `worldWidth` units
    // across; `paint` draws it in the painter's art space (see Painter).
    static Sprite add(const std::string& name, int widthPx, int heightPx, float worldWidth,
                      SpriteData::Paint paint);
    static Sprite add(Sprite sprite);
    // The named sprite; an empty sprite (and one warning) when there is none.
    static Sprite get(const std::string& name);
    static bool has(const std::string& name);
    // Every sprite in the order it was added.
    static std::vector<Sprite> all();
    // Paints every sprite not painted yet on `threads` threads, this one among them (0: one
    // a core), and returns when all are painted. The pixels are the same on any number.
    static void paintAll(unsigned threads = 0);
    static void clear();
};

}  // namespace engine
