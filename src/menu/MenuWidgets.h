#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/soundManger.h"

// Small steps the menu repeats everywhere; a missing widget is simply left alone.
namespace menu {

inline void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

inline void setText(const engine::Ref<engine::Text>& label, const std::string& text, engine::Color color) {
    if (!label) return;
    label->setText(text);
    label->setColor(color);
}

inline void setColor(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (image) image->setColor(color);
}

inline void click() { soundManger::play(soundManger::clickSound); }

// The argument a button passes, read as the operation's parameter type.
inline int intArg(const engine::OpArg& a) {
    if (const int* i = std::get_if<int>(&a)) return *i;
    if (const float* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (const bool* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    return 0;
}

inline bool boolArg(const engine::OpArg& a) {
    if (const bool* b = std::get_if<bool>(&a)) return *b;
    return intArg(a) != 0;
}

// "$ 1234": how the menu shows an amount of kill points.
inline std::string money(int amount) { return "$ " + std::to_string(amount); }

}  // namespace menu
