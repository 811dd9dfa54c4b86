/*
 * Fills the HeroLinks slots with lambdas, so that hero screens reach the stat model, game manager
 * and popups without including them. The lambdas look their managers up at each call, so Connect
 * may run before those exist. A missing manager gives an empty or false answer, or a write that is
 * dropped.
 */
#include "game/launch/HeroScreenLinks.h"

#include "game/battle/HeroBaseStat.h"
#include "game/battle/HeroParameter.h"
#include "game/battle/HeroParameterManager.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/PopupSelectReward.h"
#include "game/launch/GameManager.h"
#include "game/modes/preview/ScreenAttackPreview.h"
#include "game/shop/PopupSaleHero.h"

namespace {

// Writes every slot of out, using the loop index as the STAT_TYPE value, so the enum must number
// its stats from 0 without gaps up to kStatCount. A null layer gives all zeros.
void Copy(const std::shared_ptr<HeroBaseStat>& layer, std::array<double, HeroStatLayers::kStatCount>& out) {
    for (int s = 0; s < HeroStatLayers::kStatCount; ++s)
        out[static_cast<std::size_t>(s)] = layer ? layer->GetStatByType(static_cast<STAT_TYPE>(s)) : 0.0;
}

}  // namespace

void HeroScreenLinks::Connect() {
    HeroLinks::Stats = [](HERO code) -> std::optional<HeroStatLayers> {
        const HeroParameterManager* keeper = HeroParameterManager::Peek();
        const HeroParameter* model = keeper ? keeper->Find(code) : nullptr;
        // No model yields nullopt, which a caller can tell apart from a hero whose layers are all
        // zero.
        if (!model) return std::nullopt;
        HeroStatLayers out;
        Copy(model->statAll, out.values[HeroStatLayers::All]);
        Copy(model->statBase, out.values[HeroStatLayers::Base]);
        Copy(model->statUpgrade, out.values[HeroStatLayers::Upgrade]);
        Copy(model->statUpgrade2, out.values[HeroStatLayers::Upgrade2]);
        Copy(model->statBuffTeam, out.values[HeroStatLayers::BuffTeam]);
        Copy(model->statTeamTatic, out.values[HeroStatLayers::TeamTactic]);
        Copy(model->statCommander, out.values[HeroStatLayers::Commander]);
        Copy(model->statChannel, out.values[HeroStatLayers::Channel]);
        // Combat points come from the combined layer alone and are not summed over the others.
        out.combatPoint = model->statAll ? model->statAll->GetCombatPoint() : 0.0;
        return out;
    };
    HeroLinks::SetHolding = [](bool on) {
        if (GameManager* game = GameManager::Peek()) game->IsHoldingUpgradeOrLevelUp = on;
    };
    HeroLinks::IsHolding = [] {
        const GameManager* game = GameManager::Peek();
        return game && game->IsHoldingUpgradeOrLevelUp;
    };
    HeroLinks::ShowSaleHero = [](const ShopPack& pack, const engine::DateTime& end) {
        PopupSaleHero::Show(pack, end);
    };
    HeroLinks::OpenAttackPreview = [](HERO hero, int star) { ScreenAttackPreview::Open(hero, star); };
    PopupSelectReward::Connect();
}
