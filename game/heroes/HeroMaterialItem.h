#pragma once

#include <optional>
#include <string>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/data/Hero.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Image;
class Toggle;
}  // namespace engine::ui
class HeroConfig;
class HeroDetailTab;
class HeroFilterBar;
class ScreenHeroDetail;
class StarBar;

// The copy card: the copies of one hero held at one star, with markers for
// a possible evolve, an unclaimed evolve reward, a dismissable copy and the
// campaign formation. Its mode comes from the layout: star picking for a
// level-up tab (tab), detail browsing (ShowInfo, with or without FilterBar)
// or dismissal (Dismiss, counting on DismissData, never on the saved hero).
class HeroMaterialItem : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    engine::Ref<engine::ui::Image> bg;
    engine::Ref<engine::ui::Image> rarityColor;
    engine::Ref<StarBar> starBar;
    engine::Ref<engine::GameObject> iconEvolve;
    engine::Ref<engine::GameObject> iconReward;
    engine::Ref<engine::GameObject> iconDismiss;
    engine::Ref<engine::ui::Toggle> selecting;
    engine::Ref<engine::GameObject> inBattle;
    engine::Ref<HeroDetailTab> tab;
    bool ShowInfo = false;
    bool Dismiss = false;
    const HeroConfig* MyCfg = nullptr;
    bool Revealed = false;
    int Star = 4;
    engine::Ref<HeroFilterBar> FilterBar;
    std::optional<Hero> DismissData;  // the dismiss screen's working copy

    // A card of size x size under the builder's parent (made current).
    static HeroMaterialItem* Make(engine::ui::Builder& b, const std::string& name, float size);

    // hero null: the card is emptied. revealed: the hero's copy list reaches star.
    void Init(const Hero* hero, int star, bool revealed, bool select, bool showInBattle);
    void Select();
    void SelectForDismiss();
    void DismissAdd(HERO hero, int star);
    void DismissRemove(HERO hero, int star);
    void RefreshCount();

    // The record shown: owned (looked up afresh) or the preview copy.
    const Hero* Data() const;

    // The markers' rules, shared with the screens.
    static bool ShowsEvolve(const Hero& hero, int star);
    static bool ShowsReward(const Hero& hero, int star);
    static bool ShowsDismiss(const Hero& hero, int star);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    HERO code_ = HERO::NONE;
    std::optional<Hero> preview_;
};
