/*
 * Settles the time the player was away and shows what it brought. The payout happens while the
 * popup opens: OnAppear calls OfflineReward, which passes BuffManager's rates to
 * ClaimActions::OfflinePayout and copies the result into fields, and Display draws those fields.
 * The claim and close buttons therefore only dismiss the window. The figures are reset at each
 * settlement, so a refused one shows zeros rather than older gains.
 */
#include "game/modes/production/PopupOfflineReward.h"

#include <fmt/format.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/GetPositionPlayer.h"
#include "game/config/ConfigManager.h"
#include "game/config/SubsystemConfig.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/Utils.h"
#include "game/data/CampaignData.h"
#include "game/data/FormationData.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"
#include "game/features/ItemReward.h"
#include "game/features/MainScreenStyle.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/production/BuffManager.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILocalize.h"

namespace {
using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;
}  // namespace

// A successful call also pays the reward, through OnAppear. Without a GUIManager or a panel it
// returns null before anything is settled.
PopupOfflineReward* PopupOfflineReward::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupOfflineReward>(UI_PANEL::PopupOfflineReward) : nullptr;
    if (popup) popup->OnAppear(0);
    return popup;
}

// Hours are not wrapped into days: 3725 seconds gives 01:02:05 and 360000 gives 100:00:00.
// Negative input shows as 00:00:00.
std::string PopupOfflineReward::FormatAway(int seconds) {
    if (seconds < 0) seconds = 0;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void PopupOfflineReward::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.25f;
    b.Button("Background", &btnClose2).Stretch().Color(0x000000B4);
    b.Image("Box").Size(1200, 820).Color(0x1B2438F5).Children([&] {
        b.Text("Title")
            .Size(900, 90)
            .Pos(0, 350)
            .FontSize(60)
            .Bold()
            .Align(Align::Center)
            .TextColor(S::kYellow)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(K::OfflineRewardTitle); });
        b.Button("Close", &btnClose).Size(90, 90).Pos(545, 355).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        b.Node("Commander", nullptr).Size(220, 320).Pos(-460, 60).Bind(&commander).Children([&] {
            b.Image("Figure").Stretch().Sprite("Commander").RaycastTarget(false);
        });
        S::Caption(b, "Time", &txtTime, {600, 80}, Align::Center, {60, 260}, 56, Align::Center, 0xFFFFFFFF,
                   true);
        S::Caption(b, "ClearSpeed", &txtClearSpeed, {260, 60}, Align::Center, {-100, 180}, 40, Align::Center,
                   S::kCaptionColour);
        S::Caption(b, "RewardSpeed", &txtRewardSpeed, {260, 60}, Align::Center, {220, 180}, 40, Align::Center,
                   S::kCaptionColour);
        S::Caption(b, "Stage1", &txtStage1, {300, 70}, Align::Center, {-100, 100}, 44, Align::Center,
                   0xFFFFFFFF, true);
        engine::ui::Text* arrow = nullptr;
        S::Caption(b, "Arrow", &arrow, {80, 70}, Align::Center, {60, 100}, 44, Align::Center, S::kYellow);
        if (arrow) arrow->SetText(">");
        S::Caption(b, "Stage2", &txtStage2, {300, 70}, Align::Center, {220, 100}, 44, Align::Center,
                   S::kYellow, true);
        b.Node("Reward").Size(420, 90).Pos(60, 10).Children([&] {
            goldCell = ItemReward::Build(b, "Gold", {380, 80});
        });
        b.Node("Auto", nullptr).Size(1000, 240).Pos(60, -170).Bind(&objTabAuto).Children([&] {
            for (int i = 0; i < OfflineSettlement::kTiers; ++i) {
                // Five cells to a row, 200 apart, with rows 110 apart. Index 7 lands in column 2
                // of the second row, at x 0 and y -55.
                b.Node("Novice" + std::to_string(i + 1))
                    .Size(190, 100)
                    .Pos(-400 + (i % 5) * 200, 55 - (i / 5) * 110)
                    .Children([&] {
                        noviceCells[i] = ItemReward::Build(b, "Cell", {180, 90});
                    });
            }
        });
        b.Button("Claim", &btnConfirm).Size(380, 110).Pos(60, -340).Color(0x27AE60FF);
        S::LocalizedLabel(b, K::ClaimLb, 46);
    });
}

