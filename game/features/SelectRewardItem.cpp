/*
 * Turns a reward cell into a choice. Init fills the cell and arms its toggle; switching it on
 * passes the cell's ItemIndex and the popup to the ProgressionLinks hook. Without the popup or the
 * hook, a pick just logs a warning.
 */
#include "game/features/SelectRewardItem.h"

#include "engine/platform/Log.h"
#include "engine/ui/Toggle.h"
#include "game/features/ProgressionLinks.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIPanel.h"

void SelectRewardItem::BindGlobalSync() {
    RewardItem::BindGlobalSync();
    if (GUIManager* gui = Gui()) popup = gui->GetPanel(UI_PANEL::PopupSelectReward);
}

void SelectRewardItem::Init(const Reward& reward) {
    RewardItem::Init(reward);
    if (rewardName) rewardName->SetText(Localization::Get(reward.CodeName()));
    if (Toggle) {
        // Init may run again on the same cell, so old listeners go first; otherwise one tap would
        // pick several times.
        Toggle->onValueChanged.RemoveAllListeners();
        Toggle->SetIsOnWithoutNotify(false);
        // The cast selects the bool overload, since the base class's InteractAction is visible
        // here too.
        Toggle->onValueChanged.AddListener(
            this, static_cast<void (SelectRewardItem::*)(bool)>(&SelectRewardItem::InteractAction));
    }
}

void SelectRewardItem::InteractAction(bool isOn) {
    if (!isOn) return;
    if (!popup) {
        engine::LogWarning("SelectRewardItem: no choose-one popup to pick in");
        return;
    }
    if (ProgressionLinks::SelectReward)
        ProgressionLinks::SelectReward(*popup, ItemIndex);
    else
        engine::LogWarning("SelectRewardItem: the choose-one popup cannot pick yet");
}
