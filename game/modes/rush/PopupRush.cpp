/*
 * Presents rush skips that are already paid and lets the player chain more of them before the
 * popup closes itself. Opening and spending another charge both go through Init, which takes the
 * pending skip from the user profile, adds it to the running totals, redraws the texts and
 * restarts the hold. Update runs that hold down and whitens the screen, and OnClose then clears
 * the totals, raises OnEndRush and fades the panel out. A listener called every second keeps the
 * charge display current meanwhile.
 */
#include "game/modes/rush/PopupRush.h"

#include <cmath>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/data/RushAction.h"
#include "game/data/UserProfile.h"
#include "game/features/MainScreenStyle.h"
#include "game/features/RewardItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILocalize.h"

namespace {
using engine::ui::Align;
using S = MainScreenStyle;
}  // namespace

PopupRush* PopupRush::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupRush>(UI_PANEL::PopupRush) : nullptr;
    if (popup) popup->OnAppear(0);
    return popup;
}

// Passes straight on to RushAction, so the gold formula is kept in one place.
int PopupRush::GetGold(int currentStage, int newStage, int totalRushStage) {
    return RushAction::GetGold(currentStage, newStage, totalRushStage);
}

void PopupRush::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    RewardItem::RegisterTemplate();
    b.Image("Flash", &flash).Stretch().Color(0xFFFFFF00).RaycastTarget(false);
    b.Image("Box").Size(900, 620).Pos(0, 40).Color(0x1B2438F0).Children([&] {
        b.Text("Title")
            .Size(820, 90)
            .Pos(0, 240)
            .FontSize(64)
            .Bold()
            .Align(Align::Center)
            .TextColor(S::kYellow)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Rush); });
        S::Caption(b, "StageCount", &txtStageCount, {600, 120}, Align::Center, {0, 120}, 96, Align::Center,
                   0xFFFFFFFF, true);
        S::Caption(b, "RushStage", &txtRush, {520, 70}, Align::Center, {-60, 20}, 44, Align::Center,
                   S::kCaptionColour);
        S::Caption(b, "RushBonus", &txtRushBonus, {200, 70}, Align::Center, {280, 20}, 44, Align::Left,
                   0x8EF5A2FF, true);
        engine::GameObject* cell = nullptr;
        b.Instance(RewardItem::kTemplate, &cell).Size(160, 160).Pos(0, -120);
        // The list gets this single cell, and Init writes the gold total to index 0.
        if (cell) rewardItem.push_back(cell->GetComponent<RewardItem>());
        b.Button("Rush", &RushBtn).Size(360, 110).Pos(0, -250).Color(0xFF8A3DFF).Children([&] {
            // The builder calls below fill these raw pointers, which are then handed to the charge
            // view's fields that UpdateRush draws.
            engine::ui::Image *icon = nullptr, *cd = nullptr;
            engine::ui::Text *value = nullptr, *count = nullptr;
            b.Image("Icon", &icon)
                .Size(64, 64)
                .Anchor(Align::Left)
                .Pos(16, 0)
                .Sprite("Rush")
                .RaycastTarget(false);
            S::Caption(b, "Cooldown", &value, {170, 48}, Align::Left, {90, 12}, 30, Align::Left, 0xFFFFFFFF);
            S::Caption(b, "Count", &count, {120, 44}, Align::Right, {-12, 12}, 32, Align::Right, 0xFFFFFFFF,
                       true);
            b.Image("CooldownFill", &cd)
                .Size(330, 10)
                .Anchor(Align::Bottom)
                .Pos(0, 8)
                .Color(0xFFE0B2FF)
                .Fill(1.0f)
                .RaycastTarget(false);
            RushIcon = icon;
            RushCooldownSpr = cd;
            RushCooldownLb = value;
            RushCountLb = count;
        });
    });
}

void PopupRush::OnAppear(float dismissTimer) {
    if (isInited) return;
    UIPanel::OnAppear(dismissTimer);
    UserProfile* user = UserProfile::Instance();
    rushData = user ? user->Other.get() : nullptr;
    campaignData = user ? user->Campaign.get() : nullptr;
    // From here on the state left by an earlier OnClose is undone: the closing flag, the hidden
    // button, the white flash and the faded root. Init comes last because it needs campaignData
    // and starts the hold.
    closing_ = false;
    if (RushBtn) RushBtn->gameObject()->SetActive(true);
    color = engine::Color::white();
    if (flash) flash->SetColor(color.WithAlpha(0.0f));
    if (RootGraphic) RootGraphic->SetAlpha(1.0f);
    Init();
}

void PopupRush::OnDisappear() {
    UIPanel::OnDisappear();
    // Stops the count-up so that it does not go on writing to the label of a popup that has
    // disappeared.
    counter_.Kill();
}

