#include "platform/backend/sdl/SceneRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backend/sdl/TextMeasure.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {
constexpr float kDefaultAspect = 9.0f / 16.0f;
// A big sprite is painted in bands of rows where it is painted between frames, so that no
// frame waits for all of it. The first band is this many pixels. Each band runs the sprite's
// whole drawing code again (its shapes are made anew; only the band's rows are painted), so
// a sprite quick to paint goes on in bigger bands: two rows at a time, the snow background
// took three times as long as painted whole. A bird's body costs ten times as much a pixel,
// and keeps its small bands.
constexpr int kBandPixels = 256;
// A band taking less than this is followed by one twice its size.
constexpr double kBandSeconds = 0.001;
constexpr size_t kMaxCachedTexts = 400;
// Particles smaller than this (pixels, the longer side) are not turned by the kept pictures:
// at that size a turn hardly shows and would only fill the cache.
constexpr float kTinyParticle = 12;
// Particles grow and shrink all their lives: the kept pictures have them in sizes this far
// apart (a ratio), or every frame of every puff would be a picture of its own.
constexpr float kParticleSizeStep = 1.04f;

float keptParticleSize(float size) {
    if (size < kTinyParticle) return size;
    return std::pow(kParticleSizeStep, std::round(std::log(size) / std::log(kParticleSizeStep)));
}

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); }
SDL_Color sdlColor(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Where the world lands on the target: the camera's centre, turn and pixels per unit.
struct ViewMap {
    Vec3 centre;
    float turn = 0;  // degrees
    float ppu = 1;
    SDL_Rect view;

    SDL_FPoint toScreen(Vec3 p) const {
        const float a = -turn * kDegToRad;
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        const float rx = dx * std::cos(a) - dy * std::sin(a), ry = dx * std::sin(a) + dy * std::cos(a);
        return {view.x + view.w / 2.0f + rx * ppu, view.y + view.h / 2.0f - ry * ppu};
    }
};

struct WorldItem {
    int layer, order;
    std::uint64_t seq;
    const SpriteRenderer* sprite;
    const ParticleEffect* effect;
};

// A rectangle from a broken position or scale (NaN, infinity) is skipped: SDL cannot draw it.
bool finite(const SDL_FRect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

void copyDirect(SDL_Renderer* r, SDL_Texture* tex, SDL_FPoint centre, float w, float h, float sdlAngle,
                bool flipX, bool flipY, Color c) {
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    if (!finite(dst) || !std::isfinite(sdlAngle)) return;
    SDL_SetTextureColorMod(tex, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(tex, byte(c.a));
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (std::fabs(sdlAngle) < 0.01f && flip == 0)
        SDL_RenderCopyF(r, tex, nullptr, &dst);
    else
        SDL_RenderCopyExF(r, tex, nullptr, &dst, sdlAngle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

bool offView(SDL_FPoint c, float w, float h, const SDL_Rect& view) {
    const float reach = std::max(w, h);  // enough for any turn
    return c.x + reach < view.x || c.x - reach > view.x + view.w || c.y + reach < view.y || c.y - reach > view.y + view.h;
}

// A GPU takes a bitmap's bytes as they are (red, green, blue, alpha), with nothing to turn. The
// software renderer blends fastest from its own order, a word of ARGB a pixel, into which each
// sprite's pixels are turned once (a GPU's first frame would spend ten milliseconds on it).
Uint32 spriteTextureFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SpriteCopies copies)
    : renderer_(renderer), textureFormat_(spriteTextureFormat(renderer)) {
    // Pictures are made by drawing into a texture; a renderer that cannot copies directly.
    if (copies == SpriteCopies::Cached && SDL_RenderTargetSupported(renderer))
        cache_ = std::make_unique<TurnedSpriteCache>(renderer);
}

SceneRenderer::~SceneRenderer() {
    cache_.reset();
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.second);
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
}

float SceneRenderer::viewAspect(World* world) {
    Camera* cam = world ? Camera::main(*world) : nullptr;
    return cam && cam->aspect() > 0 ? cam->aspect() : kDefaultAspect;
}

SDL_Rect SceneRenderer::viewRect(int width, int height, float aspect) {
    int w = width, h = static_cast<int>(std::lround(width / aspect));
    if (h > height) {
        h = height;
        w = static_cast<int>(std::lround(height * aspect));
    }
    return {(width - w) / 2, (height - h) / 2, w, h};
}

void SceneRenderer::leaveOutUnmade(bool leaveOut, bool texts) {
    leaveOut_ = leaveOut;
    leaveOutTexts_ = leaveOut && texts;
    if (!leaveOut) return;
    leftOut_.clear();
    textsLeftOut_.clear();
}

bool SceneRenderer::makeLeftOut(std::uint64_t stop) {
    // Each made into its texture here too, rather than all of them in the frame that shows them.
    for (const Sprite& sprite : leftOut_) {
        if (!paintBands(sprite, stop) || SDL_GetPerformanceCounter() >= stop) return false;
        texture(sprite);
    }
    while (!textsLeftOut_.empty()) {
        if (SDL_GetPerformanceCounter() >= stop) return false;
        const TextLook look = std::move(textsLeftOut_.back());
        textsLeftOut_.pop_back();
        int w = 0, h = 0;
        textTexture(look.text, look.pixelSize, look.bold, look.wrap, look.align, w, h);
    }
    return true;
}

bool SceneRenderer::paintBands(const Sprite& sprite, std::uint64_t stop) {
    const auto quick = static_cast<std::uint64_t>(static_cast<double>(SDL_GetPerformanceFrequency()) * kBandSeconds);
    int rows = std::max(1, kBandPixels / std::max(1, sprite->widthPx()));
    for (std::uint64_t begun = SDL_GetPerformanceCounter();;) {
        if (sprite->paintRows(rows)) return true;
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (now >= stop) return false;
        if (now - begun < quick) rows = std::min(rows * 2, sprite->heightPx());
        begun = now;
    }
}

SDL_Texture* SceneRenderer::texture(const Sprite& sprite) {
    if (!sprite) return nullptr;
    if (auto it = textures_.find(sprite.get()); it != textures_.end()) return it->second.second;
    if (leaveOut_ && !sprite->painted()) {
        if (std::find(leftOut_.begin(), leftOut_.end(), sprite) == leftOut_.end()) leftOut_.push_back(sprite);
        return nullptr;
    }
    const Bitmap& bmp = sprite->bitmap();
    SDL_Texture* tex = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, bmp.width(), bmp.height());
    if (tex) {
        static_assert(sizeof(Bitmap::Pixel) == 4, "a bitmap's pixels are its red, green, blue and alpha bytes in a row");
        if (textureFormat_ == SDL_PIXELFORMAT_RGBA32) {
            SDL_UpdateTexture(tex, nullptr, bmp.data(), bmp.width() * 4);
        } else {
            std::vector<Uint32> argb(size_t(bmp.width()) * size_t(bmp.height()));
            for (int y = 0; y < bmp.height(); ++y)
                for (int x = 0; x < bmp.width(); ++x) {
                    const Bitmap::Pixel& p = bmp.at(x, y);
                    argb[size_t(y) * size_t(bmp.width()) + size_t(x)] = Uint32(p.a) << 24 | Uint32(p.r) << 16 | Uint32(p.g) << 8 | p.b;
                }
            SDL_UpdateTexture(tex, nullptr, argb.data(), bmp.width() * 4);
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    textures_[sprite.get()] = {sprite, tex};
    return tex;
}

void SceneRenderer::drawFrame(World& world, int width, int height) {
    ++frame_;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect view = viewRect(width, height, viewAspect(&world));
    drawWorld(world, view);
    drawCanvases(world, view);
    SDL_RenderSetClipRect(renderer_, nullptr);
    forgetOldTexts();
}

void SceneRenderer::drawWorld(World& world, const SDL_Rect& view) {
    Camera* cam = Camera::main(world);
    if (!cam) return;
    const SDL_Color bg = sdlColor(cam->backgroundColor());
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &view);
    SDL_RenderSetClipRect(renderer_, &view);

    ViewMap map{cam->transform().position(), cam->transform().eulerAngles().z, view.h / cam->viewHeight(), view};

    std::vector<WorldItem> items;
    std::uint64_t seq = 0;
    for (const auto& obj : world.objects()) {
        if (!obj->activeInHierarchy()) continue;
        for (const auto& c : obj->components()) {
            if (c->destroyed() || !c->enabled()) continue;
            if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get()); sr && sr->sprite())
                items.push_back({sr->sortingLayer(), sr->sortingOrder(), seq++, sr, nullptr});
            else if (auto* pe = dynamic_cast<const ParticleEffect*>(c.get()); pe && !pe->particles().empty())
                items.push_back({pe->settings().sortingLayer, pe->settings().sortingOrder, seq++, nullptr, pe});
        }
    }
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });

    for (const WorldItem& it : items) {
        if (it.sprite) {
            const SpriteRenderer& sr = *it.sprite;
            const Transform& t = sr.transform();
            const Vec3 e = t.eulerAngles(), s = t.lossyScale();
            // A half turn about y (or x) mirrors the sprite, as the transform does for children.
            const float sx = s.x * std::cos(e.y * kDegToRad), sy = s.y * std::cos(e.x * kDegToRad);
            const float w = sr.sprite()->worldWidth() * std::fabs(sx) * map.ppu;
            const float h = sr.sprite()->worldHeight() * std::fabs(sy) * map.ppu;
            const SDL_FPoint c = map.toScreen(t.position());
            if (w < 0.5f || h < 0.5f || offView(c, w, h, view)) continue;
            copySprite(texture(sr.sprite()), c, w, h, -(e.z - map.turn), (sx < 0) != sr.flipX(),
                       (sy < 0) != sr.flipY(), sr.color());
        } else {
            const ParticleEffect& pe = *it.effect;
            SDL_Texture* tex = texture(pe.settings().sprite);
            const Vec3 scale = pe.transform().lossyScale();
            for (const auto& p : pe.particles()) {
                float size = pe.sizeOf(p) * std::fabs(scale.x) * map.ppu;
                const SDL_FPoint c = map.toScreen(pe.worldPosition(p));
                if (size < 0.5f || offView(c, size, size, view)) continue;
                const Color col = pe.colorOf(p);
                if (!tex) {
                    const SDL_Color k = sdlColor(col);
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
                    const SDL_FRect r{c.x - size / 2, c.y - size / 2, size, size};
                    if (finite(r)) SDL_RenderFillRectF(renderer_, &r);
                    continue;
                }
                float angle = p.angle;
                if (pe.settings().alignToMotion) angle = std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg - 90;
                const float aspect = float(pe.settings().sprite->heightPx()) / float(pe.settings().sprite->widthPx());
                float turn = -(angle - map.turn);
                if (cache_) {
                    size = keptParticleSize(size);
                    if (std::max(size, size * aspect) < kTinyParticle) turn = 0;
                }
                copySprite(tex, c, size, size * aspect, turn, false, false, col, TurnedSpriteCache::Turns::Coarse);
            }
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::copySprite(SDL_Texture* tex, SDL_FPoint centre, float w, float h, float sdlAngle, bool flipX,
                               bool flipY, Color c, TurnedSpriteCache::Turns turns) {
    if (!cache_) {
        copyDirect(renderer_, tex, centre, w, h, sdlAngle, flipX, flipY, c);
        return;
    }
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    if (!finite(dst) || !std::isfinite(sdlAngle)) return;
    cache_->draw(tex, centre, w, h, sdlAngle, flipX, flipY, sdlColor(c), turns);
}

void SceneRenderer::drawCanvases(World& world, const SDL_Rect& view) {
    for (const Canvas::Node& n : Canvas::drawOrder(world)) {
        const float kx = view.w / n.canvas->referenceWidth(), ky = view.h / n.canvas->referenceHeight();
        auto toPixels = [&](const Rect& r) {
            return SDL_FRect{view.x + r.x * kx, view.y + view.h - (r.y + r.h) * ky, r.w * kx, r.h * ky};
        };
        if (n.clip.w <= 0 || n.clip.h <= 0) continue;
        auto* rt = n.object->getComponent<RectTransform>();
        if (!rt) continue;
        const SDL_FRect box = toPixels(rt->rect());
        const SDL_FRect clipF = toPixels(n.clip);
        const SDL_Rect clip{static_cast<int>(std::lround(clipF.x)), static_cast<int>(std::lround(clipF.y)),
                            static_cast<int>(std::lround(clipF.x + clipF.w)) - static_cast<int>(std::lround(clipF.x)),
                            static_cast<int>(std::lround(clipF.y + clipF.h)) - static_cast<int>(std::lround(clipF.y))};
        SDL_RenderSetClipRect(renderer_, &clip);
        for (const auto& c : n.object->components()) {
            if (c->destroyed() || !c->enabled()) continue;
            if (auto* img = dynamic_cast<const Image*>(c.get())) {
                auto* button = n.object->getComponent<Button>();
                drawImage(*img, box, button ? button->tint() : Color::white());
            } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
                const int size = textPixelSize(shownFontSize(*text), ky);
                if (size > 0)
                    drawText(text->text(), size, text->bold(), text->color(), box, static_cast<int>(text->alignment()));
            }
        }
    }
}

void SceneRenderer::drawImage(const Image& image, const SDL_FRect& boxIn, Color tint) {
    const Color c = times(image.color(), tint);
    if (c.a <= 0) return;
    SDL_FRect box = boxIn;
    SDL_Texture* tex = texture(image.sprite());
    if (tex && image.preserveAspect()) {
        const float sa = float(image.sprite()->widthPx()) / float(image.sprite()->heightPx());
        const float w = std::min(box.w, box.h * sa), h = w / sa;
        box = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
    }
    const float amount = image.fillMethod() == Image::Fill::None ? 1 : image.fillAmount();
    if (amount <= 0) return;
    const SDL_Color k = sdlColor(c);
    if (tex && image.fillMethod() == Image::Fill::Radial && amount < 1) {
        drawRadial(tex, box, amount, k);
        return;
    }
    // Horizontal fills show the left part, vertical ones the bottom part.
    SDL_FRect dst = box;
    SDL_Rect src{0, 0, tex ? image.sprite()->widthPx() : 0, tex ? image.sprite()->heightPx() : 0};
    if (image.fillMethod() == Image::Fill::Horizontal) {
        dst.w = box.w * amount;
        src.w = static_cast<int>(std::lround(src.w * amount));
    } else if (image.fillMethod() == Image::Fill::Vertical) {
        dst.h = box.h * amount;
        dst.y = box.y + box.h - dst.h;
        const int h = static_cast<int>(std::lround(src.h * amount));
        src.y = src.h - h;
        src.h = h;
    }
    if (!finite(dst)) return;
    if (!tex) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    if (cache_ && finite(box) && copyImageKept(tex, box, dst, k)) return;
    SDL_SetTextureColorMod(tex, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(tex, k.a);
    if (src.w > 0 && src.h > 0) SDL_RenderCopyF(renderer_, tex, &src, &dst);
}

bool SceneRenderer::copyImageKept(SDL_Texture* tex, const SDL_FRect& box, const SDL_FRect& shown, SDL_Color k) {
    // The whole picture is kept at the box's size; a fill copies the part of it that shows.
    // Corners land on the pixel they fall in, as the renderer's own copies do.
    auto at = [](float v) { return static_cast<int>(std::floor(v)); };
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (at(box.w) == tw && at(box.h) == th) return false;  // already its size: a plain copy
    const TurnedSpriteCache::Picture* pic = cache_->picture(tex, at(box.w), at(box.h), 0, false, false);
    if (!pic) return false;
    const int x0 = at(box.x), y0 = at(box.y);
    const int left = std::max(at(shown.x), x0), top = std::max(at(shown.y), y0);
    const int right = std::min(at(shown.x) + at(shown.w), x0 + pic->w), bottom = std::min(at(shown.y) + at(shown.h), y0 + pic->h);
    if (right <= left || bottom <= top) return true;
    const SDL_Rect src{left - x0, top - y0, right - left, bottom - top}, dst{left, top, right - left, bottom - top};
    SDL_SetTextureColorMod(pic->texture, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(pic->texture, k.a);
    SDL_RenderCopy(renderer_, pic->texture, &src, &dst);
    return true;
}

void SceneRenderer::drawRadial(SDL_Texture* tex, const SDL_FRect& box, float amount, SDL_Color c) {
    // A fan from the centre, swept clockwise from the top; each rim point lies on the box.
    const SDL_FPoint centre{box.x + box.w / 2, box.y + box.h / 2};
    auto rim = [&](float degrees) {
        const float a = degrees * kDegToRad;
        const float dx = std::sin(a), dy = -std::cos(a);
        const float k = 1 / std::max(std::fabs(dx), std::fabs(dy));
        return SDL_FPoint{centre.x + dx * k * box.w / 2, centre.y + dy * k * box.h / 2};
    };
    auto vertex = [&](SDL_FPoint p) {
        return SDL_Vertex{p, c, {(p.x - box.x) / box.w, (p.y - box.y) / box.h}};
    };
    std::vector<SDL_Vertex> v;
    const int steps = std::max(2, static_cast<int>(amount * 72));
    for (int i = 0; i < steps; ++i) {
        v.push_back(vertex(centre));
        v.push_back(vertex(rim(360 * amount * i / steps)));
        v.push_back(vertex(rim(360 * amount * (i + 1) / steps)));
    }
    SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

SDL_Texture* SceneRenderer::textTexture(const std::string& text, int size, bool bold, int wrap, int align, int& w, int& h) {
    const std::string key = std::to_string(size) + (bold ? "b" : "r") + std::to_string(wrap) + ',' + std::to_string(align) + '|' + text;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    if (leaveOutTexts_) {
        const bool noted = std::any_of(textsLeftOut_.begin(), textsLeftOut_.end(), [&](const TextLook& t) {
            return t.text == text && t.pixelSize == size && t.bold == bold && t.wrap == wrap && t.align == align;
        });
        if (!noted) textsLeftOut_.push_back({text, size, bold, wrap, align});
        return nullptr;
    }
    TTF_Font* font = fonts_.font(size, bold);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, align == static_cast<int>(Text::Align::Left)    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == static_cast<int>(Text::Align::Right) ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                  : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    texts_[key] = {tex, w, h, frame_};
    return tex;
}

bool SceneRenderer::drawText(const std::string& text, int size, bool bold, Color color, const SDL_FRect& box, int align) {
    if (text.empty() || color.a <= 0) return true;
    int w = 0, h = 0;
    SDL_Texture* tex = textTexture(text, size, bold, textWrapWidth(box.w), align, w, h);
    if (!tex) return false;
    const SDL_Color k = sdlColor(color);
    SDL_SetTextureColorMod(tex, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(tex, k.a);
    float x = box.x + (box.w - w) / 2;
    if (align == static_cast<int>(Text::Align::Left)) x = box.x;
    if (align == static_cast<int>(Text::Align::Right)) x = box.x + box.w - w;
    const SDL_FRect dst{std::round(x), std::round(box.y + (box.h - h) / 2), float(w), float(h)};
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    return true;
}

void SceneRenderer::forgetOldTexts() {
    if (texts_.size() <= kMaxCachedTexts) return;
    // Texts not drawn for a second or so are the ones that changed (a counting score).
    std::erase_if(texts_, [&](auto& kv) {
        if (frame_ - kv.second.lastUsed < 60) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace engine
