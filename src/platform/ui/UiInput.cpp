#include "platform/ui/UiInput.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FreshPress.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"

namespace engine {

namespace {
// Whether an element catches a finger: controls do, and so do pictures meant to shield.
bool catchesPointer(const GameObject& o) {
    if (o.getComponent<Button>() || o.getComponent<Joystick>() || o.getComponent<Slider>()) return true;
    auto* img = o.getComponent<Image>();
    return img && img->enabled() && img->raycastTarget() && img->color().a > 0;
}

// The control an element belongs to: on the element itself or on one of its parents.
template <class T>
T* owningControl(GameObject* o) {
    for (; o; o = o->parent())
        if (T* t = o->getComponent<T>(); t && t->isActiveAndEnabled()) return t;
    return nullptr;
}
}  // namespace

namespace {
Vec2 onCanvas(Vec2 v, const Canvas& c) { return {v.x * c.referenceWidth(), v.y * c.referenceHeight()}; }
}  // namespace

UiInput::Hit UiInput::topmostAt(Vec2 v) const {
    const std::optional<Canvas::Node> top = Canvas::topmostWhere(world_, [v](const Canvas::Node& n) {
        const Vec2 p = onCanvas(v, *n.canvas);
        // Most elements lie elsewhere: that is asked before what they are, which costs more.
        return n.rectTransform && n.clip.contains(p) && n.rect.contains(p) &&
               catchesPointer(*n.object);
    });
    if (!top) return {};
    return {top->object, onCanvas(v, *top->canvas)};
}

Button* UiInput::buttonAt(Vec2 v) const {
    Hit hit = topmostAt(v);
    return hit.object ? owningControl<Button>(hit.object) : nullptr;
}

void UiInput::pointerDown(int pointer, Vec2 v) {
    Hit hit = topmostAt(v);
    if (!hit.object) return;
    Canvas* canvas = nullptr;
    for (GameObject* o = hit.object; o && !canvas; o = o->parent()) canvas = o->getComponent<Canvas>();
    Grab g;
    if (canvas) g.canvasScale = {canvas->referenceWidth(), canvas->referenceHeight()};
    if (Joystick* j = owningControl<Joystick>(hit.object)) {
        j->beginDrag(hit.canvasPoint);
        g.joystick = Ref<Joystick>(j);
    } else if (Slider* s = owningControl<Slider>(hit.object); s && s->interactable()) {
        s->dragTo(hit.canvasPoint);
        g.slider = Ref<Slider>(s);
    } else if (Button* b = owningControl<Button>(hit.object); b && b->clickable() && takesPress(*b, Input::notePress())) {
        b->setPressed(true);
        g.button = Ref<Button>(b);
    } else {
        return;
    }
    grabs_[pointer] = g;
}

void UiInput::pointerMove(int pointer, Vec2 v) {
    auto it = grabs_.find(pointer);
    if (it == grabs_.end()) return;
    Grab& g = it->second;
    const Vec2 p{v.x * g.canvasScale.x, v.y * g.canvasScale.y};
    if (g.joystick) g.joystick->dragTo(p);
    if (g.slider) g.slider->dragTo(p);
    // A held button looks pressed only while the finger is still on it.
    if (g.button) g.button->setPressed(g.button->hitTest(p));
}

void UiInput::pointerUp(int pointer, Vec2 v) {
    auto it = grabs_.find(pointer);
    if (it == grabs_.end()) return;
    Grab g = it->second;
    grabs_.erase(it);
    const Vec2 p{v.x * g.canvasScale.x, v.y * g.canvasScale.y};
    if (g.joystick) g.joystick->endDrag();
    if (g.button) {
        g.button->setPressed(false);
        if (g.button->hitTest(p)) g.button->click();
    }
}

void UiInput::releaseAll() {
    for (auto& [id, g] : grabs_) {
        if (g.joystick) g.joystick->endDrag();
        if (g.button) g.button->setPressed(false);
    }
    grabs_.clear();
}

bool UiInput::takesPress(const Button& b, std::uint64_t press) const {
    auto it = shown_.find(&b);
    return it != shown_.end() && it->second.button.get() == &b && press > it->second.since;
}

// A button seen fully shown keeps the press count of the look it first came at; one that was
// hidden, or is new, starts again from now.
void UiInput::noteShownButtons() {
    std::map<const Button*, Shown> now;
    for (Button* b : world_.findComponents<Button>()) {
        if (!b->clickable() || !fullyShown(b->gameObject())) continue;
        auto it = shown_.find(b);
        const bool stayed = it != shown_.end() && it->second.button.get() == b;
        now[b] = {Ref<Button>(b), stayed ? it->second.since : Input::pressCount()};
    }
    shown_.swap(now);
}

bool UiInput::freshShortcut(const Button& b) const {
    for (const std::string* key : {&b.shortcut(), &b.secondShortcut()})
        if (!key->empty() && Input::keyPressed(*key) && takesPress(b, Input::pressNumber(*key))) return true;
    return false;
}

void UiInput::endOfInput() {
    noteShownButtons();
    std::vector<Ref<Button>> due;
    // A paused game's controls (fire, slow motion, the power) wait for it to go on.
    if (!world_.paused())
        for (Button* b : world_.findComponents<Button>())
            if (freshShortcut(*b) && b->clickable()) due.emplace_back(b);
    // A click may hide other buttons; each is checked again just before its click.
    for (auto& b : due)
        if (b && b->clickable()) b->click();
    for (Joystick* j : world_.findComponents<Joystick>()) j->refreshHandle();
}

}  // namespace engine
