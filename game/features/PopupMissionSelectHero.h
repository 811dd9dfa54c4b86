#pragma once

#include <optional>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/data/Hero.h"
#include "game/data/MissionActive.h"
#include "game/features/InfoHeroMission.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui
class HeroMissionItem;

// A mission's requirements and its hero slots: for an idle mission the
// auto-select fills the slots with free heroes and the confirm starts it;
// for a running or finished one it shows the heroes sent.
class PopupMissionSelectHero : public UIPanel {
  public:
    static constexpr int kSlots = 4;

    engine::Ref<engine::ui::Button> btnClose, btnClose2, btnAutoSelect, btnConfirm;
    std::vector<engine::Ref<HeroMissionItem>> listHero;
    engine::Ref<engine::ui::Image> imgRarity, imgStar, sprElement;
    engine::Ref<engine::ui::Text> txtTitle, txtStar;
    engine::Ref<engine::ui::CanvasGroup> alphaRarity, alphaStar, alphaElement;

    MissionActive data;
    int index = -1;
    std::vector<InfoHeroMission> listInfoHero;  // the free heroes, by hero code
    std::vector<Hero> listHeroSelected;
    bool isPassAllRequire = false;

    // The board passes its heroes when sending, none when viewing.
    static PopupMissionSelectHero* Show(const MissionActive& data, int index,
                                        const std::optional<std::vector<InfoHeroMission>>& listHeroData);

    UI_PANEL GetID() const override { return UI_PANEL::PopupMissionSelectHero; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const MissionActive& mission, int position,
                  const std::optional<std::vector<InfoHeroMission>>& listHeroData);
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void LoadUI();
    void LoadActiveRequire(bool rarity, bool star, bool element);
    void LoadHeroSelected();
    void OnClickAutoSelect();
    void OnClickConfirm();
};
