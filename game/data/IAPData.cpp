/*
 * Keeps the shop's purchase records, black-market offer and timed sales in memory and maps them to
 * stored keys. Fields serves both loading and saving; storedPacks_ carries the set of records from
 * one run to the next, so a save can tell which have gone. Add and RefreshBlackMarket save what
 * they change, while RemoveEndedSales leaves saving to its caller. Drawing an offer reads the shop
 * and hero configuration through ConfigManager and copes with either being absent. The serializers
 * at the end write enum-keyed maps as JSON objects keyed by member name.
 */
#include "game/data/IAPData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/IAPSystem.h"
#include "game/core/GameClock.h"
#include "game/core/TypeName.h"
#include "game/data/JsonConverters.h"
#include "game/data/SavedFields.h"

namespace {

const IAPSystem* Shop() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->IAPSystemCfg.get() : nullptr;
}

const HeroSystemConfig* HeroSystem() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HeroSystemCfg.get() : nullptr;
}

bool NameHas(SHOP_PACK pack, std::string_view part) {
    return EnumName(pack).find(part) != std::string_view::npos;
}

// A uniformly drawn hero of the rarity; `current` when there is none.
HERO DrawHero(RARITY rarity, HERO current) {
    const HeroSystemConfig* heroes = HeroSystem();
    // A missing configuration gives an empty pool, so it takes the same path as a rarity without
    // heroes.
    std::vector<const HeroConfig*> pool =
        heroes ? heroes->GetListHeroByRarity(rarity) : std::vector<const HeroConfig*>{};
    if (pool.empty()) {
        engine::LogWarning("[IAPData] no " + std::string(EnumName(rarity)) +
                           " hero to offer on the black market; the pick stays " +
                           std::string(EnumName(current)));
        return current;
    }
    return pool[engine::Random::Index(pool.size())]->CodeName;
}

// What a dropped purchase record leaves in the store: a count of 0, which
// loads as no record.
struct DroppedPack {
    SHOP_PACK CodeName = SHOP_PACK::NONE;
    int BuyCount = 0;
    void Fields(SavedFields& f) { f.Field("BuyCount", BuyCount, 0); }
};

}  // namespace

IAPData::IAPData() : BaseUserData(DATA_KEY::IAP_DATA, ::TypeName<IAPData>()) {}

void IAPData::Fields(SavedFields& f) {
    f.Records(ListData, &PackData::CodeName, EnumValuesBeforeTotal<SHOP_PACK>(),
              RecordRule<PackData>::When("BuyCount", [](const PackData& p) { return p.BuyCount > 0; }));
    // Must run before storedPacks_ is rebuilt, because it compares the previous set with the
    // current records. With A and B stored and B since erased from ListData, this save writes A as
    // usual and a count of 0 for B.
    if (!f.Loading()) {
        std::vector<DroppedPack> dropped;
        for (SHOP_PACK code : storedPacks_)
            if (!GetPack(code)) dropped.push_back({code});
        f.Records(dropped, &DroppedPack::CodeName, std::vector<SHOP_PACK>{});
    }
    // From here the set matches ListData again, so a dropped pack gets its 0 written by one save
    // and not by each later one.
    storedPacks_.clear();
    for (const PackData& p : ListData) storedPacks_.push_back(p.CodeName);

    f.Field("BlackMarketPacks", BlackMarketPacks, {});
    f.Field("RandomLegendCodeName", RandomLegendCodeName, HERO::NONE);
    f.Field("RandomEpicCodeName", RandomEpicCodeName, HERO::NONE);
    f.Field("RefreshBlackMarketCount", RefreshBlackMarketCount, 0);
    f.Field("BlackMarketItemRevealedIndex", BlackMarketItemRevealedIndex, 0);
    f.Field("isBuyDailyBonus", isBuyDailyBonus, false);
    f.Field("PurchasedAnyPack", PurchasedAnyPack, false);
    f.Field("listActivePowerUpPack", listActivePowerUpPack, {});
    f.Field("dicUnlockSaleLegend", dicUnlockSaleLegend, {});
    f.Field("listActiveSaleLegend", listActiveSaleLegend, {});
    f.Field("dicActiveSaleLevelup", dicActiveSaleLevelup, {});
    f.Field("GrantedOrders", GrantedOrders, {});
}

