#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Text;
}
class RewardList;
class UIListReward;

// A band of a ranking's reward table: its share text and its rewards.
class RankingRewardItem : public UIItem {
  public:
    static constexpr const char* kTemplate = "Features.RankingRewardItem";

    engine::Ref<engine::ui::Text> txt;
    engine::Ref<UIListReward> scroll;

    static void RegisterTemplate();

    using UIItem::Init;
    void Init(const std::string& text, const RewardList& reward);
};
