/*
 * Makes the recurring pieces of the menu's canvas: pictures, texts, buttons, sliders and titled
 * panels. Each helper creates a child of the given parent, adds its components and returns a
 * reference the caller can configure further. The simplest ones pass straight to the shared UI
 * kit, and the larger are put together from them. Some callers depend on the order in which
 * children are added here.
 */
#include "content/menu/MenuUi.h"

#include "content/UiKit.h"
#include "content/menu/MenuLayout.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace menu_layout;

namespace menu_ui {

GameObject& element(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size) {
    return ui_kit::element(w, name, parent, centre, size);
}

GameObject& stretched(World& w, const std::string& name, GameObject& parent) { return ui_kit::stretched(w, name, parent); }

// An empty sprite name gives an image without a sprite, drawn from the tint alone, instead of a
// failed lookup.
engine::Image& picture(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size,
                       const std::string& sprite, engine::Color tint) {
    auto& img = element(w, name, parent, centre, size)
                    .addComponent<engine::Image>(sprite.empty() ? nullptr : engine::SpriteRegistry::get(sprite), tint);
    img.setRaycastTarget(false);   // pictures do not take touches; panels and buttons do
    return img;
}

engine::Text& text(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size,
                   const std::string& words, float fontSize, engine::Color color) {
    return ui_kit::text(w, name, parent, centre, size, words, fontSize, color);
}

engine::Button& button(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size,
                       const std::string& sprite, engine::Behaviour* target, const std::string& operation,
                       engine::OpArg argument, const std::string& caption, float fontSize) {
    GameObject& o = element(w, name, parent, centre, size);
    // A square button keeps its picture's proportions; for any other shape the picture is
    // stretched to the given size, as the wide pills need.
    o.addComponent<engine::Image>(engine::SpriteRegistry::get(sprite)).setPreserveAspect(size.x == size.y);
    auto& b = o.addComponent<engine::Button>();
    // The target may be null when the real one does not exist yet; the caller then binds again.
    b.bind(target, operation, std::move(argument));
    // Without a caption no label child is made at all, so labelOf() must not be used on such a
    // button.
    if (!caption.empty()) {
        GameObject& label = stretched(w, "label", o);
        auto& t = label.addComponent<engine::Text>(caption, fontSize, kTextColor);
        t.setAlignment(engine::Text::Align::Center);
        t.setBold(true);
    }
    return b;
}

// Relies on the label being the button's first child, which holds for a button made with a
// caption, as button() adds it before the caller can add anything.
engine::Text& labelOf(engine::Button& b) { return *b.gameObject().child(0).getComponent<engine::Text>(); }

engine::Slider& slider(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size, float max,
                       bool withKnob) {
    GameObject& o = element(w, name, parent, centre, size);
    auto& s = o.addComponent<engine::Slider>();
    s.setRange(0, max);
    // Suits volume steps; a caller with a range of 0 to 1 has to switch it off.
    s.setWholeNumbers(true);
    stretched(w, "track", o).addComponent<engine::Image>(engine::SpriteRegistry::get("menuSliderTrack"));
    GameObject& fill = stretched(w, "fill", o);
    fill.addComponent<engine::Image>(engine::SpriteRegistry::get("menuSliderFill"));
    s.setFill(fill.getComponent<engine::RectTransform>());
    if (withKnob) {
        // The starting position does not matter much, since the rectangle is handed to the slider
        // as its handle.
        GameObject& knob = element(w, "knob", o, {0, 0}, {kSliderKnob, kSliderKnob});
        knob.addComponent<engine::Image>(engine::SpriteRegistry::get("menuSliderKnob"));
        s.setHandle(knob.getComponent<engine::RectTransform>());
    }
    return s;
}

// The card is added first and so is child 0 of the returned shade; what the caller adds starts at
// index 1.
GameObject& panel(World& w, const std::string& name, GameObject& parent, const std::string& title) {
    GameObject& shade = stretched(w, name, parent);
    shade.addComponent<engine::Image>(nullptr, kShade);   // takes the touches meant for the page below
    picture(w, "card", shade, kCardCentre, kCardSize, "menuCard");
    // The title hangs under the card, so its height on the canvas is converted by taking off the
    // card's bottom edge. With a card centred at 960 and 1400 high that edge is at 260, and a
    // title at 1500 goes to 1240 within the card.
    text(w, "title", shade.child(0), {kCardSize.x / 2, kCardTitleY - (kCardCentre.y - kCardSize.y / 2)}, {kCardSize.x, 110},
         title, kHeadingFont, kTitleColor)
        .setBold(true);
    return shade;
}

}  // namespace menu_ui
