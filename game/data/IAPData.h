#pragma once

#include <array>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/SHOP_PACK.h"
#include "game/data/BaseUserData.h"
#include "game/data/PackData.h"
#include "game/data/SaleLegendData.h"

// The shop's saved state: the purchase records, the black market's offer,
// the daily bonus flag, the power-up packs paying out and the running
// legend and level-up sales. Keys "IAPData_<pack>_BuyCount" and
// "IAPData_<pack>_LastBuy" per bought pack, "IAPData_<field>" otherwise.
class IAPData : public BaseUserData {
  public:
    // A level-up sale runs this many days from its start.
    static constexpr int kSaleLevelupDays = 3;

    std::vector<PackData> ListData;           // one record per pack bought since its reset
    std::vector<SHOP_PACK> BlackMarketPacks;  // the offer, in slot order
    HERO RandomLegendCodeName = HERO::NONE;   // the hero of the legend hero pack
    HERO RandomEpicCodeName = HERO::NONE;     // the hero of the epic hero pack
    int RefreshBlackMarketCount = 0;          // refreshes by ad today
    int BlackMarketItemRevealedIndex = 0;     // bit (slot mod 32): the slot was revealed
    bool isBuyDailyBonus = false;
    bool PurchasedAnyPack = false;
    // [power-up pack index, rewards delivered so far (0 to 10)] per pack paying out.
    std::vector<std::array<int, 2>> listActivePowerUpPack;
    // Legendary heroes whose sale was offered, each with the highest sale step offered so far.
    std::map<HERO, int> dicUnlockSaleLegend;
    std::vector<SaleLegendData> listActiveSaleLegend;
    std::map<SHOP_PACK, engine::DateTime> dicActiveSaleLevelup;  // running level-up sales and their starts
    // Store orders already granted: a delivery of one of them grants nothing.
    std::vector<std::string> GrantedOrders;

    IAPData();

    // Records a buy now (count + 1, or a new record of 1) and saves with upload.
    void Add(SHOP_PACK codeName);
    // The last record of the pack; null when it was not bought since its reset.
    PackData* GetPack(SHOP_PACK codeName);
    const PackData* GetPack(SHOP_PACK codeName) const;
    // Draws a new offer of the shop's BlackMarketCount packs from the black
    // market tab, at most one epic and one legend hero pack, each with a
    // newly drawn hero; black-market buy counts and reveals go to 0, and the
    // ad refreshes too when refreshAds. A pool that cannot fill every slot
    // fills what it can (logged). Saves with upload.
    void RefreshBlackMarket(bool refreshAds);
    // Every slot of the shop's BlackMarketCount has been revealed (true for 0).
    bool BlackMarketRevealedAllItem() const;
    // Drops every legend and level-up sale whose days have run by `now`.
    // Does not save.
    void RemoveEndedSales(const engine::DateTime& now);

    // "BlackMarket_Epic" / "BlackMarket_Legend" in the pack's name.
    static bool IsEpicHeroPack(SHOP_PACK pack);
    static bool IsLegendHeroPack(SHOP_PACK pack);

  protected:
    void Fields(SavedFields& f) override;

  private:
    // The packs whose records were last loaded or saved: a record dropped
    // since gets a count of 0 stored, so it does not come back at the next load.
    std::vector<SHOP_PACK> storedPacks_;
};

// {"<hero member name>": <step>, ...}. An entry whose name is no hero or
// whose step is no integer is skipped with a warning; the rest are kept.
template <>
struct nlohmann::adl_serializer<std::map<HERO, int>> {
    static void to_json(json& j, const std::map<HERO, int>& map);
    static void from_json(const json& j, std::map<HERO, int>& map);
};

// {"<pack member name>": <JSON date-time>, ...}. A name that is no pack is
// skipped with a warning; a value that is not a date fails the read.
template <>
struct nlohmann::adl_serializer<std::map<SHOP_PACK, engine::DateTime>> {
    static void to_json(json& j, const std::map<SHOP_PACK, engine::DateTime>& map);
    static void from_json(const json& j, std::map<SHOP_PACK, engine::DateTime>& map);
};
