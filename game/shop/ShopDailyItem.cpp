/*
 * Adds reward lines and a countdown to the basic pack row. Init derives the period from the pack's
 * tab and fills the lines; PeriodEnd turns the period into an end time, and UpdateTime prints what
 * is left of it. While the row is enabled, the hub's per-second event repeats UpdateTime. The end
 * is worked out anew on each call, so the countdown follows a reset without another Init.
 */
#include "game/shop/ShopDailyItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/Utils.h"
#include "game/data/OtherData.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/data/UserProfile.h"
#include "game/shop/PopupSaleBase.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UIScrollview.h"

void ShopDailyItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<ShopDailyItem>(kTemplate);
}

// Layout only: the list and the time label get their text in Init.
void ShopDailyItem::BuildMore(engine::ui::Builder& b) {
    scrollView = MakeList(b, "Lines", kLineTemplate, kWidth - 40, 120, 0, true);
    b.Text("Time")
        .Size(kWidth - 30, 36)
        .Pos(0, -90)
        .FontSize(28)
        .Align(engine::ui::Center)
        .TextColor(0x8EF5A2FF)
        .RaycastTarget(false)
        .AddTo<UILabel>(&txtTime);
}

void ShopDailyItem::Init(const ShopPack& pack) {
    // The base goes first because Rewards() below takes no argument and relies on the row already
    // having its pack.
    ShopBasicItem::Init(pack);
    // A tab that is neither weekly nor monthly counts as daily.
    typeItem = pack.ShopTab == SHOP_TAB::WEEKLY_PACK    ? SHOP_LIMITED::WEEKLY
               : pack.ShopTab == SHOP_TAB::MONTHLY_PACK ? SHOP_LIMITED::MONTHLY
                                                        : SHOP_LIMITED::DAYLY;
    std::vector<std::string> lines;
    // Kept in a named variable so the list outlives the loop; looping over a temporary's
    // AllRewards() could leave the range dangling.
    const RewardList rewards = Rewards();
    for (const Reward& r : rewards.AllRewards()) {
        std::string text = Localization::Get(std::string_view(r.CodeName()));
        // A buff is shown by name alone, while other rewards get " x" and the formatted quantity.
        if (r.Type != REWARD_TYPE::BUFF) text += " x" + Utils::ToFormatString(r.Quantity);
        lines.push_back(std::move(text));
    }
    FillLines(scrollView.get(), lines);
    UpdateTime();
}

// Without a profile or its Other data, weekly and monthly packs fall back to the daily end. Date()
// drops the time of day, so at 15:30 on the 10th the result is 00:00 on the 11th, with 8 h 30 min
// left.
engine::DateTime ShopDailyItem::PeriodEnd() const {
    const engine::DateTime now = GameClock::Now();
    const UserProfile* profile = UserProfile::Peek();
    const OtherData* other = profile ? profile->Other.get() : nullptr;
    if (typeItem == SHOP_LIMITED::WEEKLY && other) return other->TimeEndWeeklyPack;
    if (typeItem == SHOP_LIMITED::MONTHLY && other) return other->TimeEndMonthPack;
    return now.Date().AddDays(1);
}

void ShopDailyItem::UpdateTime() {
    if (txtTime) txtTime->SetText(PopupSaleBase::FormatTimeLeft(PeriodEnd() - GameClock::Now()));
}

void ShopDailyItem::OnEnable() {
    ShopBasicItem::OnEnable();
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.AddListener(this, &ShopDailyItem::UpdateTime);
    // Draws at once, so the label need not wait for the next tick. If this runs before Init,
    // typeItem still has its daily default.
    UpdateTime();
}

void ShopDailyItem::OnDisable() {
    ShopBasicItem::OnDisable();
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.RemoveListener(this, &ShopDailyItem::UpdateTime);
}