void PopupRush::RegisterEvent() {
    if (RushBtn) RushBtn->onClick.AddListener(this, &PopupRush::ContinueRush);
    if (auto* hub = EventGlobalManager::Instance())
        hub->UpdateTimePerSecond.AddListener(this, &PopupRush::UpdateRushCount);
}

void PopupRush::UnregisterEvent() {
    if (RushBtn) RushBtn->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.RemoveListener(this, &PopupRush::UpdateRushCount);
}

void PopupRush::ContinueRush() {
    // OnClose has already cleared the totals and ended the rush, so a click during the fade must
    // not spend a charge. While the screen is only whitening the flag is still false, and a click
    // can still extend the rush.
    if (closing_) return;
    UserProfile* user = UserProfile::Instance();
    if (user && user->CheckRushCondition()) Init();
}

RushSkip PopupRush::CalculateRush() {
    UserProfile* user = UserProfile::Instance();
    ZoneData* zone = campaignData ? campaignData->GetCurrentZone() : nullptr;
    RushSkip skip;
    // With nothing pending, start and stage are both the current stage, so the count-up stands
    // still and the totals keep their values.
    skip.start = skip.stage = zone ? zone->CurrentStage() : 0;
    if (user && user->PendingRush) {
        skip = *user->PendingRush;
        // The pending skip is taken out once it has been copied; left in place, the next Init
        // would add it to the totals a second time.
        user->PendingRush.reset();
        // The totals grow over the chained skips: base 10 with bonus 2, then base 10 with bonus 0,
        // show 20 and "+2".
        rushStage += skip.base;
        rushBonus += skip.bonus;
        goldAdd += skip.gold;
    }
    return skip;
}

void PopupRush::Init() {
    const RushSkip skip = CalculateRush();
    const int start = skip.start, stage = skip.stage;
    S::SetText(txtStageCount, std::to_string(start));
    UpdateRushCount();
    S::SetText(txtRush, S::Fill(KEY_LOCALIZATION::RushStage, std::to_string(rushStage)));
    S::SetText(txtRushBonus, rushBonus != 0 ? "+" + std::to_string(rushBonus) : "");
    // Off and on again: the bonus text's entrance plays anew.
    if (txtRushBonus) {
        txtRushBonus->gameObject()->SetActive(false);
        txtRushBonus->gameObject()->SetActive(true);
    }
    if (!rewardItem.empty() && rewardItem[0]) rewardItem[0]->Init(Reward("GOLD", goldAdd));
    // A count-up still running from the previous skip would write to the same label as the new
    // one, so it is stopped first.
    counter_.Kill();
    // The callback captures the label and not the popup, so it does not depend on this object's
    // lifetime.
    engine::Ref<engine::ui::Text> label = txtStageCount;
    counter_ = engine::Tweens::Float(static_cast<float>(start), static_cast<float>(stage), kCountSeconds,
                                     [label](float v) { S::SetText(label, std::to_string(std::lround(v))); });
    // Back to the full hold. If whitening had begun, the next Update sets the flash to zero alpha
    // again.
    duration = kHoldSeconds;
}

void PopupRush::UpdateRushCount() {
    UpdateRush();
}

// One timer covers both phases, falling from 3 to -2. Above zero the flash is clear; below it the
// alpha is -0.5 * duration, so -1 gives 0.5 and -2 gives full white.
void PopupRush::Update() {
    UIPanel::Update();
    // Once the timer has passed its end this check stops the countdown, so OnClose runs once for
    // each hold that Init starts.
    if (!IsOpen() || duration <= -kWhitenSeconds) return;
    duration -= engine::Time::deltaTime();
    if (flash) flash->SetColor(color.WithAlpha(duration < 0.0f ? -0.5f * duration : 0.0f));
    if (duration <= -kWhitenSeconds) OnClose();
}

void PopupRush::OnClose() {
    closing_ = true;
    rushStage = 0;
    rushBonus = 0;
    goldAdd = 0;
    if (auto* hub = EventGlobalManager::Instance()) hub->OnEndRush.Raise();
    // The close is delayed by the same 1.0 as the fade below, so the panel stays until it has
    // faded out.
    ScheduleClose(1.0f);
    if (RushBtn) RushBtn->gameObject()->SetActive(false);
    if (RootGraphic) {
        // The fade's completion may come after the flash is gone, so it holds a Ref and tests it
        // before clearing the white.
        engine::Ref<engine::ui::Image> white = flash;
        engine::ui::UITween::Fade(RootGraphic.get(), 0.0f, 1.0f).OnComplete([white] {
            if (white) white->SetColor(engine::Color::clear());
        });
    }
}
