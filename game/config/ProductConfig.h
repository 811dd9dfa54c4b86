#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/enums/AUTO_PLAY_TYPE.h"
#include "game/config/enums/PRODUCT_BOOST_TYPE.h"

class ConfigObject;
class ConfigReader;

// One production boost kind, built on request from the boost rows.
struct BoostCfg {
    PRODUCT_BOOST_TYPE Type = PRODUCT_BOOST_TYPE::NONE;
    // Production speed multiplier.
    float Effect = 1.0f;
    // Minutes added by one purchase.
    int Duration = 0;
    // Most minutes the boost may hold after a purchase.
    int MaxStack = 0;
};

// Novice production, production boosts, auto play and supply boxes.
class ProductConfig {
  public:
    int DefaultNoviceAmount = 0;
    float DefaultProductTime = 0.0f;
    int DefaultHeroBallAmount = 0;
    // By production ship tier.
    std::vector<int> ProductLimit;
    std::vector<float> ProductTierTimescale;
    int ProductBonusRequire = 0;
    // Parallel boost rows.
    std::vector<PRODUCT_BOOST_TYPE> BoostType;
    std::vector<float> BoostEffect;
    std::vector<int> BoostDuration;
    std::vector<int> BoostMaxStack;
    int BoostGemCost = 0;
    float Novice11CombineRatio = 0.0f;
    int MaxSuppliesPerDay = 0;
    // By auto-play card: index 0 the ad card, 1 the ticket card.
    std::vector<int> AutoDuration;
    std::vector<int> AutoMaxStack;
    int MaxAutoPlayAds = 0;
    float SupplyGemRate = 0.0f;
    std::int64_t SupplyGemAmount = 0;
    std::int64_t SupplyGoldBase = 0;
    float SupplyGoldFactor = 0.0f;

    // Carried by the table; no feature reads them.
    std::vector<int> ProductTierIndex;
    std::vector<std::string> CombineRewardType;
    std::vector<std::int64_t> CombineRewardAmount;
    std::vector<AUTO_PLAY_TYPE> AutoType;

    // The LAST boost row of the kind, or nullopt.
    std::optional<BoostCfg> GetBoostCfg(PRODUCT_BOOST_TYPE type) const;

    static std::unique_ptr<ProductConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
};
