#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/backend/sdl/FontCache.h"
#include "platform/backend/sdl/TurnedSpriteCache.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class World;
class Image;
class Text;
struct Rect;

// How sprites are copied: straight from their textures (what a GPU does best), or through
// pictures kept at their size on screen and turned in angle steps (what SDL's software
// renderer needs for a full frame rate).
enum class SpriteCopies { Direct, Cached };

// Draws a world into an SDL renderer: the main camera's view of the sprites and particle
// effects, then the canvases over it. The window and the offscreen frames share it.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer, SpriteCopies copies = SpriteCopies::Direct);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the target to black and draws the world into the largest rectangle of the
    // camera's proportions centred in a target of `width` x `height` pixels.
    void drawFrame(World& world, int width, int height);
    // The letterboxed view inside a target.
    static SDL_Rect viewRect(int width, int height, float aspect);
    // The proportions of the view: the main camera's, else 9:16.
    static float viewAspect(World* world);

    // The sprite's texture, painting the sprite first if it is not painted yet; but while
    // leaving out the unmade, such a sprite is left out of the frame (no texture) and noted.
    SDL_Texture* texture(const Sprite& sprite);
    // For a frame that is shown only once it is whole: turned on, it forgets what it noted, and
    // the frame leaves out the sprites not painted yet and, with `texts`, the texts not made yet.
    void leaveOutUnmade(bool leaveOut, bool texts = true);
    // Something was left out since the unmade were last left out.
    bool leftOutAny() const { return !leftOut_.empty() || !textsLeftOut_.empty(); }
    // Paints the sprites left out and makes their texts, until all are made (true) or the
    // performance counter passes `stop` (false); a text is made whole once begun.
    bool makeLeftOut(std::uint64_t stop);
    // Paints `sprite` a band of rows at a time (a few hundred pixels, twice as many after each
    // band that was quick), until it is painted (true) or the performance counter passes
    // `stop` (false).
    static bool paintBands(const Sprite& sprite, std::uint64_t stop);
    // The kept pictures, when sprites are copied through them.
    const TurnedSpriteCache* spriteCache() const { return cache_.get(); }
    // Draws a text into a box of the target (pixels, y down); false when there is no font.
    bool drawText(const std::string& text, int pixelSize, bool bold, Color color, const SDL_FRect& box, int align);

private:
    void drawWorld(World& world, const SDL_Rect& view);
    void drawCanvases(World& world, const SDL_Rect& view);
    void copySprite(SDL_Texture* tex, SDL_FPoint centre, float w, float h, float sdlAngle, bool flipX, bool flipY,
                    Color c, TurnedSpriteCache::Turns turns = TurnedSpriteCache::Turns::BySize);
    void drawImage(const Image& image, const SDL_FRect& box, Color tint);
    bool copyImageKept(SDL_Texture* tex, const SDL_FRect& box, const SDL_FRect& shown, SDL_Color k);
    void drawRadial(SDL_Texture* tex, const SDL_FRect& box, float amount, SDL_Color c);

    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long long lastUsed = 0;
    };
    // A text as a frame draws it, in the texture it is made into.
    struct TextLook {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrap = 0, align = 0;
    };
    SDL_Texture* textTexture(const std::string& text, int pixelSize, bool bold, int wrap, int align, int& w, int& h);
    void forgetOldTexts();

    SDL_Renderer* renderer_;
    Uint32 textureFormat_;  // of the sprites' textures
    std::unordered_map<const SpriteData*, std::pair<Sprite, SDL_Texture*>> textures_;
    std::map<std::string, TextEntry> texts_;
    FontCache fonts_;
    std::unique_ptr<TurnedSpriteCache> cache_;
    long long frame_ = 0;
    bool leaveOut_ = false;
    bool leaveOutTexts_ = false;
    std::vector<Sprite> leftOut_;
    std::vector<TextLook> textsLeftOut_;
};

}  // namespace engine
