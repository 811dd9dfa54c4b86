#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class PopupLoading;

// The first screen of a run: "Loading" until the backend client allows the
// start (OnActiveTapToStart), then "Tap to start"; a tap hands over to the
// login once, waiting up to 4 s for the player model while the backend is
// connected (offline at once).
class ScreenSplash : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> BGInteract;
    engine::Ref<engine::ui::Text> txtTabToStart;
    bool clicked = false;
    engine::RoutineHandle corotine;
    engine::Ref<PopupLoading> popupLoading;

    // The login the tap hands over to (GameManager::Login), set by the game
    // manager when it starts; the splash screen sits below it.
    static inline std::function<void()> LoginHandler;

    static ScreenSplash* Show();

    UI_PANEL GetID() const override { return UI_PANEL::SplashScreen; }
    void Build(engine::ui::Builder& b) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // Switches the tap on (TapToStart) or off (Loading).
    void OnActive(bool active);
    // The tap handler.
    void Login();
    // The tap accepts taps now.
    bool TapEnabled() const;

  protected:
    void OnEnable() override;

  private:
    void CheckLogin();
    void OnLogin();
};
