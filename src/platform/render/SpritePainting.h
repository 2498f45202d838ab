#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {

// Paints many sprites on several threads at once, so that the game's art is ready in a
// fraction of the time one thread takes. Each sprite is painted whole by one thread with a
// painter of its own, so its pixels are the same whichever thread paints it and whatever runs
// beside it. The biggest pictures go first: a big one started last would keep everyone
// waiting. A sprite drawn while the painting runs is painted (or waited for) by its drawer.
class SpritePainting {
public:
    // Starts `threads` painters on the sprites of `sprites` not painted yet; with 0 nothing
    // is painted until finish().
    SpritePainting(const std::vector<Sprite>& sprites, unsigned threads);
    // Lets the painters finish the pictures they are on and take no more.
    ~SpritePainting();
    SpritePainting(const SpritePainting&) = delete;
    SpritePainting& operator=(const SpritePainting&) = delete;

    // Paints what is left on the calling thread too, and returns when every sprite is painted.
    void finish();
    // True once every sprite is painted (by the painters or by anyone who drew it).
    bool done() const;
    // The painters that were started (fewer than asked when the machine had no more threads).
    unsigned threads() const { return started_; }

private:
    void paintUntilDone();
    void stopPainters();

    std::vector<Sprite> queue_;   // biggest first
    std::atomic<size_t> next_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> painters_;
    unsigned started_ = 0;
};

}  // namespace engine
