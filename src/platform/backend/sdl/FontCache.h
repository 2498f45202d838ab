#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The UI's fonts by pixel size. The font is DejaVu Sans where the system has it, else the
// first TrueType font found; without any font, texts are not drawn and the log says so once.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // nullptr when no font can be had.
    TTF_Font* font(int pixelSize, bool bold);
    // The font file used for regular (or bold) text; empty when there is none.
    static std::string fontFile(bool bold);

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool ttfReady_ = false;
};

}  // namespace engine
