/*
 * Builds the top of the main screen, with the player's level panel and the stage texts, and
 * refreshes them from the profile. Build creates the views and stores their refs; the update
 * methods then read the current campaign data and write to those refs. UpdatePlayerInfo does more
 * than draw: it also reacts to a new level and saves that the reward hint was shown.
 * UpdateCampaignInfo only sets texts, and the last two methods pass calls on to the StageInfo view
 * made in Build.
 */
#include "game/features/MainStageHeader.h"

#include <optional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/GameString.h"
#include "game/config/LevelUpRewardConfig.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"
#include "game/features/MainScreenStyle.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/RewardItem.h"
#include "game/features/StageInfo.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UIProgressBar.h"

namespace {

using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;

}  // namespace

void MainStageHeader::Build(engine::ui::Builder& b) {
    // A tap on the player's level opens the profile.
    b.Button("PlayerInfo")
        .Size(520, 170)
        .Anchor(Align::TopLeft)
        .Pos(24, -16)
        .Color(S::kPanelColour)
        .OnClick([] { Shortcut::GoTo(ShortcutType::PlayerProfile); })
        .Children([&] {
            b.Text("Level", &LevelLb)
                .Size(180, 60)
                .Anchor(Align::TopLeft)
                .Pos(20, -14)
                .FontSize(44)
                .Bold()
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
            b.Node("LevelBar").Size(300, 22).Anchor(Align::TopLeft).Pos(200, -34).Children([&] {
                engine::ui::Image *bg = nullptr, *fg = nullptr;
                b.Image("BG", &bg).Stretch().Color(0x05080FFF).RaycastTarget(false);
                b.Image("FG", &fg).Stretch().Color(0x4CC26AFF).Fill(0.0f).RaycastTarget(false);
                // Inside Children, parent() is the LevelBar node, so the progress bar component
                // lands on the node that holds both images.
                LevelProgressBar = b.parent().AddComponent<UIProgressBar>();
                LevelProgressBar->BG = bg;
                LevelProgressBar->FG = fg;
            });
            // Starts inactive; UpdatePlayerInfo turns it on when there is a reward to hint at.
            engine::ui::RectTransform* grp = nullptr;
            b.Node("LevelReward", &grp)
                .Size(480, 84)
                .Anchor(Align::TopLeft)
                .Pos(20, -80)
                .Active(false)
                .Children([&] {
                    engine::GameObject* cell = nullptr;
                    b.Instance(RewardItem::kTemplate, &cell).Size(80, 80).Anchor(Align::Left).Pos(0, 0);
                    // cell stays null if the template yields no object, and levelUpReward is then
                    // null too, which UpdatePlayerInfo tests before use.
                    levelUpReward = cell ? cell->GetComponent<RewardItem>() : nullptr;
                    S::Caption(b, "Label", &levelRewardLb, {380, 60}, Align::Left, {96, 0}, 32, Align::Left,
                               S::kYellow);
                });
            levelUpRewardGrp = grp->gameObject();
        });
    b.Node("Campaign").Size(1000, 330).Anchor(Align::Top).Pos(0, -10).Children([&] {
        S::Caption(b, "CurrentStage", &CurrentStageLb, {600, 60}, Align::Top, {0, 0}, 46, Align::Center,
                   0xFFFFFFFF, true);
        S::Caption(b, "Record", &StageRecordLb, {420, 40}, Align::Top, {-110, -62}, 30, Align::Right,
                   S::kCaptionColour);
        S::Caption(b, "Percent", &StagePercentLb, {160, 40}, Align::Top, {190, -62}, 30, Align::Left,
                   S::kYellow);
        // The anchor and offset on the next line apply to the builder's current object, so Make
        // has to leave the builder on the view it created.
        StageInfoController = StageInfo::Make(b, 900.0f);
        b.Anchor(Align::Top).Pos(0, -110);
        engine::ui::RectTransform* boss = nullptr;
        b.Node("BossBar", &boss).Size(700, 30).Anchor(Align::Top).Pos(0, -262).Active(false).Children([&] {
            b.Image("BG").Stretch().Color(0x05080FE0).RaycastTarget(false);
            b.Image("Fill", &barHPBossFill).Stretch(3).Color(0xE0322DFF).Fill(1.0f).RaycastTarget(false);
        });
        barHPBoss = boss->gameObject();
    });
}

