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
class HeroItem;

// One channel slot of a hero's level-up row: locked (with the star that
// opens it), open and empty, or open with its supporter's card; a tap
// opens the slot popup or names the star that opens it.
class ChannelHeroItem : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    engine::Ref<HeroItem> hero;
    engine::Ref<UILabel> channelLevel;
    engine::Ref<engine::GameObject> lockObj, emptyObj, levelGroup;
    HERO Data = HERO::NONE;  // the target
    int Index = 0;
    bool IsUnlocked = false;
    int UnlockRequire = 7;

    static ChannelHeroItem* Make(engine::ui::Builder& b, const std::string& name, float size);

    void Init(HERO target, int index);
    void GoToChannel();
};
