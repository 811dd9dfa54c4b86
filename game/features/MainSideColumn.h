#pragma once

#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "engine/ui/Builder.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

// The main screen's right column: the return button with its cooldown and
// reward share, and the side buttons (newbie event, local invite, social
// login, battery saver).
class MainSideColumn {
  public:
    // The return button's cooldown after the last return.
    static constexpr int kReturnCooldownMinutes = 20;

    engine::TimeSpan tp;

    // Return.
    engine::Ref<engine::ui::CanvasGroup> returnButton;
    engine::Ref<engine::ui::Text> txtReturnTime, txtReturnPercent;
    // Side buttons and the column that holds them.
    engine::Ref<engine::GameObject> btnLocalInvite, btnNewbieEvent, btnFacebook;
    engine::Ref<engine::GameObject> SideColumn;

    void Build(engine::ui::Builder& b);

    // The side buttons for the player's state: the newbie event for its weeks
    // after registration, social login while no account is linked.
    void UpdateSideButtons();
    void UpdateTimeReturn();
    void UpdateReturnReward();
    void ShowBatteryMode();
};
