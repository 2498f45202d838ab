#include "platform/backend/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height, SpriteCopies copies) : width_(width), height_(height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::error(std::string("no offscreen renderer: ") + SDL_GetError());
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, copies);
}

OffscreenRenderer::~OffscreenRenderer() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::render(World& world) {
    if (!ok()) return;
    scene_->drawFrame(world, width_, height_);
    SDL_RenderPresent(renderer_);
}

bool OffscreenRenderer::savePng(const std::string& path) const { return ok() && saveSurfacePng(surface_, path); }

Color OffscreenRenderer::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool saveSurfacePng(SDL_Surface* surface, const std::string& path) {
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::error("cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

bool renderFrameToPng(World& world, const std::string& path, int width, int height) {
    OffscreenRenderer r(width, height);
    if (!r.ok()) return false;
    r.render(world);
    return r.savePng(path);
}

}  // namespace engine
