#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
}
class HeroConfig;
class StarBar;

// One star's team buff in the team-buff popup.
class TeamBuffItem : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    engine::Ref<StarBar> starBar;
    engine::Ref<engine::GameObject> highlight;

    static TeamBuffItem* Make(engine::ui::Builder& b, const std::string& name, float width);
    // "+<value>%" at star, highlighted on the hero's own star.
    void Init(const HeroConfig& cfg, int star, bool current);
};
