#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Vec2.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

// The small builders every screen of the game lays its UI out with, on a canvas whose
// origin is the bottom-left corner.
namespace ui_kit {

// An element of `size` centred at `centre` inside its parent's rectangle.
engine::GameObject& element(engine::World& w, const std::string& name, engine::GameObject& parent,
                            engine::Vec2 centre, engine::Vec2 size);
// An element that covers its parent.
engine::GameObject& stretched(engine::World& w, const std::string& name, engine::GameObject& parent);
// A centred label.
engine::Text& text(engine::World& w, const std::string& name, engine::GameObject& parent, engine::Vec2 centre,
                   engine::Vec2 size, const std::string& words, float fontSize, engine::Color color);

}  // namespace ui_kit
