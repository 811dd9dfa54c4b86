/*
 * Opens the reward popup in its full-screen size; filling, closing and tutorial handling come from
 * PopupShowReward through Open and BuildLayout.
 */
#include "game/features/PopupShowRewardFull.h"

#include "game/data/RewardList.h"
#include "game/ui/GUIManager.h"

namespace {
PopupShowRewardFull* Panel() {
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->NewPanel<PopupShowRewardFull>(UI_PANEL::PopupShowRewardFull) : nullptr;
}
}  // namespace

PopupShowReward* PopupShowRewardFull::Show(const RewardList& rewards, const std::string& content,
                                           float duration) {
    return Open(Panel(), rewards, content, duration);
}

PopupShowReward* PopupShowRewardFull::Show(const Reward& reward, const std::string& content, float duration) {
    RewardList rewards;
    rewards.Add(reward);
    return Open(Panel(), rewards, content, duration);
}

void PopupShowRewardFull::Build(engine::ui::Builder& b) {
    // Eight cells of 180 and seven gaps of 24 take 1608, which fits the 1760 box.
    BuildLayout(b, 1760, 960, 180, 8);
}
