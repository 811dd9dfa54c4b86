/*
 * Reads shop packs and turns their parallel reward arrays and price into reward lists. Read checks
 * that a pack has either a store product or an in-game price and that its codes and quantities fit
 * together. GetRewards and GetVisualReward share one builder that fills in the drawn heroes and
 * merges entries, while GetAllRewardList keeps the rows as written. None of these lists changes
 * the pack itself.
 */
#include "game/config/ShopPack.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/ConfigReader.h"
#include "game/config/IAPSystem.h"
#include "game/config/enums/BUFF.h"
#include "game/config/enums/RESOURCE.h"

namespace {

// NONE and TOTAL are entries of the enum, so they have to be excluded by name. The match is exact,
// and an empty code finds nothing.
bool IsResourceCode(const std::string& code) {
    for (const EnumEntry& e : EnumEntries<RESOURCE>())
        if (e.name == code && e.name != "NONE" && e.name != "TOTAL") return true;
    return false;
}

bool IsBuffCode(const std::string& code) {
    for (const EnumEntry& e : EnumEntries<BUFF>())
        if (e.name == code && e.name != "NONE" && e.name != "TOTAL") return true;
    return false;
}

// Pairs code names and quantities by position up to the shorter array, so a pack with uneven
// arrays loses the unpaired tail instead of reading past an end.
ConfigRewardList BuildRewards(const ShopPack& pack, HERO randomEpic, HERO randomLegend, bool withBuffs) {
    ConfigRewardList out;
    const std::size_t n = std::min(pack.RewardCodeName.size(), pack.RewardQuantity.size());
    for (std::size_t i = 0; i < n; ++i) {
        std::string code = pack.RewardCodeName[i];
        if (code == ShopPack::kRandomEpic || code == ShopPack::kRandomLegend) {
            HERO hero = code == ShopPack::kRandomEpic ? randomEpic : randomLegend;
            if (hero == HERO::NONE) continue;
            code = std::string(EnumName(hero));
        }
        if (!withBuffs && IsBuffCode(code)) continue;
        MergeConfigReward(out, ConfigReward{std::move(code), pack.RewardQuantity[i], 0});
    }
    return out;
}

}  // namespace

const IAPProductConfig* ShopPack::GetIAPProduct(const IAPSystem& shop) const {
    return shop.GetIAP(IAP);
}

ConfigRewardList ShopPack::GetRewards(HERO randomEpic, HERO randomLegend) const {
    return BuildRewards(*this, randomEpic, randomLegend, true);
}

ConfigRewardList ShopPack::GetVisualReward(HERO randomEpic, HERO randomLegend) const {
    return BuildRewards(*this, randomEpic, randomLegend, false);
}

// The quantity is negated so the cost can be applied like a reward: a price of 300 becomes an
// entry of -300. An empty code name alone decides that there is no price.
ConfigRewardList ShopPack::GetCost() const {
    if (CostCodeName.empty()) return {};
    return {ConfigReward{CostCodeName, -CostQuantity, 0}};
}

// Bypasses MergeConfigReward, so two rows with the same code stay two entries, and RANDOM_EPIC or
// RANDOM_LEGEND stay unresolved. Buffs are included.
ConfigRewardList ShopPack::GetAllRewardList() const {
    ConfigRewardList out;
    const std::size_t n = std::min(RewardCodeName.size(), RewardQuantity.size());
    for (std::size_t i = 0; i < n; ++i) out.push_back(ConfigReward{RewardCodeName[i], RewardQuantity[i], 0});
    // The temporary list lives until the loop ends, so its entries can be moved out.
    for (ConfigReward& c : GetCost()) out.push_back(std::move(c));
    return out;
}

ShopPack ShopPack::Clone() const {
    ShopPack copy = *this;
    copy.LimitBuy = 1;
    return copy;
}

bool ShopPack::IsRandomHeroCode(std::string_view code) {
    return code == kRandomEpic || code == kRandomLegend;
}

ShopPack ShopPack::Read(ConfigObject& row) {
    ShopPack p;
    row.Field("CodeName", p.CodeName);
    row.Field("IAP", p.IAP, IAP_PRODUCT::NONE);
    // Read as plain strings, because the check below has to admit the two random-hero codes next
    // to the ordinary reward names.
    row.Field("RewardCodeName", p.RewardCodeName);
    row.Field("RewardQuantity", p.RewardQuantity);
    row.Field("CostCodeName", p.CostCodeName, std::string());
    row.Field("CostQuantity", p.CostQuantity, 0);
    row.Field("IsHotPack", p.IsHotPack, false);
    row.Field("IsBestPack", p.IsBestPack, false);
    row.Field("ShopTab", p.ShopTab);
    row.Field("LimitBuy", p.LimitBuy, 0);
    row.Field("Require", p.Require, SHOP_PACK::NONE);
    row.Field("IconName", p.IconName, std::string());
    row.Field("SalePercent", p.SalePercent, std::string());

    if (p.CodeName == SHOP_PACK::NONE || p.CodeName == SHOP_PACK::TOTAL)
        row.Error("CodeName", "must name a pack");
    if (p.ShopTab == SHOP_TAB::NONE) row.Error("ShopTab", "must name the tab that lists the pack");
    row.RequireNotEmpty("RewardCodeName", p.RewardCodeName.size());
    // A mismatch does not stop the checks that follow, so the quantity loop has to test its index
    // before it looks at a code name.
    if (p.RewardQuantity.size() != p.RewardCodeName.size())
        row.Error("RewardQuantity", fmt::format("has {} quantities for {} code names",
                                                p.RewardQuantity.size(), p.RewardCodeName.size()));
    for (std::size_t i = 0; i < p.RewardCodeName.size(); ++i)
        if (!IsRewardCodeName(p.RewardCodeName[i]) && !IsRandomHeroCode(p.RewardCodeName[i]))
            row.Error(fmt::format("RewardCodeName[{}]", i),
                      "\"" + p.RewardCodeName[i] +
                          "\" is not a RESOURCE, HERO or BUFF member name, RANDOM_EPIC or "
                          "RANDOM_LEGEND");
    for (std::size_t i = 0; i < p.RewardQuantity.size(); ++i) {
        // A buff's quantity is its duration in days; -1 makes it permanent.
        const bool buff = i < p.RewardCodeName.size() && IsBuffCode(p.RewardCodeName[i]);
        // A buff passes with 7 or -1 but not with 0 or -2; for any other reward -1 is refused like
        // every quantity below 1.
        if (p.RewardQuantity[i] <= 0 && !(buff && p.RewardQuantity[i] == -1))
            row.Error(fmt::format("RewardQuantity[{}]", i),
                      buff ? "a buff lasts a number of days above 0, or -1 for ever" : "must be above 0");
    }
    // A pack is paid either in the store or with a resource.
    if (p.IAP == IAP_PRODUCT::NONE) {
        // An empty CostCodeName is not a resource either, so a pack with neither a product nor a
        // price is caught here.
        if (!IsResourceCode(p.CostCodeName))
            row.Error("CostCodeName",
                      "\"" + p.CostCodeName +
                          "\" is not a RESOURCE member name; a pack without a store product needs a price");
        if (p.CostQuantity <= 0)
            row.Error("CostQuantity", "must be above 0 for a pack without a store product");
    } else if (!p.CostCodeName.empty() || p.CostQuantity != 0) {
        // Reported once under CostCodeName, even when only CostQuantity was filled in.
        row.Error("CostCodeName", "a store pack has no in-game price");
    }
    return p;
}
