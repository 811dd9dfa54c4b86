#pragma once

#include <array>

#include "engine/objects/Ref.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
}
class TrainingHeroItemDamage;
class UILabel;

// What the win and the loss of a training duel show alike: the player's
// team's total damage and each hero's share, highest first, and the way to
// the hero-by-hero detail. Closing it sends the training screen back to its
// floor choice. The rewards of a won floor are shown by the screen.
class PopupTrainingResult : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<UILabel> txtTotalDamage;
    engine::Ref<engine::ui::Button> btnViewDetail;
    std::array<engine::Ref<TrainingHeroItemDamage>, 6> listHeroDamage;

    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer = 0.0f) override;
    void OnClickViewDetail();
    using UIPanel::Close;
    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

  protected:
    virtual KEY_LOCALIZATION TitleKey() const = 0;
    virtual std::uint32_t TitleColor() const = 0;
};
