#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/platform/Ads.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/ProductConfig.h"
#include "game/config/enums/BUFF.h"
#include "game/data/BuffData.h"
#include "game/data/ProductData.h"
#include "game/data/ProductionActions.h"
#include "game/modes/production/PopupAutoPlay.h"
#include "game/modes/production/PopupProductionBoost.h"
#include "game/ui/PopupConfirm.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

using PB = PRODUCT_BOOST_TYPE;

class BoostPopupsTest : public TimedFeatureTest {
  protected:
    ProductData& Product() { return *profile->Production; }
    engine::DateTime Now() { return app.clock().Now(); }
    // A boost of the kind running with that many seconds left.
    void Running(PB type, int seconds) {
        Product().BoostType = type;
        Product().ProductionBoostEndTime = Now().AddSeconds(seconds);
        Product().Save(false);
    }
    double BoostMinutesLeft() { return (Product().ProductionBoostEndTime - Now()).TotalMinutes(); }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
    static std::string TextOf(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : "<none>"; }
};

// Same kind adds, higher replaces (its time dropped), lower is refused; a
// purchase fits while the whole minutes left plus one duration stay within
// the most minutes (ADS: 30 of 120; GEM and TICKET: 60 of 240).
TEST_F(BoostPopupsTest, BoostRules) {
    struct Case {
        PB running;
        int secondsLeft;
        PB bought;
        ProductionBuy outcome;
        PB after;
        double minutesAfter;
    };
    const Case cases[] = {
        {PB::NONE, 0, PB::ADS, ProductionBuy::Done, PB::ADS, 30},
        {PB::ADS, 600, PB::ADS, ProductionBuy::Done, PB::ADS, 40},
        {PB::ADS, 90 * 60 + 59, PB::ADS, ProductionBuy::Done, PB::ADS, 120 + 59 / 60.0},
        {PB::ADS, 91 * 60, PB::ADS, ProductionBuy::Full, PB::ADS, 91},
        {PB::GEM, 600, PB::TICKET, ProductionBuy::Done, PB::TICKET, 60},
        {PB::GEM, 600, PB::ADS, ProductionBuy::InUse, PB::GEM, 10},
        {PB::TICKET, 180 * 60, PB::TICKET, ProductionBuy::Done, PB::TICKET, 240},
        {PB::TICKET, 181 * 60, PB::TICKET, ProductionBuy::Full, PB::TICKET, 181},
        {PB::GEM, -5, PB::ADS, ProductionBuy::Done, PB::ADS, 30},  // an ended boost counts as none
    };
    for (const Case& c : cases) {
        Hold(RESOURCE::GEM, 1000);
        Hold(RESOURCE::PRODUCTION_BOOST_TICKET, 5);
        Running(c.running, c.secondsLeft);
        EXPECT_EQ(ProductionActions::BuyBoost(*profile, c.bought, Now()), c.outcome)
            << EnumName(c.running) << " " << c.secondsLeft << " " << EnumName(c.bought);
        EXPECT_EQ(Product().BoostType, c.after);
        EXPECT_NEAR(BoostMinutesLeft(), c.minutesAfter, 1e-6) << EnumName(c.bought) << " " << c.secondsLeft;
    }
}

// The charge is tested when OK is pressed: gems spent while the
// confirmation stood buy nothing, with the warning; enough gems pay and
// boost in one commit.
TEST_F(BoostPopupsTest, AGemBoostChargedAtOkOrNotAtAll) {
    const int cost = config->ProductCfg->BoostGemCost;
    Hold(RESOURCE::GEM, cost);
    PopupProductionBoost* popup = PopupProductionBoost::Show();
    ASSERT_NE(popup, nullptr);
    app.StepSeconds(0.6);
    Tap(popup->UseGem.ConfirmButton.get());
    auto* confirm = Open<PopupConfirm>(UI_PANEL::PopupConfirm);
    ASSERT_NE(confirm, nullptr);
    app.StepSeconds(0.6);
    Hold(RESOURCE::GEM, cost - 1);  // spent elsewhere meanwhile
    Tap(confirm->btnOK.get());
    EXPECT_TRUE(WarningShows());
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), cost - 1);
    EXPECT_EQ(Product().GetCurrentBoostCfg(), nullptr);

    Hold(RESOURCE::GEM, cost + 7);
    app.StepSeconds(2.5);
    Tap(popup->UseGem.ConfirmButton.get());
    confirm = Open<PopupConfirm>(UI_PANEL::PopupConfirm);
    ASSERT_NE(confirm, nullptr);
    app.StepSeconds(0.6);
    Tap(confirm->btnOK.get());
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 7);
    ASSERT_NE(Product().GetCurrentBoostCfg(), nullptr);
    EXPECT_EQ(Product().BoostType, PB::GEM);
    EXPECT_EQ(popup->activeBoost, &popup->UseGem);
    EXPECT_TRUE(Shown(popup->UseGem.ActiveFX));

    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Production->BoostType, PB::GEM);
    EXPECT_EQ(next.GetResouces(RESOURCE::GEM), 7);
}

