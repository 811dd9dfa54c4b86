#pragma once

#include <cstdint>
#include <functional>

#include "engine/objects/Ref.h"
#include "game/config/enums/RESOURCE.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
class ShowTooltipItem;
class UIItem;

// A currency bar: the player's balance of one resource, counting up from
// the amount it showed last. It updates when enabled, on every
// OnUpdateResource while enabled and on the global refresh.
class UIResourceBar : public SyncBehaviour {
  public:
    bool Animated = true;
    engine::Ref<UIItem> DisplayItem;
    engine::Ref<engine::ui::Text> DiffAmountLb;
    RESOURCE ResourceType = RESOURCE::NONE;
    engine::Ref<ShowTooltipItem> TooltipItem;
    engine::Ref<engine::ui::CanvasGroup> canvas;
    std::int64_t quantity = 0;  // the amount last shown

    // Overrides where the balance comes from (tests); unset: the player's
    // balance (UserProfile::GetResouces), 0 without a profile.
    static std::function<std::int64_t(RESOURCE)> GetBalance;

    void UpdateResource();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnGlobalSync() override { UpdateResource(); }
};
