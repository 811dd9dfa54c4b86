#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/render/SkeletonData.h"
#include "game/config/ItemConfig.h"
#include "game/data/RewardList.h"
#include "game/ui/UIPanel.h"

namespace engine {
class SkeletonGraphic;
}
namespace engine::ui {
class Button;
}

// A box opening: the box's animation for 2.5 s (or until tapped), then the
// full-screen reward popup with what the box held (decided when it was used).
class PopupOpenBoxEffect : public UIPanel {
  public:
    static constexpr float kShowSeconds = 2.5f;

    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::SkeletonGraphic> view;
    engine::SkeletonDataPtr heroBox, itemBox;
    RewardList myRewards;

    static PopupOpenBoxEffect* Show(const ItemConfig& cfg, const RewardList& rewards);
    // The stand-in assets: the hero box with its five skins and element clips, the item box.
    static engine::SkeletonDataPtr MakeHeroBox();
    static engine::SkeletonDataPtr MakeItemBox();

    UI_PANEL GetID() const override { return UI_PANEL::PopupOpenBoxEffect; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const ItemConfig& cfg, const RewardList& rewards);
    using UIPanel::Close;
    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
