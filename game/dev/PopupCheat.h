#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

// The developer popup (built only with MS_DEV_PANEL): game speed back to
// normal, clear or spawn novices, hide the interface.
class PopupCheat : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::InputField> inputNovice;
    engine::Ref<engine::ui::Button> btnResetGameSpeed;
    engine::Ref<engine::ui::Button> btnClearNovice;
    engine::Ref<engine::ui::Button> btnSpawnNovice;
    engine::Ref<engine::ui::Button> btnHideGui;

    // Takes every novice unit off the main field (set by the main field; unset: none there).
    static inline std::function<void()> DespawnFieldNovices;

    static PopupCheat* Show();

    void ResetGameSpeed();
    void ClearNovice();
    void SpawnNovice();
    void HideGui();

    UI_PANEL GetID() const override { return UI_PANEL::PopupCheat; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
