#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"
#include "game/config/enums/ZONE.h"
#include "game/data/Reward.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

// The list of a locked zone's unlock rewards over the zone choice, placed
// under that zone's button. Its first three children are decoration; the
// reward rows follow from child 3, made from the row template as needed.
class PopupRewardSelectMap : public engine::Behaviour {
  public:
    static constexpr int kFirstRow = 3;

    engine::Ref<engine::ui::RectTransform> rectTrans;
    std::string rowTemplate;  // a reward cell

    static PopupRewardSelectMap* Build(engine::ui::Builder& b);
    // Shows the rewards of the zone `pos` (a ZONE code), hiding rows beyond them.
    void Init(const std::vector<Reward>& lsReward, int pos);
    // Where the list stands for a zone.
    static engine::Vector2 PositionFor(ZONE zone);
};
