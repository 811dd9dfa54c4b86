#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/config/enums/UI_PANEL.h"
#include "game/core/SyncBehaviour.h"
#include "game/ui/ANIM_IN.h"
#include "game/ui/ANIM_OUT.h"
#include "game/ui/TYPE_SOUND.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Builder;
class Canvas;
class CanvasGroup;
}  // namespace engine::ui

// The base of every screen, popup, bar and the tutorial popup: entrance and
// exit animations, open and close sounds, listeners held only while open,
// and the close flow that hands the panel back to GUIManager.
//
// A panel is a class with a layout (Build) and a static Show:
//
//   class PopupWarning : public UIPanel {
//     public:
//       static PopupWarning* Show(const std::string& message, float duration);
//       UI_PANEL GetID() const override { return UI_PANEL::PopupWarning; }
//       void Build(engine::ui::Builder& b) override;
//   };
//   PopupWarning* PopupWarning::Show(const std::string& message, float duration) {
//       auto* p = GUIManager::Instance()->NewPanel<PopupWarning>(UI_PANEL::PopupWarning);
//       if (p) { p->OnAppear(duration); p->MessageText->SetText(message); }
//       return p;
//   }
//
// Panels that override Close() add `using UIPanel::Close;` to keep Close(bool);
// panels that override Awake call UIPanel::Awake first.
class UIPanel : public SyncBehaviour {
  public:
    // Settings (the template's).
    bool unscaleTime = false;  // tweens and timed calls run on unscaled time
    ANIM_IN animIn = ANIM_IN::NONE;
    float animInTime = 0.5f;
    float delayAnimIn = 0.0f;
    engine::ui::UIEvent<> animInCompletedEvent;
    ANIM_OUT animOut = ANIM_OUT::NONE;
    float animOutTime = 0.5f;
    engine::ui::UIEvent<> animOutCompletedEvent;
    // The canvas whose transform the animations move (the panel's own when unset).
    engine::Ref<engine::ui::Canvas> Root;
    // Optional; faded by the animations when present.
    engine::Ref<engine::ui::CanvasGroup> RootGraphic;
    bool isUseCloseSound = true;
    TYPE_SOUND typeOpenSound = TYPE_SOUND::OPEN_POPUP;
    // Set by the notification bars while a message sequence runs.
    bool isInited = false;

    virtual UI_PANEL GetID() const { return UI_PANEL::NONE; }
    // Resets the look, plays the entrance, schedules a close after
    // dismissTimer (> 0), registers the listeners and plays the open sound.
    virtual void OnAppear(float dismissTimer = 0.0f);
    // Raises animInCompletedEvent.
    virtual void OnAnimInComplete();
    // Removes the listeners and clears isInited.
    virtual void OnDisappear();
    // Closes with the dismiss step (buttons, back key, scheduled closes).
    virtual void Close();
    // Replaces a pending scheduled close with one after timer seconds.
    virtual void ScheduleClose(float timer);
    // Raises animOutCompletedEvent, cancels the timed calls, then Hide.
    virtual void OnAnimOutComplete();
    // Deactivates the panel's object.
    virtual void Hide();
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}

    void AnimIn();
    void AnimOut();
    // The exit animation, or hiding at once when there is none.
    void CloseImmediately();
    // OnDisappear, CloseImmediately, GUIManager::Dismiss (with dismiss), the
    // close sound, then GUIManager::CheckPopupQueue.
    void Close(bool dismiss);
    // Back to the screen below (GUIManager::GoBackLastScreen).
    void GoBack();

    // The layout: builds the panel's widgets under its root and binds its
    // fields. Runs once, when the panel's template builds the panel.
    virtual void Build(engine::ui::Builder& b);

    // Timed calls on the panel's time (unscaled with unscaleTime); a call
    // of the same name replaces the pending one. They stop when the panel
    // hides.
    void Schedule(const std::string& name, float seconds, std::function<void()> fn);
    void CancelScheduled(std::string_view name);
    void CancelAllScheduled();
    bool IsScheduled(std::string_view name) const;

    // The transform the animations move.
    engine::Transform* RootTransform() const;
    // Between OnAppear and OnDisappear: the panel holds its listeners.
    bool IsOpen() const { return open_; }
    // Drops the listeners of an open panel and clears isInited, without the
    // rest of OnDisappear (GUIManager::ClearGUI takes panels down this way).
    void ReleaseListeners();

  protected:
    UIPanel() = default;
    void Awake() override;

  private:
    void KillTweens();

    std::map<std::string, engine::RoutineHandle, std::less<>> scheduled_;
    engine::Vector3 restPosition_;
    bool restKnown_ = false;
    bool open_ = false;
};
