#pragma once

#include "engine/platform/DateTime.h"
#include "game/config/enums/AUTO_PLAY_TYPE.h"
#include "game/config/enums/PRODUCT_BOOST_TYPE.h"
#include "game/core/FunctionRef.h"
#include "game/data/ActionResult.h"

class UserProfile;

// How a boost or auto-play purchase ended.
enum class ProductionBuy {
    Done,
    InUse,      // a higher boost kind runs, or the auto-play subscription does
    NotEnough,  // the gems, the ticket or today's videos are missing
    Full,       // another purchase would pass the kind's most minutes
    NoConfig,   // no row for the kind
    NotStored,  // applied, but the store refused the commit (logged)
};

// The saved side of the production ship, one store transaction per drop.
class ProductionActions {
  public:
    ProductionActions() = delete;

    // A novice the ship drops: place puts it on the field (false: it found
    // no room, and nothing is counted); the production counts, the ship's
    // tier step (tierUp) and the dispatch quest count come with it.
    static ActionResult DispatchNovice(UserProfile& profile, FunctionRef<bool()> place,
                                       FunctionRef<void()> tierUp);

    // A production boost of the kind at `now`: the running kind gets one
    // more duration, a higher kind replaces a lower one (its time dropped),
    // a lower one is refused. The gem or ticket charge, the boost and the
    // quest count are one commit; an ad boost is bought after its video.
    static ProductionBuy BuyBoost(UserProfile& profile, PRODUCT_BOOST_TYPE type, engine::DateTime now);
    // Auto-play time of the kind (ADS after its video, TICKET for one
    // ticket): one card duration added to the time left, in one commit with
    // the ticket or the day's video (a tutorial video counts none).
    static ProductionBuy BuyAutoPlay(UserProfile& profile, AUTO_PLAY_TYPE type, engine::DateTime now,
                                     bool tutorialVideo = false);
    // Another duration fits: the whole minutes left plus one duration stay within maxStack.
    static bool CanAddMore(int duration, int maxStack, int secondsLeft);
    // The auto-play card's minutes by position (0 ADS, 1 TICKET); false without them.
    static bool AutoCard(AUTO_PLAY_TYPE type, int& duration, int& maxStack);
};
