#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <unordered_map>
#include <unordered_set>

namespace engine {

// SDL's software renderer scales and turns a texture pixel by pixel on every copy: ten to
// thirty times the cost of a plain copy, and a background turned by the camera's shake costs
// a whole frame. This keeps each picture already drawn at its size on screen and turned to a
// whole number of angle steps, so that nearly every copy of a frame is a plain one. Once the
// pictures take more than the byte budget, the least recently drawn go first.
//
// The sources are keyed by address: a source texture must outlive the cache, or be forgotten
// before it is destroyed.
class TurnedSpriteCache {
public:
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t(96) << 20;

    // A picture made for a copy: its texture, and where the corner of the source's own
    // unturned rectangle lies in it (turned pictures have room around it for the corners).
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int insetX = 0, insetY = 0;
    };

    // How finely pictures turn: by their size, or in the fewest steps, for things that live a
    // moment and move and fade meanwhile (particles), where a coarse turn does not show.
    enum class Turns { BySize, Coarse };

    explicit TurnedSpriteCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudgetBytes);
    ~TurnedSpriteCache();
    TurnedSpriteCache(const TurnedSpriteCache&) = delete;
    TurnedSpriteCache& operator=(const TurnedSpriteCache&) = delete;

    // Copies `source` centred on `centre`, `w` x `h` pixels, mirrored, then turned clockwise
    // by `degrees` rounded to the picture's angle step, and tinted by `color`.
    void draw(SDL_Texture* source, SDL_FPoint centre, float w, float h, float degrees, bool flipX, bool flipY,
              SDL_Color color, Turns turns = Turns::BySize);

    // The picture for a copy of `source` at `w` x `h` pixels turned by `degrees`; nullptr
    // when it cannot be made. Small pictures are made on first use, big ones (over 256 KiB)
    // when asked for a second time: until then the caller copies directly.
    const Picture* picture(SDL_Texture* source, int w, int h, float degrees, bool flipX, bool flipY,
                           Turns turns = Turns::BySize);

    // Drops every picture made from `source`.
    void forget(SDL_Texture* source);

    // Angle steps in a full turn for a picture of `w` x `h` pixels: enough that rounding the
    // angle to a step moves no corner by more than about a pixel and a half, between 36 and 360;
    // coarse turns are always 36.
    static int stepsPerTurn(int w, int h, Turns turns = Turns::BySize);
    // The step nearest to `degrees`, from 0 to steps - 1 (a full turn is step 0 again).
    static int angleStep(float degrees, int steps);

    std::size_t pictureCount() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t budgetBytes() const { return budget_; }
    // Pictures made so far (each one a turn done the slow way).
    long long made() const { return made_; }

private:
    struct Key {
        SDL_Texture* source;
        int w, h, steps, step;
        bool flipX, flipY;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        Picture picture;
        std::size_t bytes;
    };

    bool secondAsk(const Key& key);
    bool make(const Key& key, Picture& out);
    void evictBeyondBudget();

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    long long made_ = 0;
    std::list<Entry> entries_;  // the most recently drawn first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::unordered_set<Key, KeyHash> askedOnce_;
};

}  // namespace engine
