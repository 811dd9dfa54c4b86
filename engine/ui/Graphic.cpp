/*
 * Change tracking and canvas lookup for drawable elements: a new colour bumps the version, and an
 * element counts as drawn only while an enabled canvas sits at or above it.
 */
#include "engine/ui/Graphic.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::SetColor(Color c) {
    // An equal colour leaves the version alone.
    if (c == color_) return;
    color_ = c;
    Touch();
}

void Graphic::SetAlpha(float a) {
    SetColor(color_.WithAlpha(a));
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

bool Graphic::IsDrawn() const {
    return isActiveAndEnabled() && canvas() != nullptr;
}

}  // namespace engine::ui
