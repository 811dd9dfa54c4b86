/*
 * Builds the return button at the bottom right and a column of side buttons on the right edge,
 * then refreshes them from the player's data. Build fills the refs that the update methods write
 * to, and each update reads the current profile again instead of keeping a copy. With data
 * missing, UpdateTimeReturn and UpdateReturnReward leave their views as they were, while
 * UpdateSideButtons hides the newbie button.
 */
#include "game/features/MainSideColumn.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/GameString.h"
#include "game/config/QuestSystemConfig.h"
#include "game/core/StringExtensions.h"
#include "game/data/CampaignData.h"
#include "game/data/DataManager.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"
#include "game/features/MainScreenStyle.h"
#include "game/features/ProgressionLinks.h"
#include "game/ui/Shortcut.h"

namespace {

using engine::ui::Align;
using S = MainScreenStyle;

}  // namespace

void MainSideColumn::Build(engine::ui::Builder& b) {
    b.Node("Return")
        .Size(200, 150)
        .Anchor(Align::BottomRight)
        .Pos(-200, 16)
        .AddGroup(&returnButton)
        .Children([&] {
            b.Button("Button").Stretch().Color(S::kButtonColour).Children([&] {
                b.Image("Icon")
                    .Size(72, 72)
                    .Anchor(Align::Top)
                    .Pos(0, -8)
                    .Sprite("Return")
                    .RaycastTarget(false);
                S::Caption(b, "Time", &txtReturnTime, {190, 36}, Align::Bottom, {0, 34}, 28, Align::Center,
                           0xFF8A3DFF);
                S::Caption(b, "Percent", &txtReturnPercent, {190, 32}, Align::Bottom, {0, 4}, 24,
                           Align::Center, 0xFFFFFFFF)
                    .RichText(true);
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::Return); });
        });
    engine::ui::RectTransform* column = nullptr;
    // Below the buff rows on the right, the premium row included.
    b.Node("Side", &column).Size(110, 500).Anchor(Align::Right).Pos(-24, -112).Column(12).Children([&] {
        engine::ui::RectTransform *newbie = nullptr, *invite = nullptr, *fb = nullptr;
        b.Button("NewbieEvent").Size(100, 100).Sprite("NewbieEvent").Bind(&newbie);
        b.OnClick([] { Shortcut::GoTo(ShortcutType::NewbieEvent); });
        b.Button("LocalInvite").Size(100, 100).Sprite("LocalInvite").Bind(&invite);
        b.OnClick([] { Shortcut::GoTo(ShortcutType::LocalInvite); });
        b.Button("Facebook").Size(100, 100).Sprite("LoginFacebook").Bind(&fb);
        b.OnClick([] { ProgressionLinks::Call(ProgressionLinks::SocialLogin, "social login"); });
        b.Button("Battery").Size(100, 100).Sprite("BatteryMode");
        // Captures this, so the object must outlive the button and must not move after Build.
        b.OnClick([this] { ShowBatteryMode(); });
        // newbie, invite and fb are filled by Bind above, so these lines have to stay after the
        // three buttons.
        btnNewbieEvent = newbie->gameObject();
        btnLocalInvite = invite->gameObject();
        btnFacebook = fb->gameObject();
    });
    SideColumn = column->gameObject();
}

void MainSideColumn::UpdateSideButtons() {
    // Switched off on every call, whatever the player's state; no later line here turns it on
    // again.
    S::SetActive(btnLocalInvite, false);
    UserProfile* user = UserProfile::Instance();
    OtherData* other = user ? user->Other.get() : nullptr;
    // Stays false when the profile, the config or the quest template is missing, which hides the
    // button.
    bool newbie = false;
    if (other) {
        ConfigManager* cfg = ConfigManager::Instance();
        const WeeklyQuestTemplate* quest = cfg && cfg->QuestSystemCfg
                                               ? cfg->QuestSystemCfg->GetTemplate(QUEST_TEMPLATE::NewbieQuest)
                                               : nullptr;
        // Duration counts weeks: a value of 2 keeps the button for 14 days after RegisterTime. The
        // comparison is strict, so the button is gone at the exact end.
        if (quest) newbie = S::Now() < other->RegisterTime.AddDays(quest->Duration * 7.0);
    }
    S::SetActive(btnNewbieEvent, newbie);
    // Does not depend on the profile: an empty FacebookID alone decides.
    S::SetActive(btnFacebook, DataManager::FacebookID.empty());
}

// Shows either the ready state or the countdown, judged from the clock on each call, so it must be
// called repeatedly for the time to run down.
void MainSideColumn::UpdateTimeReturn() {
    UserProfile* user = UserProfile::Instance();
    if (!user || !user->Other) return;
    const engine::DateTime ready = user->Other->LastReturnTime.AddMinutes(kReturnCooldownMinutes);
    const engine::DateTime now = S::Now();
    // Ready counts from the exact end of the cooldown. Both views are restored here because an
    // earlier call may have dimmed the button and shown the timer.
    if (ready <= now) {
        if (returnButton) returnButton->SetAlpha(1.0f);
        if (txtReturnTime) txtReturnTime->gameObject()->SetActive(false);
        return;
    }
    if (txtReturnTime) txtReturnTime->gameObject()->SetActive(true);
    if (returnButton) returnButton->SetAlpha(0.3f);
    // ready is later than now on this path, and the clamp keeps tp from going below zero in any
    // case. With a last return at 12:00:00 and the clock at 12:05:30, ready is 12:20:00 and the
    // label reads 14:30. Minutes and seconds are enough for a cooldown of 20 minutes.
    tp = std::max(ready - now, engine::TimeSpan());
    S::SetText(txtReturnTime, fmt::format("{:02}:{:02}", tp.Minutes(), tp.Seconds()));
}

void MainSideColumn::UpdateReturnReward() {
    UserProfile* user = UserProfile::Instance();
    ConfigManager* cfg = ConfigManager::Instance();
    ZoneData* zone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    if (!zone || !cfg || !cfg->CampaignCfg) return;
    // Progress is a percentage, not a fraction: a CurrentMaxStage of 30 against a MaxStage of 40
    // gives 75. A MaxStage of 0 gives 0 and avoids the division.
    const float progress = zone->MaxStage > 0 ? static_cast<float>(zone->CurrentMaxStage()) /
                                                    static_cast<float>(zone->MaxStage) * 100.0f
                                              : 0.0f;
    const float percent = cfg->CampaignCfg->GetReturnPercent(progress);
    const float bonus = ProgressionLinks::Value(ProgressionLinks::ReturnRewardIncreased);
    // The bonus is added in points to both the share and its upper bound, so the two stay
    // comparable. A share of 60 with a bonus of 10 is written as 70 and 110.
    S::SetText(txtReturnPercent,
               StringExtensions::FillFormat(std::string(GameString::strProgessReturn),
                                            {S::Plain(percent + bonus), S::Plain(100.0f + bonus)}));
}

void MainSideColumn::ShowBatteryMode() {
    ProgressionLinks::Call(ProgressionLinks::ShowBatteryMode, "the battery saver");
}
