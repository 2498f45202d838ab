#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "platform/core/Math.h"

// A PNG read back for pixel checks.
class PngFile {
public:
    explicit PngFile(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~PngFile() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    engine::Color pixel(int x, int y) const {
        if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return engine::Color::clear();
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint8 r, g, b, a;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &r, &g, &b, &a);
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

private:
    SDL_Surface* surface_ = nullptr;
};
