#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    value_ = constrain(value_);
    layoutParts();
}

float Slider::constrain(float v) const {
    v = clampf(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? std::round(v) : v;
}

float Slider::normalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::setValueQuietly(float v) {
    value_ = constrain(v);
    layoutParts();
}

namespace {
std::function<void(const Slider&)>& changeObserver() {
    static std::function<void(const Slider&)> observer;
    return observer;
}
}  // namespace

void Slider::setChangeObserver(std::function<void(const Slider&)> observer) { changeObserver() = std::move(observer); }

void Slider::setValue(float v) {
    v = constrain(v);
    if (v == value_) return;
    setValueQuietly(v);
    if (changeObserver()) changeObserver()(*this);
    if (!operation_.empty()) {
        if (!target_)
            Log::error("slider \"" + gameObject().name() + "\" has lost its target");
        else if (!target_->callOperation(operation_, value_))
            Log::error("slider \"" + gameObject().name() + "\" calls an unknown operation \"" + operation_ + "\"");
    }
    auto listeners = listeners_;
    for (auto& l : listeners) l(value_);
}

void Slider::bind(Behaviour* target, std::string operation) {
    target_ = target ? Ref<Behaviour>(target) : Ref<Behaviour>();
    operation_ = std::move(operation);
}

void Slider::setFill(RectTransform* fill) {
    fill_ = fill ? Ref<RectTransform>(fill) : Ref<RectTransform>();
    layoutParts();
}

void Slider::setHandle(RectTransform* handle) {
    handle_ = handle ? Ref<RectTransform>(handle) : Ref<RectTransform>();
    layoutParts();
}

void Slider::layoutParts() {
    const float t = normalizedValue();
    if (fill_) {
        fill_->anchorMin = {0, 0};
        fill_->anchorMax = {t, 1};
    }
    if (handle_) {
        handle_->anchorMin = {t, 0.5f};
        handle_->anchorMax = {t, 0.5f};
        handle_->anchoredPosition = {0, 0};
    }
}

void Slider::dragTo(Vec2 p) {
    auto* rt = getComponent<RectTransform>();
    if (!rt || !interactable_) return;
    const Rect r = rt->rect();
    const float t = r.w > 0 ? clamp01((p.x - r.x) / r.w) : 0;
    setValue(min_ + (max_ - min_) * t);
}

}  // namespace engine
