/*
 * Takes a panel from opening to hiding. OnAppear resets the root's look and starts AnimIn; Close
 * drops the listeners and starts AnimOut, whose completion leads to Hide, or hides at once when
 * there is no exit. Timed calls are kept by name in scheduled_, and a scheduled close goes through
 * the same Close. Tweens are tied to the root transform or to RootGraphic, so a new opening can
 * stop what an earlier exit left running.
 */
#include "game/ui/UIPanel.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UITween.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"

using engine::Tweens;
using engine::Vector3;
using engine::ui::Screen;
using engine::ui::UITween;

void UIPanel::Awake() {
    if (!Root) Root = GetComponent<engine::ui::Canvas>();
    // Taken before any entrance or exit moves the root. restKnown_ keeps OnAppear from applying an
    // unset position when Awake has not run.
    restPosition_ = RootTransform()->localPosition();
    restKnown_ = true;
}

void UIPanel::Build(engine::ui::Builder& b) {
    (void)b;
}

engine::Transform* UIPanel::RootTransform() const {
    engine::ui::Canvas* root = Root.get();
    return root ? root->transform() : transform();
}

void UIPanel::KillTweens() {
    if (RootGraphic) Tweens::Kill(RootGraphic.get());
    Tweens::Kill(RootTransform());
}

void UIPanel::OnAppear(float dismissTimer) {
    engine::Transform* root = RootTransform();
    if (RootGraphic) {
        RootGraphic->SetAlpha(1.0f);
        Tweens::Kill(RootGraphic.get());
    }
    root->SetLocalScale(Vector3::one());
    // Left running, an earlier exit would go on changing the root and end in Hide, closing the
    // panel that is just opening.
    Tweens::Kill(root);
    // An exit that moved the root does not leave the next opening displaced.
    if (restKnown_) root->SetLocalPosition(restPosition_);
    // While isInited is set, a repeated call only resets the look: it starts no second entrance or
    // close timer, registers no listeners and plays no sound.
    if (isInited) return;
    AnimIn();
    if (dismissTimer > 0.0f) ScheduleClose(dismissTimer);
    open_ = true;
    RegisterEvent();
    AudioAssistant::Shot(typeOpenSound);
}

void UIPanel::OnAnimInComplete() {
    animInCompletedEvent.Invoke();
}

void UIPanel::OnDisappear() {
    open_ = false;
    UnregisterEvent();
    isInited = false;
}

void UIPanel::ReleaseListeners() {
    // Unlike OnDisappear, this skips UnregisterEvent when the panel is not open, so a second call
    // does not unregister twice.
    if (open_) {
        open_ = false;
        UnregisterEvent();
    }
    isInited = false;
}

void UIPanel::Close() {
    Close(true);
}

void UIPanel::ScheduleClose(float timer) {
    // Calls the virtual Close(), so a panel's own override handles the timed close too.
    Schedule("Close", timer, [this] { Close(); });
}

void UIPanel::OnAnimOutComplete() {
    // Listeners run while the object is still active, since Hide comes last.
    animOutCompletedEvent.Invoke();
    CancelAllScheduled();
    CancelInvoke();
    Hide();
}

void UIPanel::Hide() {
    gameObject()->SetActive(false);
}

void UIPanel::AnimIn() {
    // With NONE no tween runs, so OnAnimInComplete is not called from here.
    if (animIn == ANIM_IN::NONE) return;
    engine::Transform* root = RootTransform();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    auto done = [this] { OnAnimInComplete(); };
    if (animIn == ANIM_IN::FADE_ALPHA) {
        if (!RootGraphic) return;
        RootGraphic->SetAlpha(0.0f);
        UITween::Fade(RootGraphic.get(), 1.0f, animInTime)
            .SetDelay(delayAnimIn)
            .SetUpdate(unscaleTime)
            .OnComplete(done);
        return;
    }
    engine::Tween move;
    switch (animIn) {
        case ANIM_IN::FROM_TOP:
            // Slides start a whole screen away: with h = 1920 the root starts at y = 1920 and
            // moves to 0.
            root->SetLocalPosition({0.0f, h, 0.0f});
            move = Tweens::LocalMoveY(root, 0.0f, animInTime);
            break;
        case ANIM_IN::FROM_BOT:
            root->SetLocalPosition({0.0f, -h, 0.0f});
            move = Tweens::LocalMoveY(root, 0.0f, animInTime);
            break;
        case ANIM_IN::FROM_LEFT:
            root->SetLocalPosition({-w, 0.0f, 0.0f});
            move = Tweens::LocalMoveX(root, 0.0f, animInTime);
            break;
        case ANIM_IN::FROM_RIGHT:
            root->SetLocalPosition({w, 0.0f, 0.0f});
            move = Tweens::LocalMoveX(root, 0.0f, animInTime);
            break;
        default:  // FROM_SCALE
            root->SetLocalScale(Vector3::one() * 0.94f);
            move = Tweens::Scale(root, 1.0f, animInTime);
            break;
    }
    move.SetDelay(delayAnimIn).SetUpdate(unscaleTime).OnComplete(done);
    if (RootGraphic) {
        RootGraphic->SetAlpha(0.0f);
        // The fade takes three quarters of the move's time: with animInTime 0.5 it lasts 0.375 s.
        // Only the move carries done, so completion is reported once.
        UITween::Fade(RootGraphic.get(), 1.0f, 0.75f * animInTime)
            .SetDelay(delayAnimIn)
            .SetUpdate(unscaleTime);
    }
}

