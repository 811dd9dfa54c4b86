/*
 * Lists level rewards in a recycling list and scrolls to the next one to claim. Build only tells
 * the list how to make and fill a row; the content comes from Reload, which fetches the config,
 * sets the row count, refreshes and then jumps. The fill callback reads the claimed index each
 * time it runs, so a refresh picks up a changed profile.
 */
#include "game/features/PopupLevelReward.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelUpRewardConfig.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/features/LevelRewardCellView.h"
#include "game/features/SocialLayout.h"
#include "game/ui/GUIManager.h"

namespace {

// The fallback 0 highlights no row, because the first row, level 4, needs 3.
int ClaimedIndex() {
    const UserProfile* user = UserProfile::Peek();
    return user && user->Other ? user->Other->LevelUpRewardIndex : 0;
}

}  // namespace

PopupLevelReward* PopupLevelReward::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupLevelReward>(UI_PANEL::PopupLevelReward) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupLevelReward::Build(engine::ui::Builder& b) {
    SocialLayout::Frame(b, *this, 1000, 860, KEY_LOCALIZATION::LevelRewardTitle, &CloseButton, &BGClose, [&] {
        b.List("Levels", kRowHeight, &LevelRewardListContainer)
            .Size(920, 700)
            .Pos(0, -40)
            .Rows([](engine::ui::Builder& row) { LevelRewardCellView::BuildRow(row); },
                  [this](int i, engine::GameObject& row) {
                      auto* cell = row.GetComponent<LevelRewardCellView>();
                      // Row 0 is level 4. With a claimed index of 6, row 3 is level 7 and is
                      // highlighted, as 6 == 7 - 1.
                      const int level = i + kFirstLevel;
                      const auto reward = rewardConfig ? rewardConfig->GetLevelReward(level) : std::nullopt;
                      if (cell && reward)
                          cell->SetData(level, reward->CodeName, reward->Quantity,
                                        ClaimedIndex() == level - 1);
                  });
    });
}

int PopupLevelReward::Rows() const {
    // A MaxLevel of 30 gives 27 rows, levels 4 to 30. A table ending below level 4 gives 0 instead
    // of a negative count.
    return rewardConfig ? std::max(0, rewardConfig->MaxLevel - (kFirstLevel - 1)) : 0;
}

void PopupLevelReward::Reload() {
    const ConfigManager* cfg = ConfigManager::Peek();
    rewardConfig = cfg ? cfg->LevelUpRewardCfg.get() : nullptr;
    if (!LevelRewardListContainer) return;
    LevelRewardListContainer->SetItemCount(Rows());
    LevelRewardListContainer->Refresh();
    // Lands one row above the highlighted one: a claimed index of 6 jumps to row 2, level 6, with
    // level 7 right below. Small indexes stay at row 0.
    LevelRewardListContainer->JumpTo(std::max(0, ClaimedIndex() - kFirstLevel));
}

void PopupLevelReward::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    // Makes the check above turn away a second call while the popup is open.
    isInited = true;
    Reload();
}

void PopupLevelReward::RegisterEvent() {
    for (engine::ui::Button* close : {CloseButton.get(), BGClose.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupLevelReward::UnregisterEvent() {
    for (engine::ui::Button* close : {CloseButton.get(), BGClose.get()})
        if (close) close->onClick.RemoveAllListeners();
}
