/*
 * Grants rewards, sells packs, adds mails and spends rush charges on a loaded profile, checking
 * that each step applies whole or not at all. Tests call the profile, then compare its balances
 * and purchase records with what the replaced hooks recorded. Relaunch reads the profile back from
 * the store, so checks after it cover what was saved and not just what is in memory. Packs priced
 * in game currency are settled within the call, while store products need an app.Step before their
 * rewards arrive. The rush and kill fixtures build on the same setup.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/store/StoreService.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/GetPositionPlayer.h"
#include "game/config/IAPSystem.h"
#include "game/config/ShopPack.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/data/FormationData.h"
#include "game/data/HeroesData.h"
#include "game/data/IAPData.h"
#include "game/data/OtherData.h"
#include "game/data/ResourceData.h"
#include "game/data/ZoneData.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/production/BuffManager.h"
#include "support/LogCapture.h"
#include "support/MainThreadAllocations.h"

namespace {

// A loaded profile beside a main field: the spawn grid on a camera, the
// field's units, the aggregator; what the player is told is recorded.
class GrantTest : public ProfileTest {
  protected:
    // The camera gets its size and aspect before the spawn grid is made from it, and the field and
    // buff instances are fetched before the profile loads. The recording hooks come last, so
    // anything reported during loading stays out of the lists the tests compare.
    void SetUp() override {
        ProfileTest::SetUp();
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetAspect(2);
        GetPositionPlayer::Instance()->InitFindEmptyPosition(camera);
        field = PlayerInGameManager::Instance();
        buffs = BuffManager::Instance();
        NewProfile().LoadData();
        buffs->UpdateBuff();
        hub = EventGlobalManager::Instance();
        UserDataLinks::ShowWarning = [this](const std::string& key, float) { warnings.push_back(key); };
        UserDataLinks::PlaySound = [this](const std::string& s) { sounds.push_back(s); };
        UserDataLinks::ShowReward = [this](const RewardList& r, const std::string&, float) {
            shown.push_back(r.AllRewards().size());
        };
    }
    // The pointer is read on each call, so this gives the profile the fixture holds now. A
    // reference kept across a change of profile would not follow it.
    UserProfile& P() { return *profile; }
    // Sets a balance to exactly q by adding the difference: with 50 gems held, Hold(GEM, 300) adds
    // 250. The save puts the amount in the store too, so a relaunch starts from it.
    void Hold(RESOURCE code, std::int64_t q) {
        P().Resources->UpdateResource(code, q - P().GetResouces(code), false);
        P().Resources->Save(true);
    }
    // A pack that was not bought yet has no record at all; that reads as 0 here, so tests can
    // compare counts before the first purchase.
    int Bought(SHOP_PACK pack) {
        const PackData* record = P().IAP->GetPack(pack);
        return record ? record->BuyCount : 0;
    }

    // These point to shared instances that the fixture does not own.
    PlayerInGameManager* field = nullptr;
    BuffManager* buffs = nullptr;
    EventGlobalManager* hub = nullptr;
    std::vector<std::string> warnings, sounds;
    // One element per reward popup, holding the number of entries in its list.
    std::vector<std::size_t> shown;
};

TEST_F(GrantTest, NovicesStandOnFreeSpotsOrWaitInTheFormation) {
    EXPECT_TRUE(P().AddReward("NOVICE3", 3, AnalyticEnum::Action::Other));
    ASSERT_EQ(field->ListNovices.size(), 3u);
    // Equal positions collapse in a set, so three entries prove that no two novices share a spot.
    std::set<std::pair<float, float>> spots;
    for (const AbsPlayerController* unit : field->ListNovices) {
        engine::Vector3 p = unit->transform()->position();
        spots.insert({p.x, p.y});
        EXPECT_GE(p.x, -9.0f);
        EXPECT_LE(p.x, 0.0f);
    }
    EXPECT_EQ(spots.size(), 3u);
    EXPECT_EQ(P().Formation->CampaignNovices.size(), 3u);

    // In another mode the novices are queued, and the formation is saved even without save.
    Context::modePlay = MODE_PLAY::ELEMENT_MODE;
    EXPECT_TRUE(P().AddReward("NOVICE3", 3, AnalyticEnum::Action::Other, false, false));
    Context::modePlay = MODE_PLAY::NORMAL_MODE;
    // The field keeps its three units while the formation grows from 3 to 6, so the formation is
    // the full list and the field just the part that is standing.
    EXPECT_EQ(field->ListNovices.size(), 3u);
    EXPECT_EQ(P().Formation->CampaignNovices.size(), 6u);
    EXPECT_EQ(Relaunch().Formation->CampaignNovices.size(), 6u);
}

TEST_F(GrantTest, TheCollectTallyCountsWithoutSave) {
    int quests = 0;
    hub->OnUpdateQuest.AddListener(this, 1, [&] { ++quests; });
    EXPECT_TRUE(P().AddReward(Reward("AKASHA", 1), AnalyticEnum::Action::Other, false, false));
    EXPECT_EQ(quests, 1);
    // at() throws when the action has no tally, so a missing entry fails the test instead of
    // reading as 0.
    EXPECT_EQ(P().listQuestActionOnAddReward.at(QUEST_ACTION::COLLECT_LEGEND), 1);
    // A grant without heroes counts nothing.
    EXPECT_TRUE(P().AddReward("GOLD", 5, AnalyticEnum::Action::Other, false, false));
    EXPECT_EQ(quests, 1);
}

// A grant started while another is applied (here from the currency log)
// leaves the outer grant's entries as they were.
TEST_F(GrantTest, AGrantInsideAGrantKeepsBothWhole) {
    const std::int64_t gold = P().GetResouces(RESOURCE::GOLD), gem = P().GetResouces(RESOURCE::GEM);
    bool nested = false;
    UserDataLinks::LogEarnCurrency = [&](RESOURCE code, AnalyticEnum::Action, std::int64_t) {
        // The inner grant earns currency and calls this hook again. The gold check stops it there,
        // and the flag lets only the first gold entry start an inner grant.
        if (code != RESOURCE::GOLD || nested) return;
        nested = true;
        EXPECT_TRUE(P().AddReward(Reward("GEM", 7), AnalyticEnum::Action::Other, false, true));
    };
    RewardList both;
    both.Add("GOLD", 10);
    both.Add("GEM", 2);
    both.Add("GOLD", 1);
    EXPECT_TRUE(P().AddReward(both, AnalyticEnum::Action::Other, false, true));
    // Gold gets 10 + 1 from the outer list. Gems get 2 from the outer list and 7 from the inner
    // grant, so either one overwriting the other's entries would show as a wrong sum.
    EXPECT_EQ(P().GetResouces(RESOURCE::GOLD), gold + 11);
    EXPECT_EQ(P().GetResouces(RESOURCE::GEM), gem + 9);
    // Adding GOLD a second time raised the first entry to 11 instead of making a third one.
    ASSERT_EQ(both.Count(), 2u);  // the caller's list is not changed
    EXPECT_EQ(both.AllRewards()[0].Quantity, 11);
    // A refused grant changes nothing.
    EXPECT_FALSE(P().AddReward("GOLD", -(gold + 12), AnalyticEnum::Action::Other, false, false));
    // The refused grant asked for one more than the gold + 11 held, which would have left the
    // balance at -1.
    EXPECT_EQ(P().GetResouces(RESOURCE::GOLD), gold + 11);
}

// Merges and supply boxes grant every few seconds: once warm they build no lists.
TEST_F(GrantTest, GrantsAllocateNothingOnceWarm) {
    if (!testing_support::MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    RewardList list;
    list.Add("GOLD", 3);
    list.Add("ACADEMY_COIN", 2);
    // Covers the three ways to pass a reward: a name with a quantity, a single Reward and a list.
    // The same calls run twice, so whatever the first run sets up is there for the counted one.
    const auto grantAll = [&] {
        EXPECT_TRUE(P().AddReward("ACADEMY_COIN", 5, AnalyticEnum::Action::MergeNovice, false, true));
        EXPECT_TRUE(P().AddReward(Reward("GOLD", 4), AnalyticEnum::Action::SupplyBox, false, true));
        EXPECT_TRUE(P().AddReward(list, AnalyticEnum::Action::Other, false, true));
    };
    grantAll();  // warm
    // Read before counting is armed, so that only the grants and their checks fall within the
    // counted stretch.
    const std::int64_t gold = P().GetResouces(RESOURCE::GOLD);
    testing_support::MainThreadAllocations::Arm();
    grantAll();
    EXPECT_EQ(testing_support::MainThreadAllocations::Disarm(), 0);
    // One run gives 4 gold from the single reward and 3 from the list. The sum shows that the
    // counted run did its work and was not cheap merely because it was refused.
    EXPECT_EQ(P().GetResouces(RESOURCE::GOLD), gold + 7);
}

TEST_F(GrantTest, APackIsPaidAndCountedOnlyAsAWhole) {
    Hold(RESOURCE::GEM, 100);
    P().BuyShopPack(SHOP_PACK::EvolveStonePack1);  // 50 stones for 250 gems
    EXPECT_EQ(P().GetResouces(RESOURCE::GEM), 100);
    EXPECT_EQ(P().GetResouces(RESOURCE::EVO_STONE), 0);
    EXPECT_EQ(Bought(SHOP_PACK::EvolveStonePack1), 0);
    EXPECT_EQ(warnings, std::vector<std::string>{"INSUFFICIENT_RESOURCES_WARNING"});
    EXPECT_EQ(sounds, std::vector<std::string>{"NOT_ENOUGH_CURENCY"});

    // Now the 250 gems can be paid: 300 - 250 leaves 50.
    Hold(RESOURCE::GEM, 300);
    P().BuyShopPack(SHOP_PACK::EvolveStonePack1);
    EXPECT_EQ(P().GetResouces(RESOURCE::GEM), 50);
    EXPECT_EQ(P().GetResouces(RESOURCE::EVO_STONE), 50);
    EXPECT_EQ(Bought(SHOP_PACK::EvolveStonePack1), 1);
    // One element after two attempts: the unaffordable purchase showed no reward, and the paid one
    // showed a list of a single entry.
    EXPECT_EQ(shown, std::vector<std::size_t>{1});

    // A pack whose rewards cannot be granted is neither paid nor counted.
    ShopPack& pack = const_cast<ShopPack&>(*P().IAPCfg->GetShopPack(SHOP_PACK::EvolveStonePack1));
    // The loaded table entry itself is edited, so the purchase below, which looks the pack up by
    // its id, finds the reward that cannot be granted.
    pack.RewardCodeName = {"LISA"};
    pack.RewardQuantity = {-1};
    // Enough gems to pay, so the refusal can only come from the reward.
    Hold(RESOURCE::GEM, 300);
    testing_support::LogCapture log;
    P().BuyShopPack(SHOP_PACK::EvolveStonePack1);
    EXPECT_EQ(P().GetResouces(RESOURCE::GEM), 300);
    EXPECT_EQ(Bought(SHOP_PACK::EvolveStonePack1), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "EvolveStonePack1 refused"));

    UserProfile& next = Relaunch();
    EXPECT_EQ(next.GetResouces(RESOURCE::EVO_STONE), 50);
    EXPECT_EQ(next.IAP->GetPack(SHOP_PACK::EvolveStonePack1)->BuyCount, 1);
}

TEST_F(GrantTest, StoreProductPacksComeOnlyFromAVerifiedPurchase) {
    std::vector<IAP_PRODUCT> revenue, first;
    UserDataLinks::LogRevenueFromIAP = [&](IAP_PRODUCT p) { revenue.push_back(p); };
    UserDataLinks::LogFirstIAP = [&](IAP_PRODUCT p) { first.push_back(p); };

    // A purchase notice without a purchase grants nothing.
    testing_support::LogCapture log;
    hub->OnBuyShopPack.Raise(SHOP_PACK::DiamondPack1);
    EXPECT_EQ(P().GetResouces(RESOURCE::DIAMOND), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no verified purchase"));

    // The store answers on the next frame.
    P().BuyShopPack(SHOP_PACK::DiamondPack1);
    EXPECT_EQ(P().GetResouces(RESOURCE::DIAMOND), 0);
    app.Step();
    EXPECT_EQ(P().GetResouces(RESOURCE::DIAMOND), 80);
    EXPECT_EQ(Bought(SHOP_PACK::DiamondPack1), 1);
    EXPECT_TRUE(P().IAP->PurchasedAnyPack);

    // A cancelled purchase grants nothing; the first-purchase event came once.
    engine::StoreService::Instance().SetNextOutcome(engine::StoreService::Outcome::Cancelled);
    // The cancelled outcome is used up by this purchase. The next one succeeds, so the diamonds go
    // from 80 to 160 and the count from 1 to 2.
    P().BuyShopPack(SHOP_PACK::DiamondPack1);
    app.Step();
    P().BuyShopPack(SHOP_PACK::DiamondPack1);
    app.Step();
    EXPECT_EQ(P().GetResouces(RESOURCE::DIAMOND), 160);
    EXPECT_EQ(Bought(SHOP_PACK::DiamondPack1), 2);
    // Revenue is logged for each completed purchase, here two, and not for the cancelled one.
    EXPECT_EQ(revenue.size(), 2u);
    EXPECT_EQ(first.size(), 1u);
    // A later notice cannot reuse a purchase.
    hub->OnBuyShopPack.Raise(SHOP_PACK::DiamondPack1);
    EXPECT_EQ(P().GetResouces(RESOURCE::DIAMOND), 160);
}

TEST_F(GrantTest, PowerUpAndSalePacks) {
    int powerUps = 0, reloads = 0;
    hub->OnBuyPowerUpPack.AddListener(this, 1, [&] { ++powerUps; });
    hub->OnReloadShopSale.AddListener(this, 2, [&] { ++reloads; });
    Hold(RESOURCE::DIAMOND, 5000);
    P().BuyShopPack(SHOP_PACK::PowerUp_Pack3);
    // Pack 3 mails from level 5 on; a new player has none due yet.
    EXPECT_EQ(P().IAP->listActivePowerUpPack, (std::vector<std::array<int, 2>>{{2, 0}}));
    EXPECT_TRUE(P().Other->listMail.empty());
    EXPECT_EQ(powerUps, 1);
    // The pack costs 300 of the 5000 diamonds.
    EXPECT_EQ(P().GetResouces(RESOURCE::DIAMOND), 4700);

    // A level-up sale with a follow-up starts the follow-up.
    const ShopPack& sale = *P().IAPCfg->GetShopSalePack(SHOP_PACK::Sale_Levelup40);
    // The sale is made active by hand, starting now, so that the purchase has an entry to remove.
    P().IAP->dicActiveSaleLevelup[SHOP_PACK::Sale_Levelup40] = engine::Clock::Current()->Now();
    P().OnBuySaleLegendPack(sale);
    EXPECT_EQ(P().GetResouces(RESOURCE::DIAMOND), 4700 - 480);
    EXPECT_EQ(P().IAP->dicActiveSaleLevelup.count(SHOP_PACK::Sale_Levelup40), 0u);
    EXPECT_EQ(P().IAP->dicActiveSaleLevelup.count(SHOP_PACK::Sale_Levelup40_2), 1u);
    EXPECT_EQ(reloads, 1);

    // A legend sale offered for one hero ends when its pack, naming that hero first, is bought.
    SaleLegendData offer;
    offer.packName = SHOP_PACK::Sale_Legend1;
    offer.timeBegin = engine::Clock::Current()->Now();
    offer.heroName = HERO::AKASHA;
    P().IAP->listActiveSaleLegend = {offer};
    // The hero is changed on a copy, which leaves the shared table as it was. The offer and the
    // pack's first reward must name the same hero for the offer to end.
    ShopPack legend = P().IAPCfg->GetShopSalePack(SHOP_PACK::Sale_Legend1)->Clone();
    legend.RewardCodeName[0] = "AKASHA";
    P().OnBuySaleLegendPack(legend);
    EXPECT_TRUE(P().IAP->listActiveSaleLegend.empty());
    EXPECT_NE(P().Heroes->GetHero(HERO::AKASHA), nullptr);
    EXPECT_EQ(reloads, 2);
    EXPECT_TRUE(Relaunch().IAP->listActiveSaleLegend.empty());

    // Unaffordable: nothing at all.
    Hold(RESOURCE::DIAMOND, 10);
    P().OnBuySaleLegendPack(*P().IAPCfg->GetShopSalePack(SHOP_PACK::Sale_Levelup40_2));
    // No reload was raised, and the follow-up sale started above is still the one active entry, so
    // it can be bought later.
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(P().IAP->dicActiveSaleLevelup.size(), 1u);
}

TEST_F(GrantTest, AMailIdIsNeverOneInTheBox) {
    // The same seed is set twice: the first time to learn which number is drawn, the second to
    // make AddMail begin from that same draw. The range has to match the one AddMail uses, or no
    // collision is provoked.
    engine::Random::Seed(99);
    const std::string drawn = std::to_string(engine::Random::Range(1, 9999999));
    engine::Random::Seed(99);
    P().Other->listMail.emplace_back(drawn, std::vector<std::string>{}, std::vector<std::int64_t>{}, "t", "c",
                                     engine::Clock::Current()->Now().AddDays(1), 0, false);
    P().AddMail({"GEM"}, {5}, "title", "content", engine::Clock::Current()->Now().AddDays(30));
    ASSERT_EQ(P().Other->listMail.size(), 2u);
    const MailData& mail = P().Other->listMail.back();
    // The drawn number was already in the box, so another id had to be found.
    EXPECT_NE(mail.id, drawn);
    EXPECT_TRUE(mail.isOffline);
    EXPECT_EQ(mail.status, 0);
    EXPECT_EQ(Relaunch().Other->listMail.size(), 2u);
}

// Sets the zone to stage 20 of 50, below the top where a rush is refused, with room for three
// charges and a cooldown of 600 seconds. The hooks record notification delays, offered prices and
// cancellations.
class RushTest : public GrantTest {
  protected:
    void SetUp() override {
        GrantTest::SetUp();
        ZoneData* zone = P().Campaign->GetCurrentZone();
        zone->MaxStage = 50;
        zone->SetCurrentStage(20);
        buffs->MaxRushCount = 3;
        buffs->RushCooldown = 600;
        UserDataLinks::ScheduleNotification = [this](PushNotificationType, const std::string&, int s) {
            scheduled.push_back(s);
        };
        UserDataLinks::CancelNotification = [this](PushNotificationType) { ++cancelled; };
        // The callback is stored and not run, so a test can act as the player and confirm after
        // changing the balance, or leave the offer unanswered.
        UserDataLinks::ConfirmSpend = [this](const std::string&, const std::string&,
                                             const std::vector<std::string>&, const std::string&,
                                             const Reward& cost, std::function<void()> ok) {
            prices.push_back(cost.Quantity);
            confirm = std::move(ok);
        };
        hub->OnStartRush.AddListener(this, 1, [this] { ++rushes; });
    }
    std::vector<int> scheduled;
    std::vector<std::int64_t> prices;
    // Empty until the first offer, then holds the callback of the latest one; calling it while
    // empty would throw.
    std::function<void()> confirm;
    int cancelled = 0, rushes = 0;
};

TEST_F(RushTest, SpendingAChargeFromFullStartsTheCooldown) {
    P().Other->RushRemain = 3;
    // Compared for equality further down, so the test clock must not move except through Advance.
    const engine::DateTime now = engine::Clock::Current()->Now();
    EXPECT_TRUE(P().CheckRushCondition());
    EXPECT_EQ(P().Other->RushRemain, 2);
    EXPECT_EQ(P().Other->LastRushTime, now);
    EXPECT_EQ(rushes, 1);
    // One charge is missing, so all are back after one full cooldown.
    EXPECT_EQ(scheduled, std::vector<int>{600});
    EXPECT_EQ(cancelled, 1);

    // Not from full: the cooldown runs on; a rushing field starts no second rush.
    app.clock().Advance(engine::TimeSpan::FromSeconds(100));
    field->IsRush = true;
    // A charge is still spent, from 2 to 1, although no rush event follows.
    EXPECT_TRUE(P().CheckRushCondition());
    EXPECT_EQ(P().Other->LastRushTime, now);
    EXPECT_EQ(rushes, 1);
    // Two charges are now missing and 100 seconds of the first cooldown have passed: 1200 - 100 =
    // 1100 seconds until full. Restarting the cooldown here would lose those 100 seconds.
    EXPECT_EQ(scheduled.back(), 2 * 600 - 100);
    EXPECT_EQ(Relaunch().Other->RushRemain, 1);
}

TEST_F(RushTest, ChargesAreBoughtAtTheTablesPriceUntilTheDailyCap) {
    // At the zone's last stage the check ends with a warning, before any charge is offered for
    // sale.
    P().Campaign->GetCurrentZone()->SetCurrentStage(50);
    EXPECT_FALSE(P().CheckRushCondition());
    EXPECT_EQ(warnings, std::vector<std::string>{"RushHighestStage"});
    P().Campaign->GetCurrentZone()->SetCurrentStage(20);

    P().Other->RushRemain = 0;
    P().Other->RushBought = 1;
    Hold(RESOURCE::GEM, 150);
    // False means that no rush starts now; the call has only made the offer. With one charge
    // bought before, the price is 100, which leaves 50 of the 150 gems once confirmed.
    EXPECT_FALSE(P().CheckRushCondition());
    ASSERT_TRUE(confirm);
    EXPECT_EQ(prices, std::vector<std::int64_t>{100});
    confirm();
    EXPECT_EQ(P().GetResouces(RESOURCE::GEM), 50);
    EXPECT_EQ(P().Other->RushBought, 2);
    EXPECT_EQ(P().Other->RushRemain, 1);

    // Not enough gems at confirmation: nothing is counted.
    P().Other->RushRemain = 0;
    EXPECT_FALSE(P().CheckRushCondition());
    // The balance is checked when the player confirms and not just when the offer is made, so 50
    // gems buy nothing and the count stays at 2.
    confirm();
    EXPECT_EQ(P().Other->RushBought, 2);
    EXPECT_EQ(P().GetResouces(RESOURCE::GEM), 50);
    EXPECT_EQ(sounds, std::vector<std::string>{"NOT_ENOUGH_CURENCY"});

    // Past the table the last price holds; at the cap nothing more is offered.
    P().Other->RushBought = 4;
    EXPECT_FALSE(P().CheckRushCondition());
    EXPECT_EQ(prices.back(), 300);
    P().Other->RushBought = 5;
    // Emptied so that any offer made at the cap would show up.
    prices.clear();
    EXPECT_FALSE(P().CheckRushCondition());
    EXPECT_TRUE(prices.empty());
    EXPECT_EQ(warnings.back(), "MaxRushBought");
    // The 4 and 5 were set in memory by the test and not saved; the store still holds the count
    // from the one completed purchase.
    EXPECT_EQ(Relaunch().Other->RushBought, 2);
}

// A purchase killed at a point of its way: after a restart the store holds
// all of it or none of it.
class PackKillTest : public GrantTest {
  protected:
    // The first point lies inside the grant, at its resource event; the second comes when the
    // reward is shown, after the purchase was applied.
    enum class KillAt { WhileGranting, AfterApplying };
    void BuyAndDie(KillAt at) {
        // Saved before the fork, so the store that the child works on begins with 300 gems.
        Hold(RESOURCE::GEM, 300);
        // The child gets its own copy of memory, so its hooks and purchase do not touch the
        // parent's profile. The two share just the stored files, which is why the tests relaunch
        // before they check.
        pid_t pid = fork();
        if (pid == 0) {
            if (at == KillAt::WhileGranting)
                hub->OnUpdateResource.AddListener(this, 9, [] { raise(SIGKILL); });
            else
                UserDataLinks::ShowReward = [](const RewardList&, const std::string&, float) {
                    // SIGKILL cannot be caught: no destructor or exit handler runs, so nothing
                    // still held in memory can be written on the way out.
                    raise(SIGKILL);
                };
            P().BuyShopPack(SHOP_PACK::EvolveStonePack1);
            // Reached only when the kill hook did not run. It leaves without running the test
            // framework's teardown in the child, and the parent then fails on the signal check.
            _exit(0);
        }
        int status = 0;
        // The parent must wait here, or it could read the store while the child is still writing.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
};

TEST_F(PackKillTest, KilledWhileGrantingLeavesNone) {
    BuyAndDie(KillAt::WhileGranting);
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.GetResouces(RESOURCE::GEM), 300);
    EXPECT_EQ(next.GetResouces(RESOURCE::EVO_STONE), 0);
    // No record at all, rather than one with a count of 0: payment, reward and purchase count are
    // missing together.
    EXPECT_EQ(next.IAP->GetPack(SHOP_PACK::EvolveStonePack1), nullptr);
}

TEST_F(PackKillTest, KilledAfterApplyingLeavesAll) {
    BuyAndDie(KillAt::AfterApplying);
    UserProfile& next = Relaunch();
    // By the time the reward is shown, the 250 gems paid, the 50 stones and the purchase count are
    // all in the store, so a kill at that point loses only the popup.
    EXPECT_EQ(next.GetResouces(RESOURCE::GEM), 50);
    EXPECT_EQ(next.GetResouces(RESOURCE::EVO_STONE), 50);
    ASSERT_NE(next.IAP->GetPack(SHOP_PACK::EvolveStonePack1), nullptr);
    EXPECT_EQ(next.IAP->GetPack(SHOP_PACK::EvolveStonePack1)->BuyCount, 1);
}

}  // namespace
