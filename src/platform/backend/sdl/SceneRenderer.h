#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <unordered_map>

#include "platform/backend/sdl/FontCache.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class World;
class Image;
class Text;
struct Rect;

// Draws a world into an SDL renderer: the main camera's view of the sprites and particle
// effects, then the canvases over it. The window and the offscreen frames share it.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the target to black and draws the world into the largest rectangle of the
    // camera's proportions centred in a target of `width` x `height` pixels.
    void drawFrame(World& world, int width, int height);
    // The letterboxed view inside a target.
    static SDL_Rect viewRect(int width, int height, float aspect);
    // The proportions of the view: the main camera's, else 9:16.
    static float viewAspect();

    SDL_Texture* texture(const Sprite& sprite);
    // Draws a text into a box of the target (pixels, y down); false when there is no font.
    bool drawText(const std::string& text, int pixelSize, bool bold, Color color, const SDL_FRect& box, int align);

private:
    void drawWorld(World& world, const SDL_Rect& view);
    void drawCanvases(World& world, const SDL_Rect& view);
    void drawImage(const Image& image, const SDL_FRect& box, Color tint);
    void drawRadial(SDL_Texture* tex, const SDL_FRect& box, float amount, SDL_Color c);

    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long long lastUsed = 0;
    };
    SDL_Texture* textTexture(const std::string& text, int pixelSize, bool bold, int wrap, int align, int& w, int& h);
    void forgetOldTexts();

    SDL_Renderer* renderer_;
    std::unordered_map<const SpriteData*, std::pair<Sprite, SDL_Texture*>> textures_;
    std::map<std::string, TextEntry> texts_;
    FontCache fonts_;
    long long frame_ = 0;
};

}  // namespace engine
