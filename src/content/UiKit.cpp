/*
 * Creates UI objects as children of a given parent and gives each a RectTransform, either placed
 * by centre and size or stretched. The label builder goes through element and adds the words to
 * what it returns.
 */
#include "content/UiKit.h"

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ui_kit {

engine::GameObject& element(engine::World& w, const std::string& name, engine::GameObject& parent,
                            engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject& o = w.create(name, &parent);
    // The {0, 0} makes the centre count from the parent's bottom-left corner: in a parent 200
    // wide, x 100 is the middle.
    o.addComponent<engine::RectTransform>().place({0, 0}, centre, size);
    return o;
}

engine::GameObject& stretched(engine::World& w, const std::string& name, engine::GameObject& parent) {
    engine::GameObject& o = w.create(name, &parent);
    o.addComponent<engine::RectTransform>().stretch();
    return o;
}

engine::Text& text(engine::World& w, const std::string& name, engine::GameObject& parent, engine::Vec2 centre,
                   engine::Vec2 size, const std::string& words, float fontSize, engine::Color color) {
    auto& t = element(w, name, parent, centre, size).addComponent<engine::Text>(words, fontSize, color);
    t.setAlignment(engine::Text::Align::Center);
    return t;
}

}  // namespace ui_kit
