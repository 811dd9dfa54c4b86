/*
 * Builds tweens that animate one property of a UI component. Each method pairs a getter and a
 * setter for that property, passes them to Tweens with the end value and duration, and sets the
 * component as the tween's target. A null component is caught first and gets a placeholder tween
 * from Nothing. Methods that animate one axis of a pair read the other axis back when they write.
 */
#include "engine/ui/UITween.h"

#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// A null target gives a tween that only waits, so chained calls stay harmless.
Tween Nothing(const char* what, float duration) {
    Logf(LogLevel::Warning, "UITween::{}: the target is null; the tween does nothing", what);
    // Runs from 0 to 0 and discards the value, yet keeps the requested duration, so whatever is
    // timed after it does not move forward.
    return Tweens::To([] { return 0.0f; }, [](float) {}, 0.0f, duration);
}
}  // namespace

Tween UITween::Fade(CanvasGroup* g, float endAlpha, float duration) {
    if (!g) return Nothing("Fade", duration);
    // The lambdas hold a bare pointer. SetTarget links the tween to the component, and without it
    // they could go on calling into a destroyed one.
    return Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration)
        .SetTarget(g);
}

Tween UITween::Fade(Graphic* g, float endAlpha, float duration) {
    if (!g) return Nothing("Fade", duration);
    return Tweens::To([g] { return g->color().a; }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration)
        .SetTarget(g);
}

Tween UITween::Color(Graphic* g, engine::Color end, float duration) {
    if (!g) return Nothing("Color", duration);
    return Tweens::ToColor([g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, end,
                           duration)
        .SetTarget(g);
}

Tween UITween::FillAmount(Image* img, float end, float duration) {
    if (!img) return Nothing("FillAmount", duration);
    return Tweens::To([img] { return img->fillAmount(); }, [img](float v) { img->SetFillAmount(v); }, end,
                      duration)
        .SetTarget(img);
}

Tween UITween::Width(RectTransform* r, float end, float duration) {
    if (!r) return Nothing("Width", duration);
    return Tweens::To([r] { return r->sizeDelta().x; },
                      [r](float w) {
                          // The height is read at each write, so a change made to it meanwhile is
                          // kept: at {100, 40}, a step to 150 writes {150, 40}.
                          r->SetSizeDelta({w, r->sizeDelta().y});
                      },
                      end, duration)
        .SetTarget(r);
}

Tween UITween::SizeDelta(RectTransform* r, Vector2 end, float duration) {
    if (!r) return Nothing("SizeDelta", duration);
    // The pair travels as a Vector3, and the setter uses only x and y.
    return Tweens::ToVector3([r] { return Vector3(r->sizeDelta()); },
                             [r](Vector3 v) {
                                 r->SetSizeDelta({v.x, v.y});
                             },
                             Vector3(end), duration)
        .SetTarget(r);
}

Tween UITween::AnchorPos(RectTransform* r, Vector2 end, float duration) {
    if (!r) return Nothing("AnchorPos", duration);
    return Tweens::ToVector3([r] { return Vector3(r->anchoredPosition()); },
                             [r](Vector3 v) {
                                 // Both axes are written together, so another tween moving one
                                 // axis of the same rect would compete with this one.
                                 r->SetAnchoredPosition({v.x, v.y});
                             },
                             Vector3(end), duration)
        .SetTarget(r);
}

Tween UITween::AnchorPosX(RectTransform* r, float end, float duration) {
    if (!r) return Nothing("AnchorPosX", duration);
    return Tweens::To([r] { return r->anchoredPosition().x; },
                      [r](float x) {
                          // Reading y here lets an AnchorPosY tween run on the same rect, as each
                          // carries the other's latest value along.
                          r->SetAnchoredPosition({x, r->anchoredPosition().y});
                      },
                      end, duration)
        .SetTarget(r);
}

Tween UITween::AnchorPosY(RectTransform* r, float end, float duration) {
    if (!r) return Nothing("AnchorPosY", duration);
    return Tweens::To([r] { return r->anchoredPosition().y; },
                      [r](float y) {
                          r->SetAnchoredPosition({r->anchoredPosition().x, y});
                      },
                      end, duration)
        .SetTarget(r);
}

}  // namespace engine::ui
