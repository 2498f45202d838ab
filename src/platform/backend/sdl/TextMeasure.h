#pragma once

#include "platform/ui/RectTransform.h"

namespace engine {

class Text;

// Where a label's letters land, in its canvas' units, laid out exactly as the screen draws
// them: the same font at the same pixel size, wrapped to its box's width, aligned in its box.
struct TextExtent {
    Rect box;       // the letters' box (may reach past the label's own box)
    int lines = 0;  // 0 for an empty text or when no font can be had
};

// The pixel size of a label's font and the width its lines wrap at, as the screen draws it.
int textPixelSize(float fontSize, float pixelsPerUnitY);
// The label's font size in canvas units as it shows: its own size times its element's height
// scale, so that its letters shrink and grow with its rectangle.
float shownFontSize(const Text& text);
int textWrapWidth(float boxWidthPixels);

// `box` is the label's rectangle on its canvas; `pixelsPerUnitX/Y` are how many screen
// pixels one canvas unit takes on each axis. Needs no window or display.
TextExtent measureText(const Text& text, const Rect& box, float pixelsPerUnitX, float pixelsPerUnitY);

}  // namespace engine
