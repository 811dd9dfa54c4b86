/*
 * Lists the saved fields of production, boost and auto play, and finds the configuration of the
 * boost that is still running. That row is copied into a member, so later calls for the same kind
 * need no table lookup.
 */
#include "game/data/ProductData.h"

#include "engine/platform/Clock.h"
#include "game/config/ConfigManager.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

namespace {

// A moment already past, so a boost or auto play whose end time takes this value counts as over.
engine::DateTime FiveMinutesAgo() {
    return engine::Clock::Current()->Now().AddMinutes(-5);
}

}  // namespace

ProductData::ProductData() : BaseUserData(DATA_KEY::PRODUCT_DATA, ::TypeName<ProductData>()) {}

void ProductData::Fields(SavedFields& f) {
    f.Field("NoviceProductedForExpert", NoviceProductedForExpert, 0);
    f.Field("CurrentTier", CurrentTier, 0);
    f.Field("SuppliesReceived", SuppliesReceived, 0);
    f.Field("CurrentTierNoviceReceived", CurrentTierNoviceReceived, 0);
    f.Field("ProductionBoostEndTime", ProductionBoostEndTime, FiveMinutesAgo);
    f.Field("BoostType", BoostType, PRODUCT_BOOST_TYPE::NONE);
    f.Field("AdsAutoPlayRemain", AdsAutoPlayRemain, 0);
    f.Field("AdsAutoPlayTime", AdsAutoPlayTime, FiveMinutesAgo);
    f.Field("AutoPlayEndTime", AutoPlayEndTime, FiveMinutesAgo);
    f.Field("AutoPlayState", AutoPlayState, true);
}

const BoostCfg* ProductData::GetCurrentBoostCfg() {
    // An end time equal to the current time still counts as running.
    if (BoostType == PRODUCT_BOOST_TYPE::NONE || ProductionBoostEndTime < engine::Clock::Current()->Now())
        return nullptr;
    if (boostCfg_ && boostCfg_->Type == BoostType) return &*boostCfg_;
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->ProductCfg) return nullptr;
    // Callers get a pointer into this member, so a lookup for another kind overwrites the row an
    // earlier caller still points to.
    boostCfg_ = cfg->ProductCfg->GetBoostCfg(BoostType);
    return boostCfg_ ? &*boostCfg_ : nullptr;
}
