#include "platform/backend/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

namespace {
bool& missingReported() {
    static bool reported = false;
    return reported;
}

std::string firstFontUnder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".ttf") return it->path().string();
    return {};
}
}  // namespace

std::string FontCache::fontFile(bool bold) {
    const std::vector<std::string> known = {
        bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        std::string(FEATHERSTORM_SOURCE_DIR) + "/assets/fonts/DejaVuSans.ttf",
    };
    std::error_code ec;
    for (const auto& f : known)
        if (std::filesystem::exists(f, ec)) return f;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"})
        if (auto f = firstFontUnder(folder); !f.empty()) return f;
    return {};
}

FontCache::FontCache() {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::error(std::string("text is not drawn: the font library failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontCache::font(int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    pixelSize = pixelSize < 4 ? 4 : pixelSize;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string file = fontFile(bold);
    if (!file.empty()) f = TTF_OpenFont(file.c_str(), pixelSize);
#ifdef __EMSCRIPTEN__
    // The page's fonts are cut without their hinting, which a phone's dense screen does not
    // need (see the web build); unhinted, FreeType would fit each size with its auto-hinter,
    // some twenty milliseconds of the first frame.
    if (f) TTF_SetFontHinting(f, TTF_HINTING_NONE);
#endif
    if (!f && !missingReported()) {
        missingReported() = true;
        Log::error("no font found (looked for DejaVu Sans and any TrueType font): texts are not drawn");
    }
    fonts_[key] = f;
    return f;
}

}  // namespace engine
