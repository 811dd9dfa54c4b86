#pragma once

#include <optional>
#include <string>

#include "engine/objects/Ref.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RARITY.h"
#include "game/data/Hero.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Image;
}  // namespace engine::ui
class HeroConfig;
class StarBar;

// The hero card: portrait, stars, element, rarity frame and colours, name and
// combat point, from an owned hero, a hero row (collection, shops) or bare
// values; a tap opens the hero's detail. Widgets missing from a layout are
// skipped.
class HeroItem : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    engine::Ref<StarBar> starBar;
    engine::Ref<UISprite> icon;
    engine::Ref<UILabel> CBLb;
    engine::Ref<UISprite> elementIcon;
    engine::Ref<UISprite> border;
    engine::Ref<UILabel> heroNameLb;
    engine::Ref<UISprite> rarityIcon;
    engine::Ref<UISprite> rarityBG;
    engine::Ref<UILabel> rarityName;
    engine::Ref<engine::ui::Image> ColorBg;
    engine::Ref<engine::ui::Image> ColorShadow;
    engine::Ref<engine::GameObject> lockObj;
    const HeroConfig* MyCfg = nullptr;

    // A card of width x height under the builder's parent (made current),
    // its button bound to PeekInfo.
    static HeroItem* Make(engine::ui::Builder& b, const std::string& name, float width, float height);

    // An owned hero (or a preview record); a null hero destroys the card.
    virtual void Init(const Hero* hero);
    // A hero row: the owned record when there is one.
    void Init(const HeroConfig& cfg);
    // Bare values (training floors).
    void Init(HERO code, ELEMENT element, RARITY rarity, int star);
    // The owned-hero Init again with the record shown.
    void Refresh();
    // The tap: a hero's detail (a preview for one not owned), a novice's stats.
    void PeekInfo();

    // The record shown: the owned one, looked up afresh, or the preview;
    // null for a card of a row not owned and not yet tapped.
    const Hero* Data() const;
    HERO Code() const { return code_; }

  private:
    HERO code_ = HERO::NONE;
    std::optional<Hero> preview_;  // kept so a second tap opens the same record
};
