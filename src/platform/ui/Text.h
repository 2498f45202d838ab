#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/render/Tintable.h"

namespace engine {

// A text label inside its rectangle, wrapped to its width and centred vertically.
class Text : public Component, public Tintable {
public:
    enum class Align { Left, Center, Right };

    Text() = default;
    explicit Text(std::string text, float fontSize = 48, Color c = Color::white())
        : text_(std::move(text)), color_(c), fontSize_(fontSize) {}

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    // In canvas units (the height of a line of text).
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = s; }
    Align alignment() const { return align_; }
    void setAlignment(Align a) { align_ = a; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }

private:
    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 48;
    Align align_ = Align::Center;
    bool bold_ = false;
};

}  // namespace engine