// An ad boost comes only from a finished video; a lower kind while a
// higher runs shows the warning and no video.
TEST_F(BoostPopupsTest, AnAdBoostNeedsAFinishedVideoAndNoHigherKind) {
    PopupProductionBoost* popup = PopupProductionBoost::Show();
    app.StepSeconds(0.6);
    engine::Ads::SetOutcome(engine::AdOutcome::Skipped);
    Tap(popup->WatchAd.ConfirmButton.get());
    app.StepSeconds(1.5);
    EXPECT_EQ(Product().GetCurrentBoostCfg(), nullptr);

    engine::Ads::SetOutcome(engine::AdOutcome::Finished);
    Tap(popup->WatchAd.ConfirmButton.get());
    app.StepSeconds(1.5);
    ASSERT_NE(Product().GetCurrentBoostCfg(), nullptr);
    EXPECT_EQ(Product().BoostType, PB::ADS);
    EXPECT_EQ(popup->activeBoost, &popup->WatchAd);

    Running(PB::GEM, 600);
    popup->Close();
    app.StepSeconds(0.6);
    popup = PopupProductionBoost::Show();
    app.StepSeconds(0.6);
    const std::size_t videos = engine::Ads::Shown().size();
    Tap(popup->WatchAd.ConfirmButton.get());
    app.StepSeconds(1.5);
    EXPECT_EQ(engine::Ads::Shown().size(), videos);
    EXPECT_EQ(Product().BoostType, PB::GEM);
}

// The card follows the clock: the time left while it runs, the idle look
// at the next second after it ends, and on an opening after its end even
// though the kind is still saved.
TEST_F(BoostPopupsTest, TheCardTurnsIdleWhenTheBoostEnds) {
    Running(PB::GEM, 3);
    PopupProductionBoost* popup = PopupProductionBoost::Show();
    app.StepSeconds(0.6);
    EXPECT_EQ(popup->activeBoost, &popup->UseGem);
    EXPECT_EQ(TextOf(popup->UseGem.TimeLeftText), "Lasts for 00:00:03");
    EXPECT_TRUE(Shown(popup->UseGem.ActiveFX));
    app.clock().Advance(4.0);
    Tick();
    EXPECT_EQ(popup->activeBoost, nullptr);
    EXPECT_EQ(TextOf(popup->UseGem.TimeLeftText), "Lasts for --:--:--");
    EXPECT_FALSE(Shown(popup->UseGem.ActiveFX));
    EXPECT_TRUE(Shown(popup->UseGem.ConfirmObject));

    popup->Close();
    app.StepSeconds(0.6);
    popup = PopupProductionBoost::Show();
    app.StepSeconds(0.6);
    EXPECT_EQ(Product().BoostType, PB::GEM);
    for (PopupProductionBoostCard* card : {&popup->WatchAd, &popup->UseGem, &popup->UseTicket}) {
        EXPECT_FALSE(Shown(card->ActiveFX));
        EXPECT_EQ(TextOf(card->TimeLeftText), "Lasts for --:--:--");
    }
    EXPECT_EQ(TextOf(popup->UseGem.MaxDurationText), "Max duration: 04:00:00");
}

