#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Vec2.h"

namespace engine {

class RectTransform;

// A horizontal slider. Changing its value (by a drag or from code) calls its bound operation
// with the new value as a float, then its listeners; setting the value it already has calls
// nothing. Its fill stretches from the left to the value and its handle sits on it.
class Slider : public Component {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on) { whole_ = on; }

    float value() const { return value_; }
    void setValue(float v);
    // Sets the value without calling anybody (loading saved settings).
    void setValueQuietly(float v);
    float normalizedValue() const;

    void bind(Behaviour* target, std::string operation);
    const std::string& operation() const { return operation_; }
    Behaviour* target() const { return target_.get(); }
    void addListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    void setFill(RectTransform* fill);
    void setHandle(RectTransform* handle);
    // Sets the value from a point on the canvas (a drag on the slider's track).
    void dragTo(Vec2 canvasPoint);

private:
    float constrain(float v) const;
    void layoutParts();

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    bool interactable_ = true;
    Ref<Behaviour> target_;
    std::string operation_;
    std::vector<std::function<void(float)>> listeners_;
    Ref<RectTransform> fill_, handle_;
};

}  // namespace engine
