#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/TeamTactic.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class RectTransform;
}  // namespace engine::ui

// One team tactic of the list: the element requirements as small icons with
// their amounts, the tactic's icon and bonus text, and the current marker.
class TeamTacticItem : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    engine::Ref<engine::ui::RectTransform> miniIconList;
    std::vector<engine::Ref<UIItem>> miniIcons;
    engine::Ref<engine::GameObject> highlight;
    std::optional<TeamTactic> MyCfg;

    static TeamTacticItem* Make(engine::ui::Builder& b, const std::string& name, float width, float height);
    void Init(const TeamTactic* tactic, bool isCurrent);
};
