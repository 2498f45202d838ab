/*
 * Measures by really rendering the text with SDL_ttf at its pixel size on screen, then divides the
 * surface's size by the pixels per unit to return to canvas units.
 */
#include "platform/backend/sdl/TextMeasure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/FontCache.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace engine {

int textPixelSize(float fontSize, float pixelsPerUnitY) { return static_cast<int>(std::lround(fontSize * pixelsPerUnitY)); }

float shownFontSize(const Text& text) {
    const auto* rt = text.gameObject().getComponent<RectTransform>();
    return rt ? text.fontSize() * std::fabs(rt->scale().y) : text.fontSize();
}

// At least 1, since SDL_ttf takes a wrap width of 0 as no limit: a box 0.6 pixels wide would
// truncate to that.
int textWrapWidth(float boxWidthPixels) { return std::max(1, static_cast<int>(boxWidthPixels)); }

TextExtent measureText(const Text& text, const Rect& box, float pixelsPerUnitX, float pixelsPerUnitY) {
    TextExtent out;
    out.box = {box.x + box.w / 2, box.y + box.h / 2, 0, 0};
    if (text.text().empty() || pixelsPerUnitX <= 0 || pixelsPerUnitY <= 0) return out;
    static FontCache fonts;
    TTF_Font* font = fonts.font(textPixelSize(shownFontSize(text), pixelsPerUnitY), text.bold());
    if (!font) return out;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.text().c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(textWrapWidth(box.w * pixelsPerUnitX)));
    if (!s) return out;
    const float w = static_cast<float>(s->w) / pixelsPerUnitX, h = static_cast<float>(s->h) / pixelsPerUnitY;
    const int skip = std::max(1, TTF_FontLineSkip(font));
    // The height need not be a whole multiple of the line skip, hence the rounding: 74 over 25 is
    // 2.96, so 3 lines.
    out.lines = std::max(1, static_cast<int>(std::lround(static_cast<float>(s->h) / static_cast<float>(skip))));
    SDL_FreeSurface(s);
    // Centred unless aligned otherwise: letters 40 wide in a box 100 wide at x 10 start at 40, or
    // at 10 (left) or 70 (right).
    float x = box.x + (box.w - w) / 2;
    if (text.alignment() == Text::Align::Left) x = box.x;
    if (text.alignment() == Text::Align::Right) x = box.x + box.w - w;
    out.box = {x, box.y + (box.h - h) / 2, w, h};
    return out;
}

}  // namespace engine
