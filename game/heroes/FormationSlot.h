#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
}
class FormationGroup;
class HeroItem;

// One numbered slot of the formation row: a hero's card, an open empty slot
// or a slot locked until a player level.
class FormationSlot : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    int Slot = 1;        // 1-based
    engine::Ref<HeroItem> MyHero;
    engine::Ref<engine::GameObject> ItemBase, lockObj;
    engine::Ref<FormationGroup> group;
    HERO Data = HERO::NONE;

    static FormationSlot* Make(engine::ui::Builder& b, const std::string& name, int slot, float width,
                               float height);

    void Init(HERO hero);
    void InitNull();
    void LockNotify();
    void SelectHero();
    void PeekHeroInfo();
    // The player level that opens this slot.
    int UnlockLevel() const;
};
