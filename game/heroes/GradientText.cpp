/*
 * Reduces a gradient to one colour by averaging Top and Bottom: red 1.0 over 0.5 gives 0.75.
 */
#include "game/heroes/GradientText.h"

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigColor.h"
#include "game/config/HeroSystemRows.h"

engine::Color GradientText::Of(const ConfigColor& c) {
    return engine::Color(c.r, c.g, c.b, c.a);
}

void GradientText::Apply(engine::ui::Text& text, const TextGradient& gradient) {
    text.SetColor(engine::Color::Lerp(Of(gradient.Top), Of(gradient.Bottom), 0.5f));
}
