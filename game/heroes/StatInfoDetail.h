#pragma once

#include <array>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/STAT_TYPE.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
}
class UITweener;

// The breakdown of one stat of a hero by source: the total and the level,
// upgrade, upgrade 2, team buff, team tactic, commander and support layers.
class StatInfoDetail : public UIItem {
  public:
    static constexpr int kSources = 7;

    STAT_TYPE Type = STAT_TYPE::NONE;  // the stat shown; NONE while hidden
    engine::Ref<engine::GameObject> root;
    engine::Ref<UITweener> tweener;
    engine::Ref<UILabel> nameLb;
    engine::Ref<UILabel> totalLb;
    std::array<engine::Ref<UILabel>, kSources> sourceLb;

    static StatInfoDetail* Make(engine::ui::Builder& b, const std::string& name);

    // A new stat replays the in animation.
    void Show(STAT_TYPE stat, HERO codeName);
    void Hide();

    // ATK, DEF, HP as whole numbers; the other stats with three decimals.
    static std::string Format(STAT_TYPE stat, double value);
};
