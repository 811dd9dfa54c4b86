#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class HeroItem;
class HireHeroData;
class HireItem;

// The weekly hire board: eight candidates, one of them under negotiation,
// tickets spent for a drawn score until the candidate can be hired, and the
// time left of the week.
class ScreenHire : public UIPanel {
  public:
    static constexpr int kSlots = 8;

    HireHeroData* hireData = nullptr;
    int selected = -1;
    std::vector<KEY_LOCALIZATION> lsLcl = {KEY_LOCALIZATION::Good, KEY_LOCALIZATION::Great,
                                           KEY_LOCALIZATION::Excellent, KEY_LOCALIZATION::Awesome};
    std::vector<engine::Ref<HireItem>> listItem;
    engine::Ref<engine::ui::Button> btnClose, btnNegotiate, btnHire, btnHelp;
    engine::Ref<engine::ui::Text> txtTime, txtProgress, txtScoreAdd;
    engine::Ref<engine::ui::Image> playerAvatar, imgBackdrop, imgFill;
    std::vector<std::string> sprBackdrop;  // by RARITY
    engine::Ref<engine::SkeletonGraphic> heroView;
    engine::Ref<HeroItem> infoHero;
    engine::Ref<engine::GameObject> selectedGroup, txtSelectedHero;

    static ScreenHire* Show();

    UI_PANEL GetID() const override { return UI_PANEL::HireScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void ReloadHireData();
    void LoadUI(bool reloadAnimation);
    void OnClickHeroItem(int slot);
    void LoadInfoSelectedHero(bool reloadAnimation);
    void OnClickNegotiate();
    void OnChangeNegotiate();
    void OnClickHire();
    void OnClickHelp();
    void UpdateTime();

  private:
    void MarkNegotiation();
};
