/*
 * Loads the shop table, answers lookups by code or tab, and cross-checks the lists against each
 * other and against the enums. Load fills the object and checks single product rows; Validate runs
 * on the filled object, since its checks span whole lists. Ordinary packs and sale packs live in
 * two lists, and the enum member's name decides which list a pack belongs to. Lookups hand out
 * pointers into those lists, so the lists must not be changed while such a pointer is in use.
 */
#include "game/config/IAPSystem.h"

#include <fmt/format.h>

#include <map>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"

// With prefix "shop." and a member named Gem1 the id is "shop.Gem1". Renaming an enum member
// therefore changes its store id.
std::string IAPProductConfig::GetProductName(std::string_view productPrefix) const {
    return std::string(productPrefix) + std::string(EnumName(CodeName));
}

const IAPProductConfig* IAPSystem::GetIAP(IAP_PRODUCT code) const {
    return FindFirstRow(ListIAP, [code](const IAPProductConfig& p) { return p.CodeName == code; });
}

// Searches the ordinary packs only; a sale code has to go through GetShopSalePack.
const ShopPack* IAPSystem::GetShopPack(SHOP_PACK code) const {
    return FindFirstRow(ListShopPacks, [code](const ShopPack& p) { return p.CodeName == code; });
}

const ShopPack* IAPSystem::GetShopSalePack(SHOP_PACK code) const {
    return FindFirstRow(ListShopSale, [code](const ShopPack& p) { return p.CodeName == code; });
}

// Sale packs never appear here, even if their row names this tab, because only ListShopPacks is
// walked. An unused tab gives an empty list.
std::vector<const ShopPack*> IAPSystem::GetAllPack(SHOP_TAB tab) const {
    std::vector<const ShopPack*> out;
    for (const ShopPack& p : ListShopPacks)
        if (p.ShopTab == tab) out.push_back(&p);
    return out;
}

std::string IAPSystem::GetProductName(IAP_PRODUCT code) const {
    const IAPProductConfig* p = GetIAP(code);
    return p ? p->GetProductName(ProductPrefix) : std::string();
}

// The test is on the start of the member's name, so a new sale pack needs one of these two
// prefixes, and renaming a pack can move it to the other list.
bool IAPSystem::IsSalePack(SHOP_PACK code) {
    std::string_view name = EnumName(code);
    return name.starts_with("Sale_Legend") || name.starts_with("Sale_Levelup");
}

std::unique_ptr<IAPSystem> IAPSystem::Load(ConfigObject& root) {
    auto t = std::make_unique<IAPSystem>();
    root.Field("ProductPrefix", t->ProductPrefix);
    root.Field("PremiumReturnReward", t->PremiumReturnReward);
    t->PremiumDailyCodeName = root.GetRewardCodes("PremiumDailyCodeName");
    root.Field("PremiumDailyQuantity", t->PremiumDailyQuantity);
    root.Field("PremiumEliteSlot", t->PremiumEliteSlot);
    root.Field("PremiumMaxDispatch", t->PremiumMaxDispatch);
    root.Field("NormalMaxDispatch", t->NormalMaxDispatch);
    root.Field("SubPackIncreaseOfflineReward", t->SubPackIncreaseOfflineReward);
    root.Field("BlackMarketCount", t->BlackMarketCount);
    root.Field("BlackMarketRefresh", t->BlackMarketRefresh);
    t->ListIAP = root.GetRows("ListIAP", [](ConfigObject& row) {
        IAPProductConfig p;
        row.Field("CodeName", p.CodeName);
        row.Field("Price", p.Price);
        // A bad row is reported and still returned, so both of its fields are checked in one pass.
        if (p.CodeName == IAP_PRODUCT::NONE) row.Error("CodeName", "must name a store product");
        if (p.Price <= 0) row.Error("Price", "must be above 0");
        return p;
    });
    t->ListShopPacks = root.GetRows("ListShopPacks", ShopPack::Read);
    t->ListShopSale = root.GetRows("ListShopSale", ShopPack::Read);
    return t;
}

namespace {

// Each code once per list: the first row wins, so a second one is never read.
template <typename Row, typename Code>
std::map<Code, std::size_t> IndexRows(ConfigReader& reader, const std::vector<Row>& rows, const char* list) {
    std::map<Code, std::size_t> index;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // emplace leaves an existing entry alone. For codes A, B, A the third call fails, row 2 is
        // reported, and the map keeps row 0 for A, matching the first-match lookups.
        auto [it, fresh] = index.emplace(rows[i].CodeName, i);
        if (!fresh)
            reader.Error(ConfigReader::RowName("", list, i), "CodeName",
                         fmt::format("{} already has row {}; this row is never read",
                                     EnumName(rows[i].CodeName), it->second));
    }
    return index;
}

}  // namespace

