#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Toggle;
}  // namespace engine::ui
class Hero;
class HeroItem;
class PopupChannelSelect;

// A candidate supporter in the channel picker: the hero card under a pick toggle.
class ChannelHeroSelectItem : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    engine::Ref<HeroItem> card;
    engine::Ref<PopupChannelSelect> popup;
    engine::Ref<engine::ui::Toggle> toggle;
    HERO Data = HERO::NONE;

    static ChannelHeroSelectItem* Make(engine::ui::Builder& b, const std::string& name, float width,
                                       float height);

    void Init(const Hero* hero);
    void Select(bool on);
};