void IAPData::Add(SHOP_PACK codeName) {
    // A record whose count was reset to 0 is still found here and goes back to 1, so no second
    // record is added for the pack.
    if (PackData* pack = GetPack(codeName)) {
        pack->LastBuy = GameClock::Now();
        ++pack->BuyCount;
    } else {
        ListData.emplace_back(codeName, GameClock::Now(), 1);
    }
    Save(true);
}

// The pointer is into ListData: a later Add may reallocate the vector and leave it dangling.
PackData* IAPData::GetPack(SHOP_PACK codeName) {
    for (auto it = ListData.rbegin(); it != ListData.rend(); ++it)
        if (it->CodeName == codeName) return &*it;
    return nullptr;
}

const PackData* IAPData::GetPack(SHOP_PACK codeName) const {
    // The cast only shares the search above; nothing is modified, and the result is const again.
    return const_cast<IAPData*>(this)->GetPack(codeName);
}

bool IAPData::IsEpicHeroPack(SHOP_PACK pack) {
    return NameHas(pack, "BlackMarket_Epic");
}

bool IAPData::IsLegendHeroPack(SHOP_PACK pack) {
    return NameHas(pack, "BlackMarket_Legend");
}

void IAPData::RefreshBlackMarket(bool refreshAds) {
    const IAPSystem* shop = Shop();
    if (!shop) {
        engine::LogWarning("[IAPData] no shop configuration; the black market is not refreshed");
        return;
    }
    std::vector<SHOP_PACK> pool;
    for (const ShopPack* pack : shop->GetAllPack(SHOP_TAB::BLACK_MARKET)) pool.push_back(pack->CodeName);

    // At most one epic and one legend hero pack: each slot draws uniformly
    // from the packs still allowed, which is what drawing again until an
    // allowed pack comes up gives, without the risk of never ending.
    BlackMarketPacks.clear();
    // These flags cover one refresh. Once an epic hero pack is placed, the other epic hero packs
    // drop out of the later draws too, whereas an ordinary pack stays in the pool and can fill
    // several slots.
    bool epicPlaced = false;
    bool legendPlaced = false;
    std::vector<SHOP_PACK> allowed;
    for (int slot = 0; slot < shop->BlackMarketCount; ++slot) {
        allowed.clear();
        for (SHOP_PACK pack : pool)
            if (!(epicPlaced && IsEpicHeroPack(pack)) && !(legendPlaced && IsLegendHeroPack(pack)))
                allowed.push_back(pack);
        // Checked before the draw, which needs at least one candidate. The allowed set can only
        // shrink from slot to slot, so later slots would find nothing either.
        if (allowed.empty()) {
            engine::LogWarning("[IAPData] the black market pool fills only " + std::to_string(slot) + " of " +
                               std::to_string(shop->BlackMarketCount) + " slots");
            break;
        }
        SHOP_PACK pack = allowed[engine::Random::Index(allowed.size())];
        if (IsEpicHeroPack(pack)) {
            epicPlaced = true;
            // The hero is redrawn only when its pack lands in the offer; otherwise the previous
            // pick stays in the field.
            RandomEpicCodeName = DrawHero(RARITY::EPIC, RandomEpicCodeName);
        }
        if (IsLegendHeroPack(pack)) {
            legendPlaced = true;
            RandomLegendCodeName = DrawHero(RARITY::LEGENDARY, RandomLegendCodeName);
        }
        BlackMarketPacks.push_back(pack);
    }

    for (PackData& record : ListData) {
        const ShopPack* row = record.GetConfig();
        // A record whose pack has no configuration row keeps its count, since its tab is unknown.
        if (row && row->ShopTab == SHOP_TAB::BLACK_MARKET) record.BuyCount = 0;
    }
    // Reveals are cleared on every refresh because they refer to slots of the old offer. The ad
    // counter survives unless the caller asks, so an ad refresh can count itself first.
    if (refreshAds) RefreshBlackMarketCount = 0;
    BlackMarketItemRevealedIndex = 0;
    Save(true);
}

