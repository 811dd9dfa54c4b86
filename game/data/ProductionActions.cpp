/*
 * Applies novice drops, boost purchases and auto-play purchases to the player model, each inside
 * one PlayerAction. Both purchases check everything in memory first and return the reason when
 * they refuse; only then does the action charge the player, move the end time and save. Time left
 * is handled in whole seconds, while configured durations and stack limits are in minutes.
 */
#include "game/data/ProductionActions.h"

#include <algorithm>
#include <cmath>

#include "game/config/ConfigManager.h"
#include "game/config/ProductConfig.h"
#include "game/config/enums/BUFF.h"
#include "game/config/enums/RESOURCE.h"
#include "game/data/BuffData.h"
#include "game/data/PlayerAction.h"
#include "game/data/ProductData.h"
#include "game/data/QuestData.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"

ActionResult ProductionActions::DispatchNovice(UserProfile& p, FunctionRef<bool()> place,
                                               FunctionRef<void()> tierUp) {
    return PlayerAction::Run("novice drop", [&] {
        // Only a placed unit counts as a drop; a refused one wrote nothing.
        if (!place()) return false;
        if (p.Production) {
            ++p.Production->NoviceProductedForExpert;
            ++p.Production->CurrentTierNoviceReceived;
            p.Production->Save(false);
        }
        // Called after the counts went up, so whatever it reads from them includes this drop.
        tierUp();
        if (p.QuestData) p.QuestData->DoQuestAction(QUEST_ACTION::DISPATCH_NOVICE, 1, true);
        return true;
    });
}

namespace {

const ProductConfig* Product() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->ProductCfg.get() : nullptr;
}

// Rounds down to whole seconds and stops at 0: an end 90.7 seconds ahead gives 90, one already
// past gives 0.
int SecondsLeft(engine::DateTime end, engine::DateTime now) {
    return std::max(0, static_cast<int>(std::floor((end - now).TotalSeconds())));
}

ProductionBuy Stored(ActionResult r) {
    return r == ActionResult::NotStored ? ProductionBuy::NotStored : ProductionBuy::Done;
}

}  // namespace

bool ProductionActions::CanAddMore(int duration, int maxStack, int secondsLeft) {
    // The division drops the part minute: with duration 30 and maxStack 60, 1859 seconds left
    // count as 30 minutes and fit, while 1860 seconds count as 31 and do not.
    return duration + secondsLeft / 60 <= maxStack;
}

bool ProductionActions::AutoCard(AUTO_PLAY_TYPE type, int& duration, int& maxStack) {
    const ProductConfig* cfg = Product();
    // Kinds other than ADS and TICKET get -1 and fail the test below. Both lists must reach the
    // position; otherwise duration and maxStack are left untouched.
    const int id = type == AUTO_PLAY_TYPE::ADS ? 0 : type == AUTO_PLAY_TYPE::TICKET ? 1 : -1;
    if (!cfg || id < 0 || static_cast<std::size_t>(id) >= cfg->AutoDuration.size() ||
        static_cast<std::size_t>(id) >= cfg->AutoMaxStack.size())
        return false;
    duration = cfg->AutoDuration[static_cast<std::size_t>(id)];
    maxStack = cfg->AutoMaxStack[static_cast<std::size_t>(id)];
    return true;
}

