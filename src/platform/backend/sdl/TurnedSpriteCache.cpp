#include "platform/backend/sdl/TurnedSpriteCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {
// How far (pixels) rounding the angle to a step may move a picture's corner.
constexpr double kCornerDrift = 1.5;
constexpr int kFewestSteps = 36, kMostSteps = 360;
// Room around a turned picture for the smoothing at its edges.
constexpr int kTurnMargin = 4;
constexpr double kPiD = 3.14159265358979323846;
// Pictures above this size (bytes, unturned) are made only when asked for a second time.
constexpr std::size_t kBigPicture = std::size_t(256) << 10;
// The big pictures asked for once that are remembered, at most.
constexpr std::size_t kMostAskedOnce = 4096;

SDL_RendererFlip flipOf(bool flipX, bool flipY) {
    return static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
}

// The renderer's and the source's settings that making a picture changes, put back after.
class SavedState {
public:
    SavedState(SDL_Renderer* r, SDL_Texture* source) : renderer_(r), source_(source) {
        target_ = SDL_GetRenderTarget(r);
        SDL_GetRenderDrawColor(r, &colour_.r, &colour_.g, &colour_.b, &colour_.a);
        SDL_GetRenderDrawBlendMode(r, &drawBlend_);
        SDL_GetTextureColorMod(source, &mod_.r, &mod_.g, &mod_.b);
        SDL_GetTextureAlphaMod(source, &mod_.a);
        SDL_GetTextureBlendMode(source, &sourceBlend_);
    }
    ~SavedState() {
        SDL_SetRenderTarget(renderer_, target_);
        SDL_SetRenderDrawColor(renderer_, colour_.r, colour_.g, colour_.b, colour_.a);
        SDL_SetRenderDrawBlendMode(renderer_, drawBlend_);
        SDL_SetTextureColorMod(source_, mod_.r, mod_.g, mod_.b);
        SDL_SetTextureAlphaMod(source_, mod_.a);
        SDL_SetTextureBlendMode(source_, sourceBlend_);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* source_;
    SDL_Texture* target_;
    SDL_Color colour_{}, mod_{};
    SDL_BlendMode drawBlend_{}, sourceBlend_{};
};
}  // namespace

std::size_t TurnedSpriteCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.source);
    for (int v : {k.w, k.h, k.steps, k.step, int(k.flipX) | int(k.flipY) << 1}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

TurnedSpriteCache::TurnedSpriteCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {}

TurnedSpriteCache::~TurnedSpriteCache() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.picture.texture);
}

int TurnedSpriteCache::stepsPerTurn(int w, int h, Turns turns) {
    if (turns == Turns::Coarse) return kFewestSteps;
    const double radius = 0.5 * std::sqrt(double(w) * w + double(h) * h);
    if (radius <= kCornerDrift) return kFewestSteps;
    // Half a step of turn moves the corner by radius * half step (radians).
    const double step = 2 * kCornerDrift / radius;
    return std::clamp(static_cast<int>(std::ceil(2 * kPiD / step)), kFewestSteps, kMostSteps);
}

int TurnedSpriteCache::angleStep(float degrees, int steps) {
    const long long nearest = std::llround(double(degrees) / 360.0 * steps) % steps;
    return static_cast<int>(nearest < 0 ? nearest + steps : nearest);
}

void TurnedSpriteCache::draw(SDL_Texture* source, SDL_FPoint centre, float w, float h, float degrees, bool flipX,
                             bool flipY, SDL_Color color, Turns turns) {
    // Corners and sizes fall on whole pixels as in the renderer's own copies, so that a kept
    // picture lands on the very pixels a direct copy covers.
    const int pw = static_cast<int>(w), ph = static_cast<int>(h);
    // Nothing shows of a blended copy with no opacity.
    if (!source || pw < 1 || ph < 1 || color.a == 0) return;
    const int left = static_cast<int>(std::floor(centre.x - w / 2)), top = static_cast<int>(std::floor(centre.y - h / 2));
    int tw = 0, th = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &tw, &th);
    const bool plain = angleStep(degrees, stepsPerTurn(pw, ph, turns)) == 0 && !flipX && !flipY && pw == tw && ph == th;
    const Picture* pic = plain ? nullptr : picture(source, pw, ph, degrees, flipX, flipY, turns);
    SDL_Texture* tex = pic ? pic->texture : source;
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    if (!pic && !plain) {
        // No picture could be made: the slow copy still shows the sprite.
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        SDL_RenderCopyExF(renderer_, source, nullptr, &dst, degrees, nullptr, flipOf(flipX, flipY));
        return;
    }
    const SDL_Rect dst = pic ? SDL_Rect{left - pic->insetX, top - pic->insetY, pic->w, pic->h} : SDL_Rect{left, top, pw, ph};
    SDL_RenderCopy(renderer_, tex, nullptr, &dst);
}