// Auto-play time: one card duration per purchase while it fits (the ticket
// card here 60 of 240 minutes), a ticket or one of today's videos spent
// with it, nothing with the subscription buff.
TEST_F(BoostPopupsTest, AutoPlayRules) {
    config->ProductCfg->AutoDuration = {30, 60};
    config->ProductCfg->AutoMaxStack = {120, 240};
    struct Case {
        AUTO_PLAY_TYPE type;
        int secondsLeft, tickets, videos;
        ProductionBuy outcome;
        double minutesAfter;
        int ticketsAfter, videosAfter;
    };
    using A = AUTO_PLAY_TYPE;
    const Case cases[] = {
        {A::TICKET, 0, 1, 0, ProductionBuy::Done, 60, 0, 0},
        {A::TICKET, 180 * 60 + 59, 1, 0, ProductionBuy::Done, 240 + 59 / 60.0, 0, 0},
        {A::TICKET, 181 * 60, 1, 0, ProductionBuy::Full, 181, 1, 0},
        {A::TICKET, 0, 0, 3, ProductionBuy::NotEnough, 0, 0, 3},
        {A::ADS, 90 * 60, 0, 3, ProductionBuy::Done, 120, 0, 2},
        {A::ADS, 91 * 60, 0, 3, ProductionBuy::Full, 91, 0, 3},
        {A::ADS, 0, 0, 0, ProductionBuy::NotEnough, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Hold(RESOURCE::AUTO_PLAY_TICKET, c.tickets);
        Product().AdsAutoPlayRemain = c.videos;
        Product().AutoPlayEndTime = Now().AddSeconds(c.secondsLeft);
        EXPECT_EQ(ProductionActions::BuyAutoPlay(*profile, c.type, Now()), c.outcome)
            << EnumName(c.type) << " " << c.secondsLeft;
        EXPECT_NEAR(std::max(0.0, (Product().AutoPlayEndTime - Now()).TotalMinutes()), c.minutesAfter, 1e-6);
        EXPECT_EQ(profile->GetResouces(RESOURCE::AUTO_PLAY_TICKET), c.ticketsAfter);
        EXPECT_EQ(Product().AdsAutoPlayRemain, c.videosAfter);
    }
    // The tutorial's video is free of the day's count.
    Product().AutoPlayEndTime = Now();
    EXPECT_EQ(ProductionActions::BuyAutoPlay(*profile, A::ADS, Now(), true), ProductionBuy::Done);
    EXPECT_EQ(Product().AdsAutoPlayRemain, 0);
    profile->BuffData->AddBuff(BUFF::AUTO_PRODUCT, -1);
    Hold(RESOURCE::AUTO_PLAY_TICKET, 1);
    EXPECT_EQ(ProductionActions::BuyAutoPlay(*profile, A::TICKET, Now()), ProductionBuy::InUse);
}

// A finished video adds the ad card's time and starts the 10 s cooldown:
// reopened 5 s later the button is off and the countdown reads 00:05; at
// 0 the button returns.
TEST_F(BoostPopupsTest, TheVideoCooldownHoldsTheAdCardForTenSeconds) {
    Product().AdsAutoPlayRemain = 2;
    PopupAutoPlay* popup = PopupAutoPlay::Show();
    ASSERT_NE(popup, nullptr);
    app.StepSeconds(0.6);
    EXPECT_FALSE(Shown(popup->Toggle.ToggleObject));  // no time, no buff: no switch
    Tap(popup->WatchAd.ConfirmButton.get());
    app.StepSeconds(1.2);
    EXPECT_EQ(Product().AdsAutoPlayRemain, 1);
    EXPECT_GT(Product().AutoPlayEndTime, Now().AddMinutes(28));
    EXPECT_TRUE(popup->isCouldown);
    EXPECT_TRUE(Shown(popup->Toggle.ToggleObject));
    EXPECT_EQ(TextOf(popup->WatchAdInfoText), "1/" + std::to_string(config->ProductCfg->MaxAutoPlayAds));
    popup->Close();
    app.StepSeconds(0.6);

    app.clock().Set(Product().AdsAutoPlayTime.AddSeconds(5));
    popup = PopupAutoPlay::Show();
    EXPECT_FALSE(popup->WatchAd.ConfirmButton->interactable());
    EXPECT_TRUE(Shown(popup->objAdsCouldown));
    EXPECT_EQ(TextOf(popup->txtAdsCouldown), "00:05");
    app.clock().Advance(5.0);
    Tick();
    EXPECT_TRUE(popup->WatchAd.ConfirmButton->interactable());
    EXPECT_FALSE(Shown(popup->objAdsCouldown));
}

// The permanent subscription: its timer, both cards' message and nothing to buy.
TEST_F(BoostPopupsTest, APermanentSubscriptionShowsOnBothCards) {
    profile->BuffData->AddBuff(BUFF::AUTO_PRODUCT, -1);
    PopupAutoPlay* popup = PopupAutoPlay::Show();
    app.StepSeconds(0.6);
    EXPECT_EQ(TextOf(popup->TimerText), "Permanent");
    for (PopupAutoPlayCard* card : {&popup->WatchAd, &popup->UseTicket}) {
        EXPECT_FALSE(Shown(card->ConfirmObject));
        EXPECT_EQ(TextOf(card->StateDescriptionText), "Auto play is permanently active");
    }
    EXPECT_TRUE(Shown(popup->Toggle.ToggleObject));
    const bool state = Product().AutoPlayState;
    Tap(popup->Toggle.ToggleButton.get());
    EXPECT_EQ(Product().AutoPlayState, !state);
    Tap(popup->CloseButton.get());
    app.StepSeconds(0.6);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Relaunch().Production->AutoPlayState, !state);
}

}  // namespace
