/*
 * Loads the production, boost, auto-play and supply settings, checks them, and looks up a boost by
 * kind. Load copies the fields without judging them, and Validate then reports values out of range
 * and arrays that do not match. Boosts are stored as parallel arrays, and GetBoostCfg joins one
 * index of them into a BoostCfg; Validate uses the same lookup to find kinds without a row.
 */
#include "game/config/ProductConfig.h"

#include <fmt/format.h>

#include "game/config/ConfigReader.h"

std::optional<BoostCfg> ProductConfig::GetBoostCfg(PRODUCT_BOOST_TYPE type) const {
    std::optional<BoostCfg> found;
    for (std::size_t i = 0; i < BoostType.size(); ++i) {
        if (BoostType[i] != type) continue;
        // A row cut off by a shorter array is passed over, so an earlier complete row of the same
        // kind still counts.
        if (i >= BoostEffect.size() || i >= BoostDuration.size() || i >= BoostMaxStack.size()) continue;
        // The loop goes on after a match, which lets a later row replace an earlier one: with the
        // kind at rows 1 and 3, row 3 is returned.
        found = BoostCfg{type, BoostEffect[i], BoostDuration[i], BoostMaxStack[i]};
    }
    return found;
}

std::unique_ptr<ProductConfig> ProductConfig::Load(ConfigObject& root) {
    auto t = std::make_unique<ProductConfig>();
    root.Field("DefaultNoviceAmount", t->DefaultNoviceAmount);
    root.Field("DefaultProductTime", t->DefaultProductTime);
    root.Field("DefaultHeroBallAmount", t->DefaultHeroBallAmount);
    root.Field("ProductLimit", t->ProductLimit);
    root.Field("ProductTierTimescale", t->ProductTierTimescale);
    root.Field("ProductBonusRequire", t->ProductBonusRequire);
    root.Field("BoostType", t->BoostType);
    root.Field("BoostEffect", t->BoostEffect);
    root.Field("BoostDuration", t->BoostDuration);
    root.Field("BoostMaxStack", t->BoostMaxStack);
    root.Field("BoostGemCost", t->BoostGemCost);
    root.Field("Novice11CombineRatio", t->Novice11CombineRatio);
    root.Field("MaxSuppliesPerDay", t->MaxSuppliesPerDay);
    root.Field("AutoDuration", t->AutoDuration);
    root.Field("AutoMaxStack", t->AutoMaxStack);
    root.Field("MaxAutoPlayAds", t->MaxAutoPlayAds);
    root.Field("SupplyGemRate", t->SupplyGemRate);
    root.Field("SupplyGemAmount", t->SupplyGemAmount);
    root.Field("SupplyGoldBase", t->SupplyGoldBase);
    root.Field("SupplyGoldFactor", t->SupplyGoldFactor);
    // The last four fields are given an empty list as their default, while the fields above are
    // read without one.
    root.Field("ProductTierIndex", t->ProductTierIndex, {});
    root.Field("CombineRewardType", t->CombineRewardType, {});
    root.Field("CombineRewardAmount", t->CombineRewardAmount, {});
    root.Field("AutoType", t->AutoType, {});
    return t;
}

