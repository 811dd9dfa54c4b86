/*
 * Refreshes the rush charge widgets from the player's data. UpdateRush first lets
 * RushAction::Refill credit charges that came back, then picks tint, countdown and count from the
 * result; ShowRushCountdown draws the time left and the fill. A full stock or a missing cooldown
 * ends the update early, with only the count label written.
 */
#include "game/features/RushChargeView.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameString.h"
#include "game/core/StringExtensions.h"
#include "game/data/OtherData.h"
#include "game/data/RushAction.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/features/MainScreenStyle.h"

namespace {
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;
}  // namespace

void RushChargeView::ShowRushCountdown(int cooldown) {
    UserProfile* user = UserProfile::Instance();
    const engine::DateTime deadline = user->Other->LastRushTime.AddSeconds(cooldown);
    rushCd = deadline - S::Now();
    S::SetText(RushCooldownLb, S::Hms(rushCd));
    // The fill grows as the wait runs down: with a cooldown of 600 seconds and 150 left it is 1 -
    // 0.25 = 0.75. The division needs a cooldown above zero, which UpdateRush checks before
    // calling.
    if (RushCooldownSpr)
        RushCooldownSpr->SetFillAmount(std::clamp(
            1.0f - static_cast<float>(rushCd.TotalSeconds()) / static_cast<float>(cooldown), 0.0f, 1.0f));
}

void RushChargeView::UpdateRush() {
    UserProfile* user = UserProfile::Instance();
    if (!user || !user->Other) return;
    OtherData& other = *user->Other;
    const int maxRush = UserDataLinks::MaxRushCount ? UserDataLinks::MaxRushCount() : 0;
    const int cooldown = UserDataLinks::RushCooldown ? UserDataLinks::RushCooldown() : 0;
    const std::string count = StringExtensions::FillFormat(
        std::string(GameString::PercentString), {std::to_string(other.RushRemain), std::to_string(maxRush)});
    if (other.RushRemain >= maxRush) {
        S::SetText(RushCountLb, count);
        return;
    }
    // Without a cooldown no charge comes back (and nothing divides by it).
    if (cooldown <= 0) {
        S::SetText(RushCountLb, other.RushRemain <= 0 ? S::Text(K::Recharge) : count);
        return;
    }
    // Refill works on the player's own data, so RushRemain is read again from here on and the
    // count text made above may be outdated.
    const bool filled = RushAction::Refill(other, maxRush, cooldown, S::Now());
    if (other.RushRemain <= 0) {
        S::Tint(RushIcon, RushCooldownLb, BuffExpiredColor);
        ShowRushCountdown(cooldown);
        S::SetText(RushCountLb, S::Text(K::Recharge));
        return;
    }
    S::Tint(RushIcon, RushCooldownLb, BuffAvailableColor);
    if (other.RushRemain < maxRush) {
        ShowRushCountdown(cooldown);
    } else if (filled) {
        // Only the update that brought the stock to its maximum gets here, to clear the countdown;
        // later ones return at the full-stock test.
        rushCd = engine::TimeSpan();
        S::SetText(RushCooldownLb, S::Hms(rushCd));
        if (RushCooldownSpr) RushCooldownSpr->SetFillAmount(1.0f);
    }
    S::SetText(RushCountLb,
               StringExtensions::FillFormat(std::string(GameString::PercentString),
                                            {std::to_string(other.RushRemain), std::to_string(maxRush)}));
}
