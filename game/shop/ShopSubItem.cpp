/*
 * Fills a subscription row with its duration and a list of reward lines. Init hands the pack to
 * the base, chooses the duration text by the pack's code name, then sends Rewards() through Lines
 * into the list. Lines is static and uses no row state; the contents of the premium daily reward
 * come from the shop config found by ShopTabController::Shop().
 */
#include "game/shop/ShopSubItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "game/config/IAPSystem.h"
#include "game/config/enums/BUFF.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/shop/ShopTabController.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIScrollview.h"

namespace {
// Feeds the duration label alone; changing it does not change how long a subscription runs.
constexpr int kSubscriptionDays = 30;

std::string Text(std::string_view key) {
    return Localization::Get(key);
}
}  // namespace

void ShopSubItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<ShopSubItem>(kTemplate);
}

void ShopSubItem::BuildMore(engine::ui::Builder& b) {
    scrollView = MakeList(b, "Lines", kLineTemplate, kWidth - 40, 180, -50, true);
    b.Text("Duration")
        .Size(kWidth - 30, 36)
        .Pos(0, 55)
        .FontSize(28)
        .Bold()
        .Align(engine::ui::Center)
        .TextColor(0x8EF5A2FF)
        .RaycastTarget(false)
        .AddTo<UILabel>(&duration);
}

// Keeps the order of the rewards, with the premium daily lines at the end. A buff A, 5 of B and
// the premium daily buff give a constant line for A, an instant line for B with its count, then
// one line per configured daily reward.
std::vector<std::string> ShopSubItem::Lines(const RewardList& rewards) {
    std::vector<std::string> lines;
    bool premiumDaily = false;
    for (const Reward& r : rewards.AllRewards()) {
        // Tested before the general buff case, otherwise this buff would be listed as a permanent
        // one. It gets no line itself and just switches on the daily lines below.
        if (r.CodeName() == EnumName(BUFF::PREMIUM_DAILY_REWARD)) {
            premiumDaily = true;
        } else if (r.Type == REWARD_TYPE::BUFF) {
            lines.push_back(Text("PrefixConstant") + " " + Text(r.CodeName()));
        } else {
            lines.push_back(Text("PrefixInstantReward") + " " + Text(r.CodeName()) + " x" +
                            Utils::ToFormatString(r.Quantity));
        }
    }
    std::shared_ptr<IAPSystem> shop = ShopTabController::Shop();
    if (premiumDaily && shop) {
        // Names and quantities are two parallel lists; the shorter one sets the count, so 3 names
        // and 2 quantities give 2 lines and no index runs past the end.
        const std::size_t n = std::min(shop->PremiumDailyCodeName.size(), shop->PremiumDailyQuantity.size());
        for (std::size_t i = 0; i < n; ++i)
            lines.push_back(Text("PrefixDailyReward") + " " + Text(shop->PremiumDailyCodeName[i]) + " x" +
                            Utils::ToFormatString(shop->PremiumDailyQuantity[i]));
    }
    return lines;
}

void ShopSubItem::Init(const ShopPack& pack) {
    ShopBasicItem::Init(pack);
    if (duration) {
        // Just these two packs show the 30 days; any other pack is labelled permanent.
        const bool monthly =
            pack.CodeName == SHOP_PACK::MonthlyAutoPlayPack || pack.CodeName == SHOP_PACK::PremiumSubPack;
        duration->SetText(
            monthly ? StringExtensions::FillFormat(Text("DayFormat"), {std::to_string(kSubscriptionDays)})
                    : Text("PermanentLb"));
    }
    FillLines(scrollView.get(), Lines(Rewards()));
}