bool IAPData::BlackMarketRevealedAllItem() const {
    const IAPSystem* shop = Shop();
    int count = shop ? shop->BlackMarketCount : 0;
    // Unsigned, so that testing bit 31 is well defined. With 3 slots, bits 0, 1 and 2 must all be
    // set: flags of 7 pass, 5 fails at slot 1. Slot 32 shares bit 0 with slot 0. Without a shop
    // configuration the count is 0 and the answer is true.
    auto flags = static_cast<std::uint32_t>(BlackMarketItemRevealedIndex);
    for (int i = 0; i < count; ++i)
        if ((flags & (1u << (i % 32))) == 0) return false;
    return true;
}

void IAPData::RemoveEndedSales(const engine::DateTime& now) {
    std::erase_if(listActiveSaleLegend, [&](const SaleLegendData& sale) { return sale.EndedAt(now); });
    // The end moment itself counts as ended: a sale started on the 1st at 10:00 is dropped from
    // the 4th at 10:00 on.
    std::erase_if(dicActiveSaleLevelup,
                  [&](const auto& entry) { return entry.second.AddDays(kSaleLevelupDays) <= now; });
}

void nlohmann::adl_serializer<std::map<SHOP_PACK, engine::DateTime>>::to_json(
    json& j, const std::map<SHOP_PACK, engine::DateTime>& map) {
    // Set explicitly so that an empty map is written as {} and not as null, which from_json would
    // reject.
    j = json::object();
    for (const auto& [pack, start] : map) j[std::string(EnumName(pack))] = start;
}

void nlohmann::adl_serializer<std::map<SHOP_PACK, engine::DateTime>>::from_json(
    const json& j, std::map<SHOP_PACK, engine::DateTime>& map) {
    if (!j.is_object()) throw json::type_error::create(302, "the level-up sales must be an object", &j);
    // Entries are gathered in a local map and moved over only at the end, so an exception from a
    // bad date leaves the caller's map as it was.
    std::map<SHOP_PACK, engine::DateTime> read;
    for (const auto& [name, value] : j.items()) {
        SHOP_PACK pack{};
        if (!EnumTryParse(name, pack) || pack == SHOP_PACK::NONE) {
            engine::LogWarning("[IAPData] the stored level-up sale \"" + name + "\" names no pack; skipped");
            continue;
        }
        read[pack] = value.get<engine::DateTime>();
    }
    map = std::move(read);
}

void nlohmann::adl_serializer<std::map<HERO, int>>::to_json(json& j, const std::map<HERO, int>& map) {
    j = json::object();
    for (const auto& [hero, step] : map) j[std::string(EnumName(hero))] = step;
}

void nlohmann::adl_serializer<std::map<HERO, int>>::from_json(const json& j, std::map<HERO, int>& map) {
    if (!j.is_object()) throw json::type_error::create(302, "the offered legend sales must be an object", &j);
    std::map<HERO, int> read;
    for (const auto& [name, value] : j.items()) {
        HERO hero{};
        if (!EnumTryParse(name, hero) || hero == HERO::NONE || hero == HERO::TOTAL) {
            engine::LogWarning("[IAPData] the offered legend sale \"" + name + "\" names no hero; skipped");
            continue;
        }
        // A step written as 2.0 is a JSON float and is skipped, as is 3000000000, which does not
        // fit an int.
        if (!value.is_number_integer() || !std::in_range<int>(value.get<std::int64_t>())) {
            engine::LogWarning("[IAPData] the offered legend sale of " + name + " has no whole step (" +
                               value.dump() + "); skipped");
            continue;
        }
        read[hero] = value.get<int>();
    }
    map = std::move(read);
}