ProductionBuy ProductionActions::BuyBoost(UserProfile& p, PRODUCT_BOOST_TYPE type, engine::DateTime now) {
    const ProductConfig* cfg = Product();
    if (!p.Production || !cfg) return ProductionBuy::NoConfig;
    ProductData& data = *p.Production;
    const BoostCfg* running = data.GetCurrentBoostCfg();
    // Compares enum values, so the declared order of PRODUCT_BOOST_TYPE is the ranking of the
    // kinds.
    if (running && type < running->Type) return ProductionBuy::InUse;
    const std::optional<BoostCfg> boost = cfg->GetBoostCfg(type);
    if (!boost || boost->Duration <= 0) return ProductionBuy::NoConfig;
    // Only time of the same kind is carried over; a kind that replaces a lower one starts from 0,
    // which also means the stack limit sees no earlier time.
    const int left = running && running->Type == type ? SecondsLeft(data.ProductionBoostEndTime, now) : 0;
    if (!CanAddMore(boost->Duration, boost->MaxStack, left)) return ProductionBuy::Full;
    const bool gem = type == PRODUCT_BOOST_TYPE::GEM, charged = gem || type == PRODUCT_BOOST_TYPE::TICKET;
    const RESOURCE currency = gem ? RESOURCE::GEM : RESOURCE::PRODUCTION_BOOST_TICKET;
    // A ticket boost costs one ticket. For kinds that are neither GEM nor TICKET, charged is false
    // and this price is not used.
    const std::int64_t price = gem ? cfg->BoostGemCost : 1;
    // A charge is a reward with a negative quantity, so it passes through the same CanGetReward
    // and AddReward as a gift.
    const Reward cost(std::string(EnumName(currency)), -price);
    // Tested when the charge is applied, not only when the confirmation opened.
    if (charged && (p.GetResouces(currency) < price || !p.CanGetReward(cost)))
        return ProductionBuy::NotEnough;
    return Stored(PlayerAction::Run("production boost", [&] {
        // The charge goes first: if it fails, the boost fields are still unchanged, as Run
        // requires of a refusal.
        if (charged && !p.AddReward(cost, AnalyticEnum::Action::ProductionBoost, true, true)) return false;
        data.BoostType = type;
        // With 100 seconds left and a 30-minute boost, the new end is now plus 100 + 1800 = 1900
        // seconds.
        data.ProductionBoostEndTime = now.AddSeconds(left + boost->Duration * 60.0);
        data.Save(true);
        if (p.QuestData) p.QuestData->DoQuestAction(QUEST_ACTION::USE_PRODUCTION_BOOST, 1, true);
        return true;
    }));
}

ProductionBuy ProductionActions::BuyAutoPlay(UserProfile& p, AUTO_PLAY_TYPE type, engine::DateTime now,
                                             bool tutorialVideo) {
    int duration = 0, maxStack = 0;
    if (!p.Production || !AutoCard(type, duration, maxStack) || duration <= 0) return ProductionBuy::NoConfig;
    ProductData& data = *p.Production;
    if (p.BuffData && p.BuffData->BuffAvailable(BUFF::AUTO_PRODUCT)) return ProductionBuy::InUse;
    const int left = SecondsLeft(data.AutoPlayEndTime, now);
    if (!CanAddMore(duration, maxStack, left)) return ProductionBuy::Full;
    const Reward ticket("AUTO_PLAY_TICKET", -1);
    if (type == AUTO_PLAY_TYPE::TICKET &&
        (p.GetResouces(RESOURCE::AUTO_PLAY_TICKET) < 1 || !p.CanGetReward(ticket)))
        return ProductionBuy::NotEnough;
    // The day's remaining videos matter for ADS only, and a tutorial video passes even with none
    // left.
    if (type == AUTO_PLAY_TYPE::ADS && !tutorialVideo && data.AdsAutoPlayRemain <= 0)
        return ProductionBuy::NotEnough;
    return Stored(PlayerAction::Run("auto play", [&] {
        if (type == AUTO_PLAY_TYPE::TICKET &&
            !p.AddReward(ticket, AnalyticEnum::Action::AutoPlay, true, true))
            return false;
        if (type == AUTO_PLAY_TYPE::ADS) {
            if (!tutorialVideo) data.AdsAutoPlayRemain -= 1;
            // Set for a tutorial video too, although that one leaves the remaining count alone.
            data.AdsAutoPlayTime = now;
        }
        // Built from now and the time left, not from the old end: after a lapse left is 0, so the
        // idle gap is not taken off the new time.
        data.AutoPlayEndTime = now.AddSeconds(left + duration * 60.0);
        data.Save(true);
        return true;
    }));
}