void UIPanel::AnimOut() {
    if (animOut == ANIM_OUT::NONE) return;
    engine::Transform* root = RootTransform();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    auto done = [this] { OnAnimOutComplete(); };
    if (animOut == ANIM_OUT::FADE_ALPHA) {
        if (RootGraphic) {
            RootGraphic->SetAlpha(1.0f);
            UITween::Fade(RootGraphic.get(), 0.0f, animOutTime).SetUpdate(unscaleTime).OnComplete(done);
        } else {
            // Nothing to fade: the panel still hides when the exit would have ended.
            Tweens::DelayedCall(animOutTime, done, unscaleTime).SetTarget(root);
        }
        return;
    }
    engine::Tween move;
    switch (animOut) {
        case ANIM_OUT::TO_TOP:
            // An exit travels just a quarter of the screen, for example to y = 480 when h is 1920;
            // the fade below finishes before the move does.
            move = Tweens::LocalMoveY(root, 0.25f * h, animOutTime);
            break;
        case ANIM_OUT::TO_BOT:
            move = Tweens::LocalMoveY(root, -0.25f * h, animOutTime);
            break;
        case ANIM_OUT::TO_LEFT:
            move = Tweens::LocalMoveX(root, -0.25f * w, animOutTime);
            break;
        case ANIM_OUT::TO_RIGHT:
            move = Tweens::LocalMoveX(root, 0.25f * w, animOutTime);
            break;
        default:  // TO_SCALE
            root->SetLocalScale(Vector3::one());
            move = Tweens::Scale(root, 0.94f, animOutTime);
            break;
    }
    move.SetUpdate(unscaleTime).OnComplete(done);
    if (RootGraphic) {
        RootGraphic->SetAlpha(1.0f);
        UITween::Fade(RootGraphic.get(), 0.0f, 0.75f * animOutTime).SetUpdate(unscaleTime);
    }
}

void UIPanel::CloseImmediately() {
    // With an exit animation, cancelling the timed calls and hiding wait for OnAnimOutComplete.
    // Without one the same steps run below at once, and animOutCompletedEvent is not raised.
    if (animOut != ANIM_OUT::NONE) {
        AnimOut();
        return;
    }
    CancelAllScheduled();
    CancelInvoke();
    Hide();
}

void UIPanel::Close(bool dismiss) {
    // Comes first so that the panel has stopped listening before its exit plays.
    OnDisappear();
    CloseImmediately();
    GUIManager* gui = GUIManager::Peek();
    if (dismiss && gui) gui->Dismiss(this);
    if (isUseCloseSound) AudioAssistant::Shot(TYPE_SOUND::CLOSE_POPUP);
    if (gui) gui->CheckPopupQueue();
}

void UIPanel::GoBack() {
    if (GUIManager* gui = GUIManager::Peek()) gui->GoBackLastScreen();
}

void UIPanel::Schedule(const std::string& name, float seconds, std::function<void()> fn) {
    // Done before the active check, so on an inactive panel the old call is dropped and no new one
    // starts.
    CancelScheduled(name);
    if (!gameObject()->activeInHierarchy()) return;
    // Copied now, so changing unscaleTime later does not affect a call already waiting.
    const bool unscaled = unscaleTime;
    engine::RoutineHandle h = StartRoutine([seconds, unscaled, fn = std::move(fn)]() -> engine::Routine {
        if (unscaled)
            co_await engine::WaitRealtime(seconds);
        else
            co_await engine::Wait(seconds);
        fn();
    });
    // A panel schedules the same few names again and again: their entries stay.
    auto it = scheduled_.find(name);
    if (it == scheduled_.end())
        scheduled_.emplace(name, h);
    else
        it->second = h;
}

void UIPanel::CancelScheduled(std::string_view name) {
    auto it = scheduled_.find(name);
    if (it == scheduled_.end()) return;
    // Empties the stored handle before the routine is stopped; the entry stays in the map with
    // nothing pending.
    StopRoutine(std::exchange(it->second, {}));
}

void UIPanel::CancelAllScheduled() {
    for (auto& [name, h] : scheduled_) StopRoutine(std::exchange(h, {}));
}

bool UIPanel::IsScheduled(std::string_view name) const {
    auto it = scheduled_.find(name);
    // An entry alone proves nothing, since finished and cancelled calls leave theirs behind.
    return it != scheduled_.end() && IsRoutineRunning(it->second);
}
