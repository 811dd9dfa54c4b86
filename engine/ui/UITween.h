#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI targets, on top of engine::Tweens (same options, same
// control: each is targeted at and linked to its component, so
// Tweens::Kill(group) stops a fade and a destroyed element stops quietly).
class UITween {
  public:
    // Canvas-group alpha.
    static Tween Fade(CanvasGroup* g, float endAlpha, float duration);
    // A graphic's alpha / whole colour (images and texts).
    static Tween Fade(Graphic* g, float endAlpha, float duration);
    static Tween Color(Graphic* g, engine::Color end, float duration);
    static Tween FillAmount(Image* img, float end, float duration);
    // sizeDelta.x (the rect width when the anchors coincide), sizeDelta.
    static Tween Width(RectTransform* r, float end, float duration);
    static Tween SizeDelta(RectTransform* r, Vector2 end, float duration);
    static Tween AnchorPos(RectTransform* r, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform* r, float end, float duration);
    static Tween AnchorPosY(RectTransform* r, float end, float duration);
};

}  // namespace engine::ui
