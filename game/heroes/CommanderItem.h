#pragma once

#include "engine/objects/Ref.h"
#include "game/config/enums/COMMANDER.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui
class Commander;
class ScreenCommander;

// One owned commander in the commander screen's list; switching it on
// picks it for the change.
class CommanderItem : public UIItem {
  public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Text> nameLb;
    COMMANDER data = COMMANDER::NONE;
    engine::Ref<ScreenCommander> screen;

    static CommanderItem* Make(engine::ui::Builder& b, int index);

    using UIItem::Init;
    void Init(const Commander& record, ScreenCommander& owner);
    void Select(bool on);
};
