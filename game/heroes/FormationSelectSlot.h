#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Toggle;
}  // namespace engine::ui
class FormationGroup;
class Hero;
class HeroItem;

// A hero of the formation editor's selection list: its card and whether it
// stands in the formation; a tap adds or removes it.
class FormationSelectSlot : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    engine::Ref<HeroItem> MyHero;
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<FormationGroup> Group;
    HERO Data = HERO::NONE;

    static FormationSelectSlot* Make(engine::ui::Builder& b, const std::string& name, float width,
                                     float height);

    void Init(const Hero* hero);
    void SelectHero();
};
