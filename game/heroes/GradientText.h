#pragma once

struct ConfigColor;
struct TextGradient;
namespace engine {
struct Color;
}
namespace engine::ui {
class Text;
}

// The authored text gradients of the commander's factors and the hire
// board's ranks, on a text that draws one colour: the gradient's middle.
class GradientText {
  public:
    GradientText() = delete;

    static engine::Color Of(const ConfigColor& c);
    static void Apply(engine::ui::Text& text, const TextGradient& gradient);
};
