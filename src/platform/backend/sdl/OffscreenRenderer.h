#pragma once

#include <memory>
#include <string>

#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/core/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class World;

// Draws frames into memory with SDL's software renderer: no display needed (headless
// screenshots, the sprite sheet, the benchmarks). Textures stay cached between frames.
// Sprites are copied directly unless asked otherwise: pictures and tests show the exact look.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height, SpriteCopies copies = SpriteCopies::Direct);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    void render(World& world);
    bool savePng(const std::string& path) const;
    // The colour of a pixel of the last frame (x right, y down from the top-left corner).
    Color pixel(int x, int y) const;

    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SceneRenderer& scene() { return *scene_; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

// Writes the world's current frame as a PNG of `width` x `height` pixels; false (and a log
// line) when the file cannot be written.
bool renderFrameToPng(World& world, const std::string& path, int width = 540, int height = 960);

// Saves a surface as PNG; false (and a log line) on failure.
bool saveSurfacePng(SDL_Surface* surface, const std::string& path);

}  // namespace engine
