#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Text;
}  // namespace engine::ui

// One level-up factor of the commander's chance popup: its name, multiplier and chance.
class CommanderChanceItem : public UIItem {
  public:
    engine::Ref<engine::ui::Text> visualLb, factorLb, chanceLb;

    static CommanderChanceItem* Make(engine::ui::Builder& b, int index);
    using UIItem::Init;
    void Init(int index);
};
