#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/STAT_TYPE.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Toggle;
}  // namespace engine::ui
class StatInfoDetail;

// One stat row of the detail screen's stat layer; selecting it shows its
// breakdown in the shared detail.
class StatInfoTab : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    STAT_TYPE Stat = STAT_TYPE::ATK;
    HERO HeroCodeName = HERO::NONE;
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<UILabel> nameLb;
    engine::Ref<UILabel> valueLb;
    engine::Color enableColor = engine::Color::FromRGBA(0xFFD966FF);
    engine::Color disableColor = engine::Color::FromRGBA(0xC8D2E6FF);
    engine::Ref<StatInfoDetail> detailTab;

    static StatInfoTab* Make(engine::ui::Builder& b, STAT_TYPE stat, StatInfoDetail* detail, float width);

    void Init(HERO codeName);
    void Select();
    void UpdateColor(bool on);
};
