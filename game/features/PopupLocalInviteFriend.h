#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class LocalInviteItem;
class UILabel;
class UIProgressBar;

// The invite event of the first days: a share through the system's share
// sheet at most every two hours, tiers of rewards by shares made, and the
// time the event has left.
class PopupLocalInviteFriend : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Button> CloseBG;
    std::vector<engine::Ref<LocalInviteItem>> listItem;
    engine::Ref<UIProgressBar> progressBar;
    engine::Ref<engine::ui::Button> btnInvite;
    engine::Ref<engine::GameObject> waitObj;
    engine::Ref<UILabel> waitTimeLb;
    engine::Ref<UILabel> eventRemainLb;

    static PopupLocalInviteFriend* Show();
    // The bar's fill for the last tier reached (a: its index, 0 for none) of `tiers`.
    static float Progress(int reached, int tiers, bool anyReached);

    UI_PANEL GetID() const override { return UI_PANEL::PopupLocalInviteFriend; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void Init();
    // The event's time left, and the share button or the wait (every second).
    void InitTime();
    // The share button: the share sheet, then SetInvited.
    void Invite();
    // A share counted (checked again: the wait or the last tier stop it).
    void SetInvited();

    void RegisterEvent() override;
    void UnregisterEvent() override;
};
