/*
 * Each step moves, scales or fades the target between two values, and one timer for the whole run
 * raises the finish event. Reset and Complete place the element at either end at once through
 * Apply. PlayAnim starts a routine per step, which waits out its delay and hands the rest to a
 * tween. When the timer fires, the event is raised first and the element is then snapped to its
 * final values.
 */
#include "game/ui/UITweener.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITween.h"

using engine::Tweens;
using engine::Vector3;

namespace {
constexpr const char* kFinish = "Finish";

Vector3 Offset(ANIM anim, float v) {
    switch (anim) {
        case ANIM::MOVE_LEFT:
            return {-v, 0.0f, 0.0f};
        case ANIM::MOVE_RIGHT:
            return {v, 0.0f, 0.0f};
        case ANIM::MOVE_UP:
            return {0.0f, v, 0.0f};
        case ANIM::MOVE_DOWN:
            return {0.0f, -v, 0.0f};
        default:
            return {};
    }
}

bool IsMove(ANIM anim) {
    return anim == ANIM::MOVE_LEFT || anim == ANIM::MOVE_RIGHT || anim == ANIM::MOVE_UP ||
           anim == ANIM::MOVE_DOWN;
}
}  // namespace

void UITweener::Awake() {
    if (!Root) Root = GetComponent<engine::ui::CanvasGroup>();
}

void UITweener::OnEnable() {
    if (!AutoPlay) return;
    Reset();
    PlayAnim(true);
}

engine::Transform* UITweener::Target() const {
    return Root ? Root->transform() : transform();
}

// Moves are offsets from originPos, not absolute positions: with originPos.x at 20, MOVE_LEFT and
// a value of 100 give x = -80, and a value of 0 is the origin itself. A fade without a Root does
// nothing.
void UITweener::Apply(const AnimUISetup& step, float value) {
    if (IsMove(step.Anim))
        Target()->SetLocalPosition(originPos + Offset(step.Anim, value));
    else if (step.Anim == ANIM::SCALE)
        Target()->SetLocalScale({value, value, value});
    else if (step.Anim == ANIM::FADE && Root)
        Root->SetAlpha(value);
}

void UITweener::Reset() {
    if (Root) Tweens::Kill(Root.get());
    // A finish still pending (its element hidden before it fired) would undo the reset when shown again.
    CancelInvoke(kFinish);
    for (const AnimUISetup& step : Anims) Apply(step, step.ValueFrom);
}

void UITweener::Complete() {
    if (Root) Tweens::Kill(Root.get());
    for (const AnimUISetup& step : Anims) Apply(step, step.ValueTo);
}

void UITweener::AnimIn() {
    Reset();
    PlayAnim(true);
}

void UITweener::AnimOut() {
    Complete();
    PlayAnim(false);
}

// Steps run side by side, so the sums are compared and not added up: 0.2 + 0.3 and 0 + 0.4 give
// 0.5.
float UITweener::MaxDuration() const {
    float longest = 0.0f;
    for (const AnimUISetup& step : Anims) longest = std::max(longest, step.Delay + step.Duration);
    return longest;
}

void UITweener::PlayAnim(bool forward) {
    if (Root) Tweens::Kill(Root.get());
    // Without steps the finish is raised before this call returns, so listeners must be attached
    // beforehand.
    if (Anims.empty()) {
        forward ? ForwardFinish() : ReserveFinish();
        return;
    }
    for (const AnimUISetup& step : Anims) StartRoutine(PlayStep(step, forward));
    // Must come before the Invoke below, as it would also drop the finish just scheduled.
    CancelInvoke();
    Invoke(kFinish, MaxDuration(), [this, forward] { forward ? ForwardFinish() : ReserveFinish(); });
}

// The step is taken by value because the routine outlives the caller's loop and reads it again
// after the delay.
engine::Routine UITweener::PlayStep(AnimUISetup step, bool forward) {
    if (step.Delay > 0.0f) co_await engine::Wait(step.Delay);
    const float from = forward ? step.ValueFrom : step.ValueTo;
    const float to = forward ? step.ValueTo : step.ValueFrom;
    // Set again after the wait, so the tween starts from its own start value even if the element
    // changed during the delay.
    Apply(step, from);
    engine::Tween tween;
    if (IsMove(step.Anim))
        tween = Tweens::LocalMove(Target(), originPos + Offset(step.Anim, to), step.Duration);
    else if (step.Anim == ANIM::SCALE)
        tween = Tweens::Scale(Target(), to, step.Duration);
    else if (step.Anim == ANIM::FADE && Root)
        tween = engine::ui::UITween::Fade(Root.get(), to, step.Duration);
    else
        co_return;
    if (HideInFinish) {
        engine::Ref<engine::GameObject> element(Target()->gameObject());
        tween.OnComplete([element] {
            if (element) element->SetActive(false);
        });
    }
}

void UITweener::ForwardFinish() {
    OnForwardFinish.Invoke();
    Complete();
}

void UITweener::ReserveFinish() {
    OnReserveFinish.Invoke();
    Reset();
}
