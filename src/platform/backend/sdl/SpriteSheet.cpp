/*
 * Lays the registry's sprites out row by row on an offscreen picture sized to hold them, using the
 * offscreen scene's textures and text drawing, and writes the result to a file.
 */
#include "platform/backend/sdl/SpriteSheet.h"

#include <SDL.h>

#include <algorithm>

#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/render/SpriteRegistry.h"

namespace engine {

bool renderSpriteSheetToPng(const std::string& path, int cell, int columns) {
    const auto sprites = SpriteRegistry::all();
    const int label = cell / 6;
    // Rounds up so that a part-filled last row counts: 17 sprites in 8 columns make (17 + 7) / 8 =
    // 3 rows. With no sprites one row still remains.
    const int rows = std::max(1, (static_cast<int>(sprites.size()) + columns - 1) / columns);
    OffscreenRenderer out(columns * cell, rows * (cell + label));
    if (!out.ok()) return false;
    SDL_Renderer* r = out.renderer();
    SDL_SetRenderDrawColor(r, 38, 42, 56, 255);
    SDL_RenderClear(r);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const float x = float(col * cell), y = float(row * (cell + label));
        // A lighter square behind each sprite shows its edges.
        SDL_SetRenderDrawColor(r, 52, 58, 76, 255);
        const SDL_FRect back{x + 3, y + 3, cell - 6.0f, cell - 6.0f};
        SDL_RenderFillRectF(r, &back);
        // The smaller ratio fits both sides and keeps the proportions: in a 150 cell, a 276 x 138
        // sprite gets min(0.5, 1) and shows at 138 x 69.
        const float k = std::min((cell - 12.0f) / s->widthPx(), (cell - 12.0f) / s->heightPx());
        const float w = s->widthPx() * k, h = s->heightPx() * k;
        const SDL_FRect dst{x + (cell - w) / 2, y + (cell - h) / 2, w, h};
        SDL_RenderCopyF(r, out.scene().texture(s), nullptr, &dst);
        const SDL_FRect text{x, y + cell, float(cell), float(label)};
        out.scene().drawText(s->name(), label * 2 / 3, false, Color{0.9f, 0.92f, 1, 1}, text, 1);
    }
    SDL_RenderPresent(r);
    return out.savePng(path);
}

}  // namespace engine
