#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/Vec2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class World;
}  // namespace engine

// Building blocks of the menu's canvas.
namespace menu_ui {

using engine::GameObject;
using engine::Vec2;
using engine::World;

// An element pinned at `centre` of its parent (from the parent's bottom-left corner).
GameObject& element(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size);
// An element over the whole of its parent.
GameObject& stretched(World& w, const std::string& name, GameObject& parent);

engine::Image& picture(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size,
                       const std::string& sprite, engine::Color tint = engine::Color::white());
engine::Text& text(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size,
                   const std::string& words, float fontSize, engine::Color color);

// A button with a picture, bound to an operation of `target`, with an optional label child
// named "label" over the whole button.
engine::Button& button(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size,
                       const std::string& sprite, engine::Behaviour* target, const std::string& operation,
                       engine::OpArg argument = {}, const std::string& caption = "", float fontSize = 0);
// The label child of a button made above.
engine::Text& labelOf(engine::Button& b);

// A horizontal slider with a track, a fill and (optionally) a knob.
engine::Slider& slider(World& w, const std::string& name, GameObject& parent, Vec2 centre, Vec2 size, float max,
                       bool withKnob);

// A full-canvas shade with a card in the middle and a title on the card; returns the shade.
GameObject& panel(World& w, const std::string& name, GameObject& parent, const std::string& title);

}  // namespace menu_ui