// Collects faults instead of stopping at the first. A later check therefore can't rely on an
// earlier one having passed and has to bound its own indexes.
void ProductConfig::Validate(ConfigReader& reader) const {
    // Taking a double lets int and float fields share the check without losing precision. The
    // negated comparison also reports a NaN.
    auto positive = [&](const char* field, double v) {
        if (!(v > 0)) reader.Error("", field, "must be above 0");
    };
    positive("DefaultNoviceAmount", DefaultNoviceAmount);
    positive("DefaultProductTime", DefaultProductTime);
    positive("DefaultHeroBallAmount", DefaultHeroBallAmount);
    positive("ProductBonusRequire", ProductBonusRequire);
    positive("BoostGemCost", BoostGemCost);
    if (SupplyGoldBase <= 0) reader.Error("", "SupplyGoldBase", "must be above 0");
    if (SupplyGemAmount <= 0) reader.Error("", "SupplyGemAmount", "must be above 0");
    if (SupplyGoldFactor < 0) reader.Error("", "SupplyGoldFactor", "must not be negative");
    // Both ends are accepted: 0 and 100 pass.
    if (SupplyGemRate < 0 || SupplyGemRate > 100)
        reader.Error("", "SupplyGemRate", "is a percent chance, 0 to 100");
    if (Novice11CombineRatio < 0 || Novice11CombineRatio > 100)
        reader.Error("", "Novice11CombineRatio", "is a percent chance, 0 to 100");
    if (MaxSuppliesPerDay < 0) reader.Error("", "MaxSuppliesPerDay", "must not be negative");
    if (MaxAutoPlayAds < 0) reader.Error("", "MaxAutoPlayAds", "must not be negative");

    // The ship reads both tier arrays at its current tier.
    if (ProductLimit.empty()) reader.Error("", "ProductLimit", "must not be empty");
    if (ProductTierTimescale.size() != ProductLimit.size())
        reader.Error("", "ProductTierTimescale",
                     fmt::format("has {} tiers; ProductLimit has {}", ProductTierTimescale.size(),
                                 ProductLimit.size()));
    // Each tier array is walked by its own length, so bad entries are reported even when the two
    // sizes differ.
    for (std::size_t i = 0; i < ProductLimit.size(); ++i)
        if (ProductLimit[i] <= 0) reader.Error("", fmt::format("ProductLimit[{}]", i), "must be above 0");
    for (std::size_t i = 0; i < ProductTierTimescale.size(); ++i)
        if (ProductTierTimescale[i] <= 0)
            reader.Error("", fmt::format("ProductTierTimescale[{}]", i), "must be above 0");

    // Boost rows are parallel, and the boost popup needs a row of each kind.
    const std::size_t n = BoostType.size();
    if (BoostEffect.size() != n || BoostDuration.size() != n || BoostMaxStack.size() != n)
        reader.Error(
            "", "BoostEffect",
            fmt::format("the boost arrays must be parallel: BoostType {}, BoostEffect {}, BoostDuration {}, "
                        "BoostMaxStack {}",
                        n, BoostEffect.size(), BoostDuration.size(), BoostMaxStack.size()));
    // BoostType sets the number of rows checked. The other arrays may be shorter, as a mismatch
    // above is only recorded, hence the bound before each access.
    for (std::size_t i = 0; i < n; ++i) {
        if (BoostType[i] == PRODUCT_BOOST_TYPE::NONE)
            reader.Error("", fmt::format("BoostType[{}]", i), "NONE is not a boost kind");
        if (i < BoostEffect.size() && BoostEffect[i] <= 0)
            reader.Error("", fmt::format("BoostEffect[{}]", i), "must be above 0");
        if (i < BoostDuration.size() && BoostDuration[i] <= 0)
            reader.Error("", fmt::format("BoostDuration[{}]", i), "must be above 0 minutes");
        // One purchase has to fit under the cap: a boost of 30 minutes with a cap of 20 is an
        // error, while a cap of exactly 30 passes.
        if (i < BoostDuration.size() && i < BoostMaxStack.size() && BoostMaxStack[i] < BoostDuration[i])
            reader.Error("", fmt::format("BoostMaxStack[{}]", i), "must be at least the boost's duration");
    }
    // Walks the enum rather than the rows, so a kind added to PRODUCT_BOOST_TYPE also needs a row
    // in the table.
    for (PRODUCT_BOOST_TYPE kind : EnumValues<PRODUCT_BOOST_TYPE>()) {
        if (kind == PRODUCT_BOOST_TYPE::NONE) continue;
        // Going through the lookup means that a kind whose only row is cut off by a shorter array
        // counts as missing too.
        if (!GetBoostCfg(kind))
            reader.Error("", "BoostType", "has no row for " + std::string(EnumName(kind)));
    }

    // The auto-play popup reads card 0 (ads) and card 1 (ticket).
    if (AutoDuration.size() < 2)
        reader.Error("", "AutoDuration", "needs the ad card and the ticket card (2 entries)");
    if (AutoMaxStack.size() != AutoDuration.size())
        reader.Error(
            "", "AutoMaxStack",
            fmt::format("has {} entries; AutoDuration has {}", AutoMaxStack.size(), AutoDuration.size()));
    // Covers cards beyond the first two as well. The cap follows the boost rule: it may equal the
    // card's duration but not fall below it.
    for (std::size_t i = 0; i < AutoDuration.size(); ++i) {
        if (AutoDuration[i] <= 0)
            reader.Error("", fmt::format("AutoDuration[{}]", i), "must be above 0 minutes");
        if (i < AutoMaxStack.size() && AutoMaxStack[i] < AutoDuration[i])
            reader.Error("", fmt::format("AutoMaxStack[{}]", i), "must be at least the card's duration");
    }
    // An empty list passes, which fits the default given in Load; only names that are present are
    // checked.
    for (std::size_t i = 0; i < CombineRewardType.size(); ++i)
        if (!IsRewardCodeName(CombineRewardType[i]))
            reader.Error("", fmt::format("CombineRewardType[{}]", i),
                         "\"" + CombineRewardType[i] + "\" is not a RESOURCE, HERO or BUFF member name");
}