// Returns true only when the payout was applied. The rates are read before the profile check, so
// the two percentages can be displayed even when nothing is paid.
bool PopupOfflineReward::OfflineReward() {
    novices.fill(0);
    gold = 0;
    isAuto = false;
    timeReal = 0;
    UserProfile* user = UserProfile::Instance();
    const BuffManager* buffs = BuffManager::Peek();
    const ConfigManager* cfg = ConfigManager::Peek();
    // BuffManager's fields are read as they stand and nothing is recomputed here, so its Update
    // operations must have run for the rates to be current. Without a manager the rates are 0.
    speedPercent = buffs ? buffs->OfflineSpeedIncreased : 0.0f;
    rewardPercent = buffs ? buffs->OfflineRewardIncreased : 0.0f;
    if (!user) return false;
    OfflineRates rates;
    rates.speedPercent = speedPercent;
    rates.rewardPercent = rewardPercent;
    rates.productBallTime = buffs ? buffs->ProductBallTime : 0.0f;
    rates.maxOfflineHours = cfg && cfg->SubsystemCfg ? cfg->SubsystemCfg->MaxOfflineHours : 0.0f;
    // On the main field the novices arrive as offline spawns; elsewhere
    // they join the saved formation and stand there when the field loads.
    PlayerInGameManager* field = PlayerInGameManager::Peek();
    GetPositionPlayer* spots = GetPositionPlayer::Peek();
    // Captures locals by reference, so it may only be called while this method runs, as the payout
    // does. With no position source the novice is placed at the origin.
    auto place = [&](HERO code) {
        const engine::Vector3 at = spots ? spots->GetEmptyPosition() : engine::Vector3::zero();
        if (field) {
            // A loaded field takes precedence over the saved formation, so each novice goes to one
            // of them and not both.
            field->Spawn(code, at, true, false, true);
        } else if (user->Formation) {
            user->Formation->AddNovice(NoviceUnit{code, at});
            user->Formation->Save(false);
        }
    };
    OfflineSettlement paid;
    const ActionResult r =
        ClaimActions::OfflinePayout(*user, rates, GameClock::UtcNow(), GameClock::Now(), place, paid);
    // Copied before the outcome is checked, so that the refusal branch below can replace them.
    stageBefore = paid.stageBefore;
    stageAfter = paid.stageAfter;
    if (!Applied(r)) {
        // After a refusal both labels show the current zone's stage, so the popup reports no
        // progress: at stage 40 it reads 40 on both sides.
        if (user->Campaign)
            if (const ZoneData* zone = user->Campaign->GetCurrentZone())
                stageBefore = stageAfter = zone->CurrentStage();
        return false;
    }
    novices = paid.novices;
    gold = paid.gold;
    isAuto = paid.isAuto;
    timeReal = paid.timeReal;
    // Raised after the payout has been applied and the fields are filled, so listeners read the
    // new stage. It is raised for every applied payout, without comparing the two stages.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnLevelStageChange.Raise();
    return true;
}

void PopupOfflineReward::OnAppear(float dismissTimer) {
    // Guards against a second settlement: appearing again while open would replace the figures on
    // screen with those of a new payout covering almost no time.
    if (IsOpen()) return;
    // The result is not used, because the popup opens even when nothing was paid. It has to
    // precede Display, which draws the fields filled here.
    OfflineReward();
    UIPanel::OnAppear(dismissTimer);
    if (commander) commander->SetActive(true);
    Display();
}

void PopupOfflineReward::Display() {
    S::SetText(txtTime, FormatAway(timeReal));
    S::SetText(txtClearSpeed, S::Plain(speedPercent) + "%");
    S::SetText(txtRewardSpeed, S::Plain(rewardPercent) + "%");
    S::SetText(txtStage1, S::Fill(K::Stage, Utils::ToFormatString(stageBefore)));
    S::SetText(txtStage2, Utils::ToFormatString(stageAfter));
    if (goldCell) goldCell->Init(Reward("GOLD", gold));
    // The novice grid appears only for an automatic settlement. Otherwise the gold and the stages
    // are all that is shown.
    S::SetActive(objTabAuto, isAuto);
    for (int i = 0; i < OfflineSettlement::kTiers; ++i) {
        ItemReward* cell = noviceCells[i].get();
        if (!cell) continue;
        // Tiers that brought nothing are hidden and leave a gap, since the cells keep their places
        // in the grid.
        cell->gameObject()->SetActive(isAuto && novices[i] > 0);
        // Tiers are numbered from 1 in reward codes but from 0 in the array: index 0 is NOVICE1.
        if (novices[i] > 0) cell->Init(Reward("NOVICE" + std::to_string(i + 1), novices[i]));
    }
}

void PopupOfflineReward::OnDisappear() {
    UIPanel::OnDisappear();
    if (commander) commander->SetActive(false);
}

// The backdrop, the X and the claim button all end in Close. Only the claim button goes through
// OnClickButton, for its sound.
void PopupOfflineReward::RegisterEvent() {
    for (engine::ui::Button* button : {btnClose.get(), btnClose2.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnConfirm) btnConfirm->onClick.AddListener(this, &PopupOfflineReward::OnClickButton);
}

// Clears every listener on the three buttons, including any that other code may have added.
void PopupOfflineReward::UnregisterEvent() {
    for (engine::ui::Button* button : {btnClose.get(), btnClose2.get(), btnConfirm.get()})
        if (button) button->onClick.RemoveAllListeners();
}

// Grants nothing, because the reward was already paid at opening. Closing by another button loses
// nothing.
void PopupOfflineReward::OnClickButton() {
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    Close();
}
