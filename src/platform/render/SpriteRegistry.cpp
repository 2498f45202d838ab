#include "platform/render/SpriteRegistry.h"

#include <algorithm>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Threads.h"
#include "platform/render/SpritePainting.h"

namespace engine {

namespace {
struct Registry {
    std::vector<Sprite> sprites;
    std::set<std::string> missingReported;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

Sprite SpriteRegistry::add(const std::string& name, int widthPx, int heightPx, float worldWidth,
                           SpriteData::Paint paint) {
    const float ppu = worldWidth > 0 ? widthPx / worldWidth : 100.0f;
    return add(std::make_shared<SpriteData>(name, widthPx, heightPx, ppu, std::move(paint)));
}

Sprite SpriteRegistry::add(Sprite sprite) {
    auto& list = registry().sprites;
    auto same = std::find_if(list.begin(), list.end(), [&](const Sprite& s) { return s->name() == sprite->name(); });
    if (same != list.end())
        *same = sprite;
    else
        list.push_back(sprite);
    return sprite;
}

Sprite SpriteRegistry::get(const std::string& name) {
    for (const auto& s : registry().sprites)
        if (s->name() == name) return s;
    if (registry().missingReported.insert(name).second) Log::warning("no sprite named \"" + name + "\"");
    return nullptr;
}

bool SpriteRegistry::has(const std::string& name) {
    const auto& list = registry().sprites;
    return std::any_of(list.begin(), list.end(), [&](const Sprite& s) { return s->name() == name; });
}

std::vector<Sprite> SpriteRegistry::all() { return registry().sprites; }

void SpriteRegistry::paintAll(unsigned threads) {
    if (threads == 0) threads = coreCount();
    SpritePainting painting(registry().sprites, threads - 1);
    painting.finish();
}

void SpriteRegistry::clear() { registry() = Registry{}; }

}  // namespace engine
