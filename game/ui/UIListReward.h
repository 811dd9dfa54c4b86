#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/core/SyncBehaviour.h"

class RewardList;
class UILabel;
class UIScrollview;

// A caption over a list of reward rows.
class UIListReward : public SyncBehaviour {
  public:
    engine::Ref<UIScrollview> ScrollView;
    engine::Ref<UILabel> contentLb;

    // Row i shows reward i; with skipEmpty rewards of quantity 0 or less get no row.
    void Init(const RewardList& rewards, const std::string& caption, bool skipEmpty);
};