const TurnedSpriteCache::Picture* TurnedSpriteCache::picture(SDL_Texture* source, int w, int h, float degrees,
                                                             bool flipX, bool flipY, Turns turns) {
    if (!source || w < 1 || h < 1 || !std::isfinite(degrees)) return nullptr;
    const int steps = stepsPerTurn(w, h, turns);
    const Key key{source, w, h, steps, angleStep(degrees, steps), flipX, flipY};
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->picture;
    }
    if (!secondAsk(key)) return nullptr;
    Picture pic;
    if (!make(key, pic)) return nullptr;
    const std::size_t size = std::size_t(pic.w) * std::size_t(pic.h) * 4;
    entries_.push_front({key, pic, size});
    index_[key] = entries_.begin();
    bytes_ += size;
    ++made_;
    evictBeyondBudget();
    return &entries_.front().picture;
}

bool TurnedSpriteCache::secondAsk(const Key& key) {
    // A big picture asked for only once (the background while the camera zooms, a boss as it
    // swells) would cost a slow turn more and push out pictures that are drawn again.
    if (std::size_t(key.w) * std::size_t(key.h) * 4 <= kBigPicture) return true;
    if (askedOnce_.erase(key)) return true;
    if (askedOnce_.size() >= kMostAskedOnce) askedOnce_.clear();
    askedOnce_.insert(key);
    return false;
}

bool TurnedSpriteCache::make(const Key& key, Picture& out) {
    const bool turned = key.step != 0 || key.flipX || key.flipY;
    const double angle = 360.0 * key.step / key.steps;
    int bw = key.w, bh = key.h;
    if (turned) {
        const double c = std::fabs(std::cos(angle * kPiD / 180)), s = std::fabs(std::sin(angle * kPiD / 180));
        bw = static_cast<int>(std::ceil(key.w * c + key.h * s)) + kTurnMargin;
        bh = static_cast<int>(std::ceil(key.w * s + key.h * c)) + kTurnMargin;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
    if (!tex) return false;
    const SDL_Rect dst{(bw - key.w) / 2, (bh - key.h) / 2, key.w, key.h};
    bool ok;
    {
        // The renderer's own scaling and turning, done once: the picture holds the very
        // pixels a direct copy would blend in, and blending it later gives the same frame.
        SavedState saved(renderer_, key.source);
        ok = SDL_SetRenderTarget(renderer_, tex) == 0;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        ok = ok && SDL_RenderClear(renderer_) == 0;
        SDL_SetTextureColorMod(key.source, 255, 255, 255);
        SDL_SetTextureAlphaMod(key.source, 255);
        SDL_SetTextureBlendMode(key.source, SDL_BLENDMODE_NONE);
        if (turned)
            ok = ok && SDL_RenderCopyEx(renderer_, key.source, nullptr, &dst, angle, nullptr, flipOf(key.flipX, key.flipY)) == 0;
        else
            ok = ok && SDL_RenderCopy(renderer_, key.source, nullptr, &dst) == 0;
    }
    if (!ok) {
        SDL_DestroyTexture(tex);
        return false;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    out = {tex, bw, bh, dst.x, dst.y};
    return true;
}

void TurnedSpriteCache::evictBeyondBudget() {
    // The newest picture stays even when it alone is over the budget: it is about to be drawn.
    while (bytes_ > budget_ && entries_.size() > 1) {
        Entry& oldest = entries_.back();
        SDL_DestroyTexture(oldest.picture.texture);
        bytes_ -= oldest.bytes;
        index_.erase(oldest.key);
        entries_.pop_back();
    }
}

void TurnedSpriteCache::forget(SDL_Texture* source) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->key.source != source) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->picture.texture);
        bytes_ -= it->bytes;
        index_.erase(it->key);
        it = entries_.erase(it);
    }
    std::erase_if(askedOnce_, [source](const Key& k) { return k.source == source; });
}

}  // namespace engine
