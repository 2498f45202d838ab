#include "platform/render/AnimationClip.h"

#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/render/Tintable.h"

namespace engine {

namespace {
GameObject* findPath(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* at = &root.transform();
    std::stringstream parts(path);
    std::string part;
    while (at && std::getline(parts, part, '/')) at = at->find(part);
    return at ? &at->gameObject() : nullptr;
}

void setColorChannel(GameObject& target, AnimationClip::Property p, float v) {
    for (const auto& c : target.components()) {
        auto* tint = dynamic_cast<Tintable*>(c.get());
        if (!tint || c->destroyed()) continue;
        Color col = tint->color();
        switch (p) {
            case AnimationClip::Property::ColorR: col.r = v; break;
            case AnimationClip::Property::ColorG: col.g = v; break;
            case AnimationClip::Property::ColorB: col.b = v; break;
            default: col.a = v; break;
        }
        tint->setColor(col);
    }
}

void setProperty(GameObject& target, AnimationClip::Property p, float v) {
    using P = AnimationClip::Property;
    Transform& t = target.transform();
    Vec3 pos = t.localPosition(), scale = t.localScale(), turn = t.localEulerAngles();
    switch (p) {
        case P::PositionX: pos.x = v; t.setLocalPosition(pos); break;
        case P::PositionY: pos.y = v; t.setLocalPosition(pos); break;
        case P::Rotation: turn.z = v; t.setLocalEulerAngles(turn); break;
        case P::ScaleX: scale.x = v; t.setLocalScale(scale); break;
        case P::ScaleY: scale.y = v; t.setLocalScale(scale); break;
        case P::Scale: scale.x = scale.y = v; t.setLocalScale(scale); break;
        case P::Active:
            if (target.activeSelf() != (v > 0.5f)) target.setActive(v > 0.5f);
            break;
        default: setColorChannel(target, p, v); break;
    }
}
}  // namespace

float AnimationClip::sample(const Track& track, float t) {
    const auto& k = track.keys;
    if (k.empty()) return 0;
    if (t <= k.front().time) return k.front().value;
    for (size_t i = 1; i < k.size(); ++i) {
        if (t < k[i].time) {
            if (track.stepped) return k[i - 1].value;
            float span = k[i].time - k[i - 1].time;
            float f = span > 0 ? (t - k[i - 1].time) / span : 1;
            return k[i - 1].value + (k[i].value - k[i - 1].value) * f;
        }
    }
    return k.back().value;
}

void AnimationClip::apply(GameObject& root, float t) const {
    for (const Track& track : tracks)
        if (GameObject* target = findPath(root, track.path)) setProperty(*target, track.property, sample(track, t));
}

}  // namespace engine