void IAPSystem::Validate(ConfigReader& reader) const {
    if (ProductPrefix.empty()) reader.Error("", "ProductPrefix", "must not be empty");
    // The two lists are paired by position, so each code name needs a quantity at the same index.
    if (PremiumDailyQuantity.size() != PremiumDailyCodeName.size())
        reader.Error("", "PremiumDailyQuantity",
                     fmt::format("has {} quantities for {} code names", PremiumDailyQuantity.size(),
                                 PremiumDailyCodeName.size()));
    for (std::size_t i = 0; i < PremiumDailyQuantity.size(); ++i)
        if (PremiumDailyQuantity[i] <= 0)
            reader.Error("", fmt::format("PremiumDailyQuantity[{}]", i), "must be above 0");
    if (BlackMarketCount < 0) reader.Error("", "BlackMarketCount", "must not be negative");
    if (BlackMarketRefresh < 0) reader.Error("", "BlackMarketRefresh", "must not be negative");

    // Every store product has its price.
    auto products = IndexRows<IAPProductConfig, IAP_PRODUCT>(reader, ListIAP, "ListIAP");
    // Walks the enum rather than the table, so a product added to the enum without a row is caught
    // here. NONE is no product and needs no row.
    for (IAP_PRODUCT code : EnumValues<IAP_PRODUCT>())
        if (code != IAP_PRODUCT::NONE && !products.count(code))
            reader.Error("", "ListIAP", "has no row for " + std::string(EnumName(code)));

    // Every pack has its row: sales in ListShopSale, all others in ListShopPacks.
    auto packs = IndexRows<ShopPack, SHOP_PACK>(reader, ListShopPacks, "ListShopPacks");
    auto sales = IndexRows<ShopPack, SHOP_PACK>(reader, ListShopSale, "ListShopSale");
    // Each code is looked for only in the list its name assigns it to. A sale pack placed in
    // ListShopPacks is thus reported twice: as missing here, and as misplaced below.
    for (SHOP_PACK code : EnumValuesBeforeTotal<SHOP_PACK>()) {
        const bool sale = IsSalePack(code);
        if (!(sale ? sales : packs).count(code))
            reader.Error("", sale ? "ListShopSale" : "ListShopPacks",
                         "has no row for " + std::string(EnumName(code)));
    }
    // The maps hold one entry per code, so a misplaced code is reported once, at its first row,
    // however often it is repeated.
    for (const auto& [code, i] : sales)
        if (!IsSalePack(code))
            reader.Error(ConfigReader::RowName("", "ListShopSale", i), "CodeName",
                         std::string(EnumName(code)) + " is not a sale pack; it belongs in ListShopPacks");
    for (const auto& [code, i] : packs)
        if (IsSalePack(code))
            reader.Error(ConfigReader::RowName("", "ListShopPacks", i), "CodeName",
                         std::string(EnumName(code)) + " is a sale pack; it belongs in ListShopSale");

    auto checkProduct = [&](const std::vector<ShopPack>& list, const char* name) {
        // NONE in IAP means the pack is tied to no store product, so it is skipped. Any other
        // value must have a row in ListIAP.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].IAP != IAP_PRODUCT::NONE && !products.count(list[i].IAP))
                reader.Error(ConfigReader::RowName("", name, i), "IAP",
                             std::string(EnumName(list[i].IAP)) + " has no row in ListIAP");
    };
    checkProduct(ListShopPacks, "ListShopPacks");
    checkProduct(ListShopSale, "ListShopSale");

    // A level-up sale that names a follow-up needs the "<name>_2" sale row.
    for (std::size_t i = 0; i < ListShopSale.size(); ++i) {
        const ShopPack& p = ListShopSale[i];
        // Require only switches this check on; the follow-up's name is built from the pack's own
        // CodeName.
        if (p.Require == SHOP_PACK::NONE) continue;
        SHOP_PACK next = SHOP_PACK::NONE;
        std::string nextName = std::string(EnumName(p.CodeName)) + "_2";
        // The parse has to come first, as next holds a usable code only once it succeeds. A name
        // that is in the enum but has no sale row fails the second test.
        if (!EnumTryParse(nextName, next) || !sales.count(next))
            reader.Error(ConfigReader::RowName("", "ListShopSale", i), "Require",
                         "buying this sale starts " + nextName + ", which has no sale row");
    }

    // The power-up tab shows three chains of three packs.
    const auto powerUp = GetAllPack(SHOP_TAB::POWERUP_PACK);
    if (static_cast<int>(powerUp.size()) != kPowerUpPacks)
        reader.Error(
            "", "ListShopPacks",
            fmt::format("the POWERUP_PACK tab needs {} packs; it has {}", kPowerUpPacks, powerUp.size()));

    // The black-market draw allows one epic and one legendary hero pack per
    // offer and redraws otherwise, so it needs ordinary packs to end.
    int ordinary = 0;
    // Counts the packs whose names contain neither hero-pack marker. With 2 epic, 1 legendary and
    // 3 other packs the count is 3.
    for (const ShopPack* p : GetAllPack(SHOP_TAB::BLACK_MARKET)) {
        std::string_view name = EnumName(p->CodeName);
        if (name.find("BlackMarket_Epic") == std::string_view::npos &&
            name.find("BlackMarket_Legend") == std::string_view::npos)
            ++ordinary;
    }
    // A BlackMarketCount of 0 asks for no offers, so the tab may then lack ordinary packs.
    if (BlackMarketCount > 0 && ordinary == 0)
        reader.Error("", "ListShopPacks",
                     "the BLACK_MARKET tab needs packs other than the epic and legendary hero packs");
}
