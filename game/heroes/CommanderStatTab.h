#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/STAT_TYPE.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Image;
class Text;
}  // namespace engine::ui
class Commander;
class CommanderSystem;

// One stat of the commander screen: the commander's bonus at its level and,
// in the extra view, the share of the extra stat the spread gives it.
class CommanderStatTab : public UIItem {
  public:
    STAT_TYPE type = STAT_TYPE::ATK;
    const Commander* data = nullptr;
    const CommanderSystem* commanderCfg = nullptr;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> nameLb, currentStatLb, bonusStatLb;
    std::vector<engine::Ref<engine::GameObject>> listToggle;  // shown only in the extra view
    engine::Ref<engine::ui::Image> statUpFx;
    float oldStat = -1.0f;
    float fxLeft = 0.0f;  // seconds the stat-up flash still shows

    static CommanderStatTab* Make(engine::ui::Builder& b, int index);

    using UIItem::Init;
    void Init(STAT_TYPE statType, bool reveal);

  protected:
    void Update() override;
};
