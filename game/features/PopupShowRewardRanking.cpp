/*
 * Presents a ranking result: the stage, two percentages and a row of rewards. Show creates the
 * panel and hands all values to OnAppear, which closes it again if no reward has a positive
 * quantity. Otherwise it fills the row and the texts, and the panel stays until the close button
 * is pressed or its 5 seconds are over. Nothing is granted here.
 */
#include "game/features/PopupShowRewardRanking.h"

#include <fmt/format.h>

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/StringExtensions.h"
#include "game/data/RewardList.h"
#include "game/features/SocialLayout.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/UIListReward.h"

PopupShowRewardRanking* PopupShowRewardRanking::Show(const RewardList& rewards, int stage, float percent,
                                                     float percentTaken) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupShowRewardRanking>(UI_PANEL::PopupShowRewardRanking) : nullptr;
    if (popup) popup->OnAppear(rewards, stage, percent, percentTaken);
    return popup;
}

void PopupShowRewardRanking::Build(engine::ui::Builder& b) {
    // A local reference is enough, because the backdrop is needed just once, after the frame is
    // built.
    engine::Ref<engine::ui::Button> backdrop;
    SocialLayout::Frame(b, *this, 1000, 700, KEY_LOCALIZATION::RankingResultTitle, &btnClose, &backdrop, [&] {
        SocialLayout::Label(b, "Stage", &txtStage, 800, 60, 0, 200, 36);
        SocialLayout::Label(b, "Percent", &txtPercent, 800, 60, 0, 130, 36);
        SocialLayout::Label(b, "OverPercent", &txtOverPercent, 800, 60, 0, 60, 30);
        ListItem = SocialLayout::RewardRow(b, "Rewards", 800, 180, 0, -130, 160);
    });
    // With the backdrop inactive, a stray tap beside the box does not dismiss the result.
    if (backdrop) backdrop->SetInteractable(false);
}

void PopupShowRewardRanking::OnAppear(const RewardList& rewards, int stage, float percent,
                                      float percentTaken) {
    bool any = false;
    // Entries with quantity 0 do not count, so a list holding nothing else is treated like an
    // empty one.
    for (const Reward& r : rewards.AllRewards()) any = any || r.Quantity > 0;
    UIPanel::OnAppear(5.0f);
    if (!any) {
        Close();  // nothing to show; the next queued result may open
        return;
    }
    if (ListItem) ListItem->Init(rewards, "", true);
    if (txtStage)
        txtStage->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::Stage),
                                                       {std::to_string(stage)}));
    // The value is printed as given, already in percent: 12.5 shows as 12.5%, while a fraction of
    // 0.125 would show as 0.125%.
    if (txtPercent) txtPercent->SetText(fmt::format("{}%", percent));
    if (txtOverPercent)
        txtOverPercent->SetText(StringExtensions::FillFormat(
            Localization::Get(KEY_LOCALIZATION::OvertakenPercent), {fmt::format("{}", percentTaken)}));
}

void PopupShowRewardRanking::RegisterEvent() {
    if (btnClose) btnClose->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupShowRewardRanking::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
}
