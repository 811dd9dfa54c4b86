/*
 * Eases the bar from its last value to a new one. SetValue chooses between a plain tween and a
 * two-step wrap routine, and works on FG's width or on its fill amount depending on Sliced.
 * LateUpdate reads the fill as it stands in that frame, so the thumb follows either kind of
 * motion.
 */
#include "game/ui/UIProgressBar.h"

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"

using engine::ui::RectTransform;
using engine::ui::UITween;

namespace {

float WidthOf(const engine::ui::Image* image) {
    RectTransform* r = image ? image->rectTransform() : nullptr;
    return r ? r->width() : 0.0f;
}

}  // namespace

void UIProgressBar::SetValue(float v, bool reverse) {
    if (!FG) {
        // Without FG the value is still recorded, so the next call compares against it.
        value = v;
        return;
    }
    const bool wrap = !reverse && v < value;
    if (Sliced) {
        const float full = WidthOf(BG.get());
        RectTransform* fg = FG->rectTransform();
        if (wrap) {
            // An earlier wrap still waiting would otherwise wake later and reset the width to 0 in
            // the middle of this one.
            StopAllRoutines();
            engine::Tweens::Kill(fg);
            StartRoutine(WrapWidth(full, full * value, full * v));
        } else if (fg) {
            UITween::Width(fg, full * v, kDuration);
        }
    } else {
        if (wrap) {
            StopAllRoutines();
            engine::Tweens::Kill(FG.get());
            StartRoutine(WrapFill(value, v));
        } else {
            FG->SetFillAmount(value);
            UITween::FillAmount(FG.get(), v, kDuration);
        }
    }
    value = v;
}

engine::Routine UIProgressBar::WrapFill(float oldValue, float newValue) {
    const float span = 1.0f - oldValue + newValue;
    // Shares kDuration by distance so both legs move at the same average speed: from 0.7 to 0.1
    // the span is 0.4, giving 0.225 s up to full and 0.075 s from empty. Going from 1 to 0 makes
    // the span 0, and the bar is just emptied.
    const float t1 = span > 0.0f ? (1.0f - oldValue) / span * kDuration : 0.0f;
    const float t2 = span > 0.0f ? newValue / span * kDuration : 0.0f;
    if (t1 > 0.0f) {
        UITween::FillAmount(FG.get(), 1.0f, t1);
        co_await engine::Wait(t1);
    }
    // FG may have gone away during the wait.
    if (!FG) co_return;
    FG->SetFillAmount(0.0f);
    if (t2 > 0.0f) UITween::FillAmount(FG.get(), newValue, t2);
}

engine::Routine UIProgressBar::WrapWidth(float fullWidth, float oldWidth, float newWidth) {
    RectTransform* fg = FG->rectTransform();
    const float span = fullWidth - oldWidth + newWidth;
    const float t1 = span > 0.0f ? (fullWidth - oldWidth) / span * kDuration : 0.0f;
    const float t2 = span > 0.0f ? newWidth / span * kDuration : 0.0f;
    if (t1 > 0.0f) {
        UITween::Width(fg, fullWidth, t1);
        co_await engine::Wait(t1);
    }
    if (!FG) co_return;
    fg->SetWidth(0.0f);
    if (t2 > 0.0f) UITween::Width(fg, newWidth, t2);
}

void UIProgressBar::LateUpdate() {
    if (Sliced || !Thumb || !FG) return;
    const float fill = FG->fillAmount();
    if (fill > 0.96f) {
        Thumb->SetEnabled(false);
        return;
    }
    Thumb->SetEnabled(true);
    const float w = WidthOf(FG.get());
    engine::Transform* t = Thumb->transform();
    engine::Vector3 p = t->localPosition();
    // Measures from the bar's centre: with w = 200, a fill of 0.25 gives 50 - 100 = -50.
    p.x = fill * w - 0.5f * w;
    t->SetLocalPosition(p);
}