// Refreshes level and bar first, then handles a level gain, then decides on the reward hint. The
// early return for the hint must stay below the other two parts, or they would be skipped whenever
// there is no hint to show.
void MainStageHeader::UpdatePlayerInfo() {
    UserProfile* user = UserProfile::Instance();
    if (!user || !user->Campaign || !user->Other) return;
    const CampaignData& campaign = *user->Campaign;
    OtherData& other = *user->Other;
    const int level = campaign.PlayerLevel();
    S::SetText(LevelLb, S::Fill(K::Level, std::to_string(level)));
    // The bar runs in blocks of ten stages, and a multiple of ten closes its block instead of
    // opening the next. Stage 37 gives r = 7 and a bar of 0.6, stage 40 gives 10 and 0.9, and
    // stage 41 starts again at 0.
    int r = campaign.HighestStageAllZone % 10;
    if (r == 0) r = 10;
    if (LevelProgressBar) LevelProgressBar->SetValue(static_cast<float>(r - 1) / 10.0f);

    // Holds the current level, not a number of rewards; 0 means that nothing is left to claim.
    // With an index of 4 at level 6 it is 6, and the reward looked up is the one for level 6.
    const int unclaimed = other.LevelUpRewardIndex < level ? level : 0;
    ConfigManager* cfg = ConfigManager::Instance();
    std::optional<ConfigReward> reward;
    if (unclaimed > 0 && cfg && cfg->LevelUpRewardCfg)
        reward = cfg->LevelUpRewardCfg->GetLevelReward(unclaimed);

    // Runs only when the level exceeds the last one handled. lastPlayerLevel is raised first, so
    // further refreshes at the same level neither log nor queue again.
    if (lastPlayerLevel < level) {
        lastPlayerLevel = level;
        LocalNotification::RefreshBadge(ShortcutType::PlayerProfile);
        if (ProgressionLinks::LogPlayerLevel) ProgressionLinks::LogPlayerLevel(level, other.GetDayIndex());
        // Only a refresh that finds the level at exactly 50, 100 or 150 queues the popup, and only
        // while RatedGame is negative.
        if (other.RatedGame < 0 && (level == 50 || level == 100 || level == 150))
            if (GUIManager* gui = GUIManager::Instance())
                gui->AddPopupQueue(
                    [] { ProgressionLinks::Call(ProgressionLinks::ShowRating, "the rating popup"); });
    }

    // The hint needs an unclaimed level, a configured reward, a finished FirstAutoPlay tutorial
    // and a hint not yet shown. As the flag is set below, the next refresh takes this branch and
    // hides the group again, unless the flag has been reset meanwhile.
    if (unclaimed == 0 || !reward || other.LevelUpRewardHintShowed ||
        !TutorialHelper::IsDone(Tutorial::FirstAutoPlay)) {
        S::SetActive(levelUpRewardGrp, false);
        return;
    }
    S::SetActive(levelUpRewardGrp, true);
    if (levelUpReward) levelUpReward->Init(Reward(*reward));
    S::SetText(levelRewardLb, S::Fill(K::Level, std::to_string(unclaimed)));
    LocalNotification::RefreshBadge(ShortcutType::PlayerProfile);
    // Set before Save so that the saved data includes it.
    other.LevelUpRewardHintShowed = true;
    other.Save(true);
}

// Without a current zone the texts keep their last values.
void MainStageHeader::UpdateCampaignInfo() {
    UserProfile* user = UserProfile::Instance();
    ZoneData* zone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    if (!zone) return;
    const int stage = zone->CurrentStage();
    S::SetText(CurrentStageLb, S::Fill(K::CurrentStage, std::to_string(stage)));
    // On the zone's first stage with nothing passed there is no record to break or to measure against.
    if (stage <= 1 && zone->MaxStage <= 1) {
        S::SetText(StageRecordLb, "");
        S::SetText(StagePercentLb, "");
        return;
    }
    // At stage 30 with a record of 40 the line names the record and the percentage is 75. At stage
    // 40 or beyond it switches to the record-breaking text, and the percentage is 100 or more,
    // since it is not capped.
    S::SetText(StageRecordLb, stage < zone->MaxStage
                                  ? S::Fill(K::HighestStage, std::to_string(zone->MaxStage))
                                  : S::Text(K::BreakingRecord));
    // A record of 0 (a damaged save) reads 0 %, never a division by zero.
    const float percent =
        zone->MaxStage > 0 ? static_cast<float>(stage) / static_cast<float>(zone->MaxStage) * 100.0f : 0.0f;
    S::SetText(StagePercentLb,
               StringExtensions::FillFormat(std::string(GameString::PERCENT_NUMBER),
                                            {Utils::ToFormatString(static_cast<double>(percent))}));
}

// Makes the view visible, hides its info part and initialises it, in that order. Before Build
// there is no view and the call does nothing.
void MainStageHeader::UpdateStageInfo() {
    if (!StageInfoController) return;
    StageInfoController->Show();
    StageInfoController->HideInfo();
    StageInfoController->Init();
}

void MainStageHeader::TimePlayRemain(int time) {
    if (StageInfoController) StageInfoController->UpdateTime(time);
}
