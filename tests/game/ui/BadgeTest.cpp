/*
 * Checks which badge state each menu feature shows for a given player profile, and when the states
 * are recomputed and announced. Most tests write values straight into the loaded profile, then
 * call Badge(), which refreshes one feature on the model and reads the stored state back. The
 * fixture shares one profile, one feature table and one event hub, and a hub listener logs
 * announced features in order, so refresh order and counts can be checked. Other tests raise hub
 * events instead of calling the model, write the model's states by hand to test the menu roll-up,
 * or follow a state as far as the icon.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/config/QuestSystemConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/AcademyData.h"
#include "game/data/BattlePassData.h"
#include "game/data/CampaignData.h"
#include "game/data/CommanderData.h"
#include "game/data/DroneSearchData.h"
#include "game/data/ElementTeamData.h"
#include "game/data/HeroesData.h"
#include "game/data/IAPData.h"
#include "game/data/MailData.h"
#include "game/data/MissionData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/QuestData.h"
#include "game/data/RecruitmentData.h"
#include "game/data/ResourceData.h"
#include "game/ui/FeatureLinks.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/NotifyItem.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UISprite.h"
#include "tests/game/data/ProfileFixture.h"

using S = ShortcutType;
using N = NotiType;

namespace {

// A loaded profile, every feature open unless a test adds unlock rows, and
// the badge model listening to the hub.
class BadgeTest : public ProfileTest {
  protected:
    // The feature table goes into the config before the profile loads, and the model is created
    // after both. The fixture keeps its own pointer to the table, so a test can add rows to the
    // same object the config holds.
    void SetUp() override {
        ProfileTest::SetUp();
        // Reset at both ends of a test, because this is static state that outlives the fixture.
        FeatureLinks::Reset();
        subsystem = std::make_shared<SubsystemConfig>();
        config->SubsystemCfg = subsystem;
        NewProfile().LoadData();
        hub = EventGlobalManager::Instance();
        model = engine::GameObject::Create("LocalNotification")->AddComponent<LocalNotification>();
        // Added last, so anything announced while the model is being created is not in the log.
        hub->OnUpdateLocalNotification.AddListener(this, 1, [this](S t) { announced.push_back(t); });
    }
    void TearDown() override {
        FeatureLinks::Reset();
        ProfileTest::TearDown();
    }
    engine::DateTime Now() const { return engine::Clock::Current()->Now(); }
    // The refresh has to come first: the tests change profile fields directly, and GetNotification
    // alone would return the state of the last refresh. Each call also adds entries to the log.
    N Badge(S t) {
        model->Refresh(t);
        return model->GetNotification(t);
    }
    // Counts since the log was last cleared, not since the last refresh.
    int Count(S t) const { return static_cast<int>(std::count(announced.begin(), announced.end(), t)); }

    std::shared_ptr<SubsystemConfig> subsystem;
    EventGlobalManager* hub = nullptr;
    LocalNotification* model = nullptr;
    std::vector<S> announced;
};

}  // namespace

// Each row writes its data into the profile, then compares the recomputed state of one feature
// with the expected one.
TEST_F(BadgeTest, EachRuleGivesItsStateFromTheSavedModel) {
    struct Case {
        const char* name;
        S type;
        std::function<void(UserProfile&)> setup;
        N want;
    };
    // Taken once and copied into the rows that need a time, so they all measure from the same
    // moment.
    const engine::DateTime now = Now();
    const std::vector<Case> cases = {
        {"daily ads left", S::DiamonsAds, [](UserProfile& p) { p.Other->DiamonsAdsIndex = 3; }, N::Claimable},
        {"no daily ads", S::DiamonsAds, [](UserProfile& p) { p.Other->DiamonsAdsIndex = 0; }, N::NONE},
        {"daily check-in", S::Checkin_Daily, [](UserProfile& p) { p.Other->DailyRewardLeft = 1; },
         N::Claimable},
        {"newbie check-in state", S::Checkin,
         [](UserProfile& p) {
             // The row above left this at 1. Setting it back to 0 makes the Claimable come from
             // the reward states below.
             p.Other->DailyRewardLeft = 0;
             // One claimable entry is enough, even when it follows a claimed one.
             p.Other->NewbieRewardStates = {CLAIM_STATE::CLAIMED, CLAIM_STATE::CLAIMABLE};
         },
         N::Claimable},
        {"returned check-in locked only", S::Checkin_ReturnUser,
         [](UserProfile& p) { p.Other->ReturnedRewardStates = {CLAIM_STATE::LOCKED_CLAIMABLE}; }, N::NONE},
        {"level-up reward waiting", S::PlayerProfile,
         [](UserProfile& p) {
             // Set before PlayerLevel() is read, so the index is placed against the level the
             // refresh will see. One below the level leaves a reward waiting; equal to it, as in
             // the next row, leaves none.
             p.Campaign->HighestStageAllZone = 31;
             p.Other->LevelUpRewardIndex = p.Campaign->PlayerLevel() - 1;
         },
         N::Claimable},
        {"level-up reward taken", S::PlayerProfile,
         [](UserProfile& p) { p.Other->LevelUpRewardIndex = p.Campaign->PlayerLevel(); }, N::NONE},
        {"battle pass level unclaimed", S::BattlePass,
         [](UserProfile& p) {
             // The reward index is a bit mask with one bit per level, counted from 0. With
             // CurrentLevel 1, the value 0b01 has level 0 claimed and level 1 still open, while
             // 0b11 in the next row covers both.
             p.BattlePass->CurrentLevel = 1;
             p.BattlePass->NormalRewardIndex = 0b01;
         },
         N::Claimable},
        {"battle pass premium claimed too", S::BattlePass,
         [](UserProfile& p) {
             p.BattlePass->CurrentLevel = 1;
             p.BattlePass->NormalRewardIndex = 0b11;
             // With the premium track on, its mask must be full as well, so 0b11 is set on both
             // tracks to get NONE.
             p.BattlePass->IsPremium = true;
             p.BattlePass->PremiumRewardIndex = 0b11;
         },
         N::NONE},
        {"drone search over", S::Radar,
         [now](UserProfile& p) {
             DroneData d;
             // timeOpen is the moment the search ends, not when it began, so one second in the
             // past means finished.
             d.timeOpen = now.AddSeconds(-1);
             p.DroneSearch->listDroneActive = {d};
         },
         N::Claimable},
        {"free drone slot and a drone held", S::Radar,
         [](UserProfile& p) {
             // Drops the finished search left by the row above, which would still give Claimable.
             p.DroneSearch->listDroneActive.clear();
             p.Resources->Data[RESOURCE::DRONE2].Quantity = 1;
         },
         N::Processing},
        {"mission finished", S::Mission,
         [now](UserProfile& p) {
             // The idle slot stands first in the list on purpose: alone it gives Processing, as
             // the next row shows, so the finished mission behind it has to win.
             MissionActive running, idle;
             running.isRunning = true;
             running.timeOpen = now.AddSeconds(-5);
             p.Mission->listDataMission = {idle, running};
         },
         N::Claimable},
        {"mission slot idle", S::Mission,
         [](UserProfile& p) { p.Mission->listDataMission = {MissionActive{}}; }, N::Processing},
        {"mission card held", S::Mission,
         [](UserProfile& p) {
             // Without the clear, the idle slot from the row above would give Processing by itself
             // and the held card would prove nothing.
             p.Mission->listDataMission.clear();
             p.Resources->Data[RESOURCE::MISSION_CARD_3].Quantity = 2;
         },
         N::Processing},
        {"production boost over", S::ProductionBoost,
         [now](UserProfile& p) { p.Production->ProductionBoostEndTime = now.AddSeconds(-1); }, N::Processing},
        {"production boost running", S::ProductionBoost,
         [now](UserProfile& p) { p.Production->ProductionBoostEndTime = now.AddMinutes(5); }, N::NONE},
        {"auto play by ad", S::AutoPlay,
         [now](UserProfile& p) {
             // An ad play is left and the last auto play has run out. This gives Processing, not
             // Claimable.
             p.Production->AdsAutoPlayRemain = 1;
             p.Production->AutoPlayEndTime = now.AddSeconds(-1);
         },
         N::Processing},
        {"recruit slot open", S::Recruitment,
         [](UserProfile& p) {
             // The record is held by pointer and may be null. This row makes a new one, and the
             // next row sets it to null and expects a plain NONE.
             p.RecruitmentData = std::make_shared<RecruitmentData>();
             p.RecruitmentData->CurrentHeroes = {HERO::LISA, HERO::MIDORI};
             p.RecruitmentData->CurrentRecruitTime = {2, 1};
             p.RecruitmentData->RecruitSuccess = {true, false};
         },
         N::Claimable},
        {"no recruitment record", S::Recruitment, [](UserProfile& p) { p.RecruitmentData = nullptr; },
         N::NONE},
        {"hero never looked at", S::HeroList,
         [](UserProfile& p) {
             // Same hero and evolve rewards as in the next row, but not yet looked at and with no
             // materials added, so the Claimable comes from InfoChecked.
             Hero h(HERO::LISA);
             h.EvolveRewards = {1, 1, 1, 1};
             h.InfoChecked = false;
             p.Heroes->Heroes = {h};
         },
         N::Claimable},
        {"hero can evolve", S::HeroList,
         [](UserProfile& p) {
             Hero h(HERO::LISA);
             // Must be true, or the rule for heroes never looked at would answer with Claimable
             // before evolving counts.
             h.InfoChecked = true;
             h.EvolveRewards = {1, 1, 1, 1};
             h.Materials = {2};
             p.Heroes->Heroes = {h};
         },
         N::Upgradeable},
        {"unread mail", S::Mail,
         [](UserProfile& p) {
             // Only the seventh argument differs between the two mail rows: 0 is unread and 1 is
             // read. Both brace lists are empty, so no gift can light the badge.
             p.Other->listMail = {MailData("m1", {}, {}, "t", "c", engine::DateTime(2030, 1, 1), 0, true)};
         },
         N::Claimable},
        {"read mail without gifts", S::Mail,
         [](UserProfile& p) {
             p.Other->listMail = {MailData("m1", {}, {}, "t", "c", engine::DateTime(2030, 1, 1), 1, true)};
         },
         N::NONE},
        {"feature without a rule", S::Shop, [](UserProfile&) {}, N::NONE},
    };
    // All rows run on the same profile in order, so a row inherits what earlier rows wrote. A new
    // row has to set or clear every field its result depends on.
    for (const Case& c : cases) {
        c.setup(*profile);
        EXPECT_EQ(Badge(c.type), c.want) << c.name;
    }
}

// Data that would light the badge is put in place first, so a NONE can be put down to the lock.
TEST_F(BadgeTest, ALockedFeatureHasNoBadgeWhateverItsData) {
    subsystem->ListUnlockFeature = {{S::MainMenu, 1, Tutorial::NONE, Tutorial::NONE},
                                    {S::DiamonsAds, 50, Tutorial::NONE, Tutorial::NONE}};
    profile->Other->DiamonsAdsIndex = 5;
    // Confirms that the unlock row took effect. With five ads left, an open feature would show
    // Claimable, as in the rule table above.
    EXPECT_NE(profile->CheckUnlockedFeature(S::DiamonsAds), UserProfile::FeatureUnlockState::Available);
    EXPECT_EQ(Badge(S::DiamonsAds), N::NONE);
    // Freebie also needs the shop open.
    subsystem->FreebieRewardCodeName = {"GEM", "GOLD"};
    // The shop has no unlock row in this table, so it counts as open although another feature is
    // locked.
    EXPECT_EQ(Badge(S::Freebie), N::Claimable);
    auto shopLocked = std::make_shared<SubsystemConfig>();  // the unlock groups are built once per table
    // The reward names are carried over, so the change to NONE comes from the new unlock rows and
    // not from missing rewards.
    shopLocked->FreebieRewardCodeName = subsystem->FreebieRewardCodeName;
    shopLocked->ListUnlockFeature = {{S::MainMenu, 1, Tutorial::NONE, Tutorial::NONE},
                                     {S::Shop, 50, Tutorial::NONE, Tutorial::NONE}};
    config->SubsystemCfg = shopLocked;
    EXPECT_EQ(Badge(S::Freebie), N::NONE);
}

// States are written straight into the model, past the feature rules. This works because
// refreshing the menu reads the stored states and does not recompute the features below it.
TEST_F(BadgeTest, TheMainMenuRollsUpClaimableFirstElseTheLastStateMet) {
    model->Data[S::HeroList] = N::Upgradeable;
    model->Data[S::Mission] = N::Processing;
    model->Refresh(S::MainMenu);
    // There is no ranking between Upgradeable and Processing: Mission is met after HeroList, so
    // its state replaces the earlier one.
    EXPECT_EQ(model->GetNotification(S::MainMenu), N::Processing);  // the later one
    model->Data[S::Mission] = N::NONE;
    model->Refresh(S::MainMenu);
    // NONE does not count as a state met, so the Upgradeable found earlier stays.
    EXPECT_EQ(model->GetNotification(S::MainMenu), N::Upgradeable);
    // A Claimable anywhere wins, even before a later Upgradeable.
    model->Data[S::NewbieEvent] = N::Upgradeable;
    model->Data[S::Inventory] = N::Claimable;
    model->Refresh(S::MainMenu);
    EXPECT_EQ(model->GetNotification(S::MainMenu), N::Claimable);
    // A feature outside the menu does not count.
    model->Data = {{S::DiamonsAds, N::Claimable}};
    // The assignment replaced the whole map, so the earlier Inventory and HeroList states are gone
    // and cannot light the menu.
    model->Refresh(S::MainMenu);
    EXPECT_EQ(model->GetNotification(S::MainMenu), N::NONE);
}

TEST_F(BadgeTest, ReturnAndElementCountTheWholeElapsedTime) {
    const engine::DateTime now = Now();
    // The limit itself counts: 20 minutes gives Processing, while 19.9 minutes, which is 19
    // minutes 54 seconds, still gives NONE.
    profile->Other->LastReturnTime = now.AddMinutes(-20);
    EXPECT_EQ(Badge(S::Return), N::Processing);
    profile->Other->LastReturnTime = now.AddMinutes(-19.9);
    EXPECT_EQ(Badge(S::Return), N::NONE);

    // A fight count above zero is enough by itself. The checks below set it to 0 so that the
    // elapsed time decides.
    profile->ElementMode->countFight = 1;
    EXPECT_EQ(Badge(S::Element), N::Processing);
    profile->ElementMode->countFight = 0;
    // 25 hours is 1 day and 1 hour, so even the hours part alone would be above zero here. The
    // 24.5 hour check below is the one that needs the total.
    profile->ElementMode->timeLastFight = now.AddHours(-25);
    EXPECT_EQ(Badge(S::Element), N::Processing);
    profile->ElementMode->timeLastFight = now.AddHours(-24.5);  // the hours part alone would be 0
    EXPECT_EQ(Badge(S::Element), N::Processing);
    profile->ElementMode->timeLastFight = now.AddMinutes(-59);
    EXPECT_EQ(Badge(S::Element), N::NONE);
}

TEST_F(BadgeTest, RefreshesAnnounceEveryBadgeTheyRecomputed) {
    model->Refresh(S::Mail);
    // Refreshing one feature also recomputes the menu, and the menu is announced before the
    // feature itself.
    EXPECT_EQ(announced, (std::vector<S>{S::MainMenu, S::Mail}));
    announced.clear();
    model->Refresh(S::TOTAL);
    EXPECT_EQ(Count(S::TOTAL), 1);
    EXPECT_EQ(Count(S::MainMenu), 1);
    EXPECT_EQ(Count(S::Recruitment), 1);
    // 48 features and TOTAL make 49 entries. A menu announced again for each feature would push
    // the count far above that.
    EXPECT_EQ(announced.size(), static_cast<std::size_t>(S::TOTAL) + 1);  // 0..47 and TOTAL
    EXPECT_EQ(announced[announced.size() - 2], S::MainMenu);              // after the features it rolls up
}

// Time is simulated by raising the per-second event, so no clock has to advance.
TEST_F(BadgeTest, TimersRefreshAutoPlayEverySecondMissionEveryFifthAndMailEvery300) {
    // 301 ticks and not 300, because mail refreshes on tick 1 and then on tick 301; one tick fewer
    // would count it once.
    for (int tick = 1; tick <= 301; ++tick) hub->UpdateTimePerSecond.Raise();
    EXPECT_EQ(Count(S::AutoPlay), 301);
    EXPECT_EQ(Count(S::ProductionBoost), 301);
    // Ticks 5, 10 and so on up to 300 make 60. Had the first tick counted as well, the refreshes
    // would fall on 1, 6 up to 301 and make 61.
    EXPECT_EQ(Count(S::Mission), 60);
    EXPECT_EQ(Count(S::Element), 60);
    EXPECT_EQ(Count(S::Mail), 2);  // the first tick, then 300 ticks later
    announced.clear();
    hub->OnUpdateQuest.Raise();
    // The log was cleared just before, so the sum holds only what the single quest event caused:
    // five quest features, one announcement each.
    EXPECT_EQ(Count(S::DailyQuest) + Count(S::WeeklyQuest) + Count(S::Achievement) + Count(S::ChainQuest) +
                  Count(S::NewbieQuest),
              5);
    hub->OnUpdateHeroInfo.Raise();
    EXPECT_EQ(Count(S::HeroList), 1);
}

TEST_F(BadgeTest, TheIconShowsTheStateSpriteAndHidesWithoutABadge) {
    auto* go = engine::GameObject::Create("Button");
    // Kept inactive while the parts are wired up, because the item draws itself when enabled and
    // needs Icon and Feature by then.
    go->SetActive(false);
    auto* item = go->AddComponent<NotifyItem>();
    auto* iconGo = engine::GameObject::Create("Icon");
    // The icon is a child object, so hiding it leaves the parent with the NotifyItem active and
    // able to react to later refreshes.
    iconGo->transform()->SetParent(go->transform());
    iconGo->AddComponent<engine::ui::Image>();
    item->Icon = iconGo->AddComponent<UISprite>();
    item->Icon->Atlas = "notify";
    item->Feature = S::DiamonsAds;
    profile->Other->DiamonsAdsIndex = 2;
    // Refreshed while the button is still inactive, so the first drawing has to read the stored
    // state and cannot rely on an announcement.
    model->Refresh(S::DiamonsAds);
    go->SetActive(true);  // draws itself when enabled
    EXPECT_TRUE(iconGo->activeSelf());
    // The sprite name is the NOTIFY_ prefix followed by the name of the state.
    EXPECT_EQ(item->spriteName, "NOTIFY_Claimable");
    profile->Other->DiamonsAdsIndex = 0;
    // Nothing calls the item here; it hides the icon in response to the model's refresh.
    model->Refresh(S::DiamonsAds);
    EXPECT_FALSE(iconGo->activeSelf());
    // A TOTAL refresh reaches the icon too.
    profile->Other->DiamonsAdsIndex = 1;
    model->Refresh(S::TOTAL);
    EXPECT_TRUE(iconGo->activeSelf());

    item->Feature = S::NONE;
    // One ad is still left from above and the icon is showing, so it is this Init with no feature
    // that hides it.
    item->Init(S::NONE);
    EXPECT_FALSE(iconGo->activeSelf());
}

TEST_F(BadgeTest, RulesThatReadTheShippedTablesAndTheQuestList) {
    const engine::DateTime now = Now();
    // Academy: a research the coins pay for.
    ASSERT_FALSE(profile->Academy->ListResearch.empty());
    // Far more than a price should need, so the check does not depend on the exact costs in the
    // table.
    profile->Resources->Data[RESOURCE::ACADEMY_COIN].Quantity = 1'000'000'000;
    EXPECT_EQ(Badge(S::Academy), N::Upgradeable);

    // Inventory: a new item that can be used.
    profile->Resources->Data[RESOURCE::HIRE_TICKET_POUCH] = {RESOURCE::HIRE_TICKET_POUCH, 1, now, true};
    EXPECT_EQ(Badge(S::Inventory), N::Claimable);
    // Clears the flag on every resource and not just the pouch, since any other new item could
    // keep the badge lit.
    for (auto& [code, res] : profile->Resources->Data) res.IsNew = false;
    EXPECT_EQ(Badge(S::Inventory), N::NONE);

    // Quests: a reached target of each kind; weekly and newbie quests split by name.
    auto reach = [&](QUEST_TYPE type, bool newbie) {
        // Everything goes back to zero first, so at most one quest is reached at a time and no
        // earlier call can light a badge.
        for (Quest& q : profile->QuestData->AllQuests) q.CurrentValue = 0;
        for (Quest& q : profile->QuestData->AllQuests) {
            const QuestConfig* cfg = q.GetConfig();
            const bool isNewbie = EnumName(q.CodeName).find("Newbie") != std::string_view::npos;
            // Skips quests without a config and those already finished, as neither could show a
            // reward waiting. If nothing fits, the result is false and all values stay at zero.
            if (cfg && cfg->Type == type && isNewbie == newbie && !q.Finished()) {
                q.CurrentValue = 1'000'000'000;
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(reach(QUEST_TYPE::Daily, false));
    EXPECT_EQ(Badge(S::DailyQuest), N::Claimable);
    ASSERT_TRUE(reach(QUEST_TYPE::Weekly, false));
    {
        EXPECT_EQ(Badge(S::WeeklyQuest), N::Claimable);
        // A regular weekly quest must not light the newbie badge, although both kinds share the
        // type Weekly.
        EXPECT_EQ(Badge(S::NewbieQuest), N::NONE);
    }
    // A condition and not an assertion, because the quest list need not hold a newbie quest.
    if (reach(QUEST_TYPE::Weekly, true)) {  // while the newbie week runs
        EXPECT_EQ(Badge(S::NewbieQuest), N::Claimable);
        EXPECT_EQ(Badge(S::WeeklyQuest), N::NONE);
    }
    ASSERT_TRUE(reach(QUEST_TYPE::Achievement, false));
    EXPECT_EQ(Badge(S::Achievement), N::Claimable);
    for (Quest& q : profile->QuestData->AllQuests) q.CurrentValue = 0;
    EXPECT_EQ(Badge(S::DailyQuest), N::NONE);

    // Black market: a slot to reveal, else refreshes left.
    profile->IAP->BlackMarketItemRevealedIndex = 0;
    EXPECT_EQ(Badge(S::BlackMarket), N::Claimable);
    // -1 has every bit set, so the index works as a mask with one bit per slot, and 0 above means
    // none revealed.
    profile->IAP->BlackMarketItemRevealedIndex = -1;  // every slot revealed
    profile->IAP->RefreshBlackMarketCount = 0;
    EXPECT_EQ(Badge(S::BlackMarket), N::Processing);
    // This counts refreshes already used, not those left: 0 gave Processing, and 1,000 is past the
    // limit and gives NONE.
    profile->IAP->RefreshBlackMarketCount = 1'000;
    EXPECT_EQ(Badge(S::BlackMarket), N::NONE);

    // Local invite: a reached requirement unclaimed, else the next invite time while the offer runs.
    subsystem->LocalInviteRequire = {1, 3};
    subsystem->LocalInviteLimitDay = 7;
    profile->Other->RegisterTime = now;
    // One invite meets the first requirement of 1 but not the second of 3, so with claim index 0
    // exactly one reward is waiting.
    profile->Other->LocalInvited = 1;
    profile->Other->LocalInviteClaimIndex = 0;
    EXPECT_EQ(Badge(S::LocalInvite), N::Claimable);
    // The first reward is now taken and the next needs 3 invites, so the rule falls through to the
    // invite time, which passed a second ago.
    profile->Other->LocalInviteClaimIndex = 1;
    profile->Other->NextLocalInvite = now.AddSeconds(-1);
    EXPECT_EQ(Badge(S::LocalInvite), N::Processing);
    // Eight days is past the limit of 7. The invite time is still in the past, so the NONE comes
    // from the ended offer.
    profile->Other->RegisterTime = now.AddDays(-8);  // the offer ended
    EXPECT_EQ(Badge(S::LocalInvite), N::NONE);

    // Newbie check-in: today's day unclaimed.
    profile->Other->RegisterTime = now;
    // Registered just now means day 0, so an index of 0 leaves today's reward open and 1 has it
    // claimed.
    profile->Other->NewbieEventCheckinIndex = 0;
    EXPECT_EQ(Badge(S::NewbieCheckin), N::Claimable);
    profile->Other->NewbieEventCheckinIndex = 1;  // day 0 claimed
    EXPECT_EQ(Badge(S::NewbieCheckin), N::NONE);

    // Commander: points enough for the first commander's next step.
    ASSERT_FALSE(profile->Commander->Commanders.empty());
    profile->Resources->Data[RESOURCE::STAR_POINT].Quantity = 0;
    profile->Resources->Data[RESOURCE::SUPER_STAR_POINT].Quantity = 0;
    EXPECT_EQ(Badge(S::Commander), N::NONE);
    // Both kinds of points are filled, so the test need not know which one the next step costs.
    profile->Resources->Data[RESOURCE::STAR_POINT].Quantity = 1'000'000'000;
    profile->Resources->Data[RESOURCE::SUPER_STAR_POINT].Quantity = 1'000'000'000;
    // Only some badge is required; which state it is stays open here.
    EXPECT_NE(Badge(S::Commander), N::NONE);
}
