/*
 * Checks the ranking and level reward parts of the profile screen, from the server's answer to the
 * drawn text. A test scripts the ranking state, goes online and opens the screen, whose view
 * follows from that answer: begin, leaderboard, error or group choice. Joins and result claims are
 * then verified on both sides, in the profile and in the requests the server received. Expected
 * countdowns rest on the fixture's clock, which stands at 10:00 UTC on 2024-01-01. The reward
 * table and level reward tests need no ranking script.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/config/LevelUpRewardConfig.h"
#include "game/config/RankingRewardManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/ZoneData.h"
#include "game/features/LevelRewardCellView.h"
#include "game/features/PopupLevelReward.h"
#include "game/features/PopupRankingChoose.h"
#include "game/features/PopupRankingJoin.h"
#include "game/features/PopupRankingReward.h"
#include "game/features/PopupShowRewardRanking.h"
#include "game/features/RankingGroupItem.h"
#include "game/features/RankingItem.h"
#include "game/features/ScreenPlayerProfile.h"
#include "game/ui/UIScrollview.h"
#include "tests/game/features/SocialFixture.h"

namespace {

using nlohmann::json;

// Builds one leaderboard row in the server's shape. Avatar is empty and Zone is 2 throughout, so a
// test that needs another value overwrites it in the finished JSON.
json Rank(int place, const std::string& user, int score, const std::string& name) {
    return {{"RankNumber", place},
            {"UserId", user},
            {"Score", score},
            {"PlayerData", {{"DisplayName", name}, {"Avatar", ""}, {"Zone", 2}}}};
}

class ProfileRankingTest : public SocialTest {
  protected:
    // Waits for either outcome, a good answer that clears isError or the error view, so the same
    // helper serves the tests with bad answers. A null screen is reported and returned, and
    // callers stop on it with ASSERT_NE.
    ScreenPlayerProfile* OpenScreen() {
        ScreenPlayerProfile* s = ScreenPlayerProfile::Show();
        EXPECT_NE(s, nullptr);
        if (!s) return s;
        EXPECT_TRUE(WaitFor([&] { return !s->isError || s->objRankingError->activeSelf(); }));
        Settle();
        return s;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    std::string Me() { return "k-" + device; }
    // The percentage of the table's last band, taken from the config so that the expected text
    // follows a change of the table.
    std::string LastPercent() {
        return fmt::format("{}", config->RankingReward->listRanking1.back().Percent);
    }
    // The own player holds place 2 in both lists, with markup in the name to show that it is drawn
    // literally. The lists differ in length: two top users, which leaves the third top place
    // hidden, and three rows in the leaderboard.
    json Board() {
        return {{"TopUser", {Rank(1, "u1", 80, "Ann"), Rank(2, Me(), 60, "<b>Me</b>")}},
                {"MyData", {{"Zone", 2}, {"Score", 60}, {"Value", "96.5"}}},
                {"LeaderBoard",
                 {Rank(1, "u1", 80, "Ann"), Rank(2, Me(), 60, "<b>Me</b>"), Rank(3, "u3", 40, "Cy")}}};
    }
    // Scripts a player who already belongs to a group, so the screen goes straight to the
    // leaderboard without a join.
    void InRanking(const std::string& group = "NewBie3") {
        Command({{"cmd", "ranking"},
                 {"info",
                  {{"TimeEnd", "2024-01-03T10:00:00"},
                   {"RankingList", {"NewBie3", "NewBie6"}},
                   {"UserNew", "1"},
                   {"CurrLeaderBoard", group},
                   {"RankType", group}}},
                 {"leaderboard", Board()}});
    }
};

TEST_F(ProfileRankingTest, ANewPlayerJoinsAndThenSeesTheLeaderboard) {
    // UserNew "0" marks a player who has never joined. The end time carries a Z here and none in
    // the other tests; both forms are read as UTC.
    Command({{"cmd", "ranking"},
             {"info", {{"TimeEnd", "2024-01-03T10:00:00Z"}, {"UserNew", "0"}}},
             {"leaderboard", Board()}});
    GoOnline();
    ScreenPlayerProfile* s = OpenScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isNew);
    EXPECT_TRUE(Shown(s->objRankingBegin));
    EXPECT_FALSE(Shown(s->txtTimeBegin.get()));

    s->JoinRank();
    ASSERT_TRUE(WaitFor([&] { return Shown(s->objRankingLeaderboard); }));
    const auto joins = Received("USER_JOIN_LEADERBOARD");
    ASSERT_EQ(joins.size(), 1u);
    // The join reports the highest stage of the current zone, and the profile keeps the same
    // number as its ranking stage.
    const int stage = profile->Campaign->GetCurrentZone()->CurrentMaxStage();
    EXPECT_EQ(joins[0]["MaxStage"], stage);
    EXPECT_EQ(profile->Campaign->MaxStageRanking, stage);

    // The leaderboard: two places, the third hidden; the own row lit and
    // scrolled to; names drawn as sent, as plain text.
    EXPECT_EQ(s->listTopUser[1]->txtName->text(), "2.<b>Me</b>");
    EXPECT_FALSE(s->listTopUser[1]->txtName->richText());
    EXPECT_FALSE(Shown(s->listTopUser[2].get()));
    // A zero-based row index: place 2 is row 1.
    EXPECT_EQ(s->ownRow_, 1);
    EXPECT_EQ(s->txtMyPercent->text(), "96.5%");
    // The exact share is 96.5, but this line shows the band it falls into, 95.
    EXPECT_EQ(s->txtOverPercent->text(), "You beat 95% of players");
    // 2 days left of the season (UTC now is 2024-01-01 10:00).
    EXPECT_EQ(s->txtTimeEnd->text(), "Ends in 02d00:00:00");
    EXPECT_EQ(profile->Campaign->TimeEndRanking, engine::DateTime(2024, 1, 3, 10, 0, 0));
}

TEST_F(ProfileRankingTest, AnUnreadableShareAndHugeNamesShowSafely) {
    InRanking();
    json board = Board();
    // Three broken fields at once: a share that is no number, a name of 3000 characters and a zone
    // sent as text. Each is replaced or shortened on its own, and the leaderboard still opens.
    board["MyData"]["Value"] = "lots";
    board["LeaderBoard"][0]["PlayerData"]["DisplayName"] = std::string(3000, 'n');
    board["LeaderBoard"][1]["PlayerData"]["Zone"] = "far";
    Command({{"cmd", "ranking"}, {"leaderboard", board}});
    GoOnline();
    ScreenPlayerProfile* s = OpenScreen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Shown(s->objRankingLeaderboard));
    // The share reads as 0: the last band of the table.
    EXPECT_EQ(s->txtOverPercent->text(), "You beat " + LastPercent() + "% of players");
    const auto* first = dynamic_cast<RankingItem*>(s->scrollLeaderboard->ListObjects[0].get());
    EXPECT_LE(first->txtName->text().size(), 30u);
    const auto* second = dynamic_cast<RankingItem*>(s->scrollLeaderboard->ListObjects[1].get());
    // A zone that cannot be read falls back to this sprite.
    EXPECT_EQ(second->uiZone->sprite(), "THUNDER");
}

TEST_F(ProfileRankingTest, AFinishedSeasonWaitsWithACountdownAndUnreadableAnswersShowTheErrorView) {
    // A stage left from the finished season, set to a value other than 0 so that the reset checked
    // below is visible.
    profile->Campaign->MaxStageRanking = 30;
    Command({{"cmd", "ranking"},
             {"info", {{"TimeEnd", "2024-01-01T12:30:00"}, {"UserNew", "2"}, {"CurrLeaderBoard", ""}}}});
    GoOnline();
    ScreenPlayerProfile* s = OpenScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Shown(s->objRankingBegin));
    EXPECT_TRUE(s->isCountingBegin);
    // From 10:00 to 12:30 on the same day leaves 02:30:00.
    EXPECT_EQ(s->txtTimeBegin->text(), "Ends in 02:30:00");
    EXPECT_EQ(profile->Campaign->MaxStageRanking, 0);
    s->Close();
    app.StepSeconds(0.6);

    // An end time that is no date, a player state that is no number, and a refused request without
    // a body. All three must lead to the same error view.
    const json bad[] = {
        {{"Status", 1}, {"Body", {{"TimeEnd", "next week"}, {"UserNew", "1"}}}},
        {{"Status", 1}, {"Body", {{"TimeEnd", "2024-01-03T10:00:00"}, {"UserNew", "one"}}}},
        {{"Status", 0}, {"Body", nullptr}},
    };
    for (const json& ack : bad) {
        SCOPED_TRACE(ack.dump());
        // Replaces the whole answer to this one request with the raw JSON, so the login made
        // earlier is not affected.
        Command({{"cmd", "switch"}, {"name", "GET_RANKING_INFO"}, {"raw", ack}});
        s = OpenScreen();
        EXPECT_TRUE(s->isError);
        EXPECT_TRUE(Shown(s->objRankingError));
        // Joining from the error view only shows the notice again.
        s->OnClickOKError();
        s->JoinRank();
        EXPECT_TRUE(Shown(s->objRankingError));
        s->Close();
        app.StepSeconds(0.6);
    }
    // Checked after the loop, so it covers the join attempts of all three cases: none of them
    // reached the server.
    EXPECT_TRUE(Received("USER_JOIN_LEADERBOARD").empty());
}

TEST_F(ProfileRankingTest, TwoResultsShowTwoPopupsInTurnAndAreGrantedOnce) {
    InRanking();
    Command({{"cmd", "ranking"},
             {"results",
              {{{"type", "NewBieDay3"}, {"result", 99.5}}, {{"type", "NewBieDay6"}, {"result", 96}}}}});
    GoOnline();
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);
    // Opened twice at once: both answers list the results, one claim goes out.
    ScreenPlayerProfile* s = ScreenPlayerProfile::Show();
    // A second connect before the first has been answered. ClaimingResults holds until the claim
    // is settled, so the wait below needs both conditions.
    s->OnConnect();
    ASSERT_TRUE(WaitFor([&] { return !s->ClaimingResults() && !s->isError; }));
    Settle();
    EXPECT_EQ(Received("CLAIM_RANK_RESULT").size(), 1u);
    // Both results are paid by the one claim, 500 and 600 gems, before either popup is closed.
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 500 + 600);
    auto* first = Open<PopupShowRewardRanking>(UI_PANEL::PopupShowRewardRanking);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->txtPercent->text(), "99.5%");
    // The second popup only takes its turn when the first has closed, and the step gives it time
    // to open.
    first->Close();
    app.StepSeconds(0.6);
    auto* second = Open<PopupShowRewardRanking>(UI_PANEL::PopupShowRewardRanking);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->txtPercent->text(), "96%");

    // Opened again later: the results are claimed, nothing more is paid.
    second->Close();
    s->Close();
    app.StepSeconds(0.6);
    s = OpenScreen();
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 1100);
    // Counted in the server's account, so a repeated claim would show even if it had paid nothing.
    EXPECT_EQ(Account()["ranking"].value("claims", 0), 1);
}

TEST_F(ProfileRankingTest, AReturningPlayerChoosesAGroupAndJoinsIt) {
    // UserNew "2" is a returning player, who has to pick a group before joining. NewBie3 holds one
    // member and Veteran none.
    Command(
        {{"cmd", "ranking"},
         {"info",
          {{"TimeEnd", "2024-01-03T10:00:00"}, {"UserNew", "2"}, {"RankingList", {"NewBie3", "Veteran"}}}},
         {"groups", {{"NewBie3", {Rank(1, "u1", 80, "Ann")}}, {"Veteran", json::array()}}},
         {"leaderboard", Board()}});
    GoOnline();
    ScreenPlayerProfile* s = OpenScreen();
    ASSERT_NE(s, nullptr);
    s->JoinRank();
    auto* choose = Open<PopupRankingChoose>(UI_PANEL::PopupRankingChoose);
    ASSERT_NE(choose, nullptr);
    ASSERT_EQ(choose->listData, (std::vector<std::string>{"NewBie3", "Veteran"}));
    // The digit of a group is its icon; a group without one takes the default.
    auto* newbie = dynamic_cast<RankingGroupItem*>(choose->scroll->ListObjects[0].get());
    auto* veteran = dynamic_cast<RankingGroupItem*>(choose->scroll->ListObjects[1].get());
    EXPECT_EQ(newbie->uiIcon->sprite(), "3");
    EXPECT_EQ(veteran->uiIcon->sprite(), RankingGroupItem::kDefaultIcon);
    EXPECT_EQ(newbie->txtName->text(), "Newbie 3 days");

    // An unknown group warns and the choice stays.
    choose->OnClickGroup("Gone");
    ASSERT_TRUE(WaitFor([&] { return WarningShows(); }));
    EXPECT_TRUE(choose->IsOpen());

    choose->OnClickGroup("NewBie3");
    ASSERT_TRUE(WaitFor([&] { return Open<PopupRankingJoin>(UI_PANEL::PopupRankingJoin) != nullptr; }));
    auto* join = Open<PopupRankingJoin>(UI_PANEL::PopupRankingJoin);
    EXPECT_EQ(join->item->uiIcon->sprite(), "3_1");
    // The group has a single member, so only the first of the top places is filled.
    EXPECT_TRUE(Shown(join->top[0].get()));
    EXPECT_FALSE(Shown(join->top[1].get()));
    join->OnClickConfirm();
    // Confirming closes the join popup and the choice beneath it, and the profile screen then
    // shows the leaderboard.
    ASSERT_TRUE(WaitFor([&] { return !join->IsOpen() && !choose->IsOpen(); }));
    ASSERT_TRUE(WaitFor([&] { return Shown(s->objRankingLeaderboard); }));
    EXPECT_EQ(Received("USER_JOIN_LEADERBOARD").back()["LeaderBoardType"], "NewBie3");
}

TEST_F(ProfileRankingTest, TheRewardTableShowsTogglesOnlyForTheNewbieTypes) {
    PopupRankingReward* p = PopupRankingReward::Show(3);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->objToogle->activeSelf());
    EXPECT_EQ(p->txtContent->text(), "Rewards at the end of the season");
    p->Close();
    app.StepSeconds(0.6);
    p = PopupRankingReward::Show(1);
    EXPECT_TRUE(p->objToogle->activeSelf());
    EXPECT_TRUE(p->listToogle[1]->isOn());
    EXPECT_EQ(p->shownType, 1);
    // Switching a toggle on changes the table at once; no further call is needed.
    p->listToogle[2]->SetIsOn(true);
    EXPECT_EQ(p->shownType, 2);
    // Empty results never show.
    PopupShowRewardRanking* none = PopupShowRewardRanking::Show(RewardList(), 3, 50, 50);
    EXPECT_FALSE(none->IsOpen());
}

TEST_F(ProfileRankingTest, TheLevelRewardIsClaimedOnceItsLevelIsReachedAndTheListMovesOn) {
    GoOffline();
    // The index is the last level claimed, so level 4 is next, and stage 35 has just reached it.
    profile->Other->LevelUpRewardIndex = 3;
    profile->Campaign->HighestStageAllZone = 35;  // level 4
    ScreenPlayerProfile* s = OpenScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->LevelRewardText->text(), "Lv. 4 reward");
    EXPECT_TRUE(Shown(s->ClaimButton.get()));
    EXPECT_FALSE(Shown(s->ViewAllButton.get()));
    const auto reward = config->LevelUpRewardCfg->GetLevelReward(4);
    ASSERT_TRUE(reward);
    // Read before the claim: the two calls together may add the quantity only once.
    const std::int64_t before = profile->GetResouces(EnumParse<RESOURCE>(reward->CodeName));
    s->ClaimReward();
    s->ClaimReward();  // a second tap: level 5 is not reached
    EXPECT_EQ(profile->Other->LevelUpRewardIndex, 4);
    EXPECT_EQ(profile->GetResouces(EnumParse<RESOURCE>(reward->CodeName)), before + reward->Quantity);
    EXPECT_FALSE(Shown(s->ClaimButton.get()));
    EXPECT_TRUE(Shown(s->ViewAllButton.get()));

    PopupLevelReward* list = PopupLevelReward::Show();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Rows(), config->LevelUpRewardCfg->MaxLevel - 3);
    // Rows exist only once the list has been laid out, which takes a step after opening.
    app.Step();
    int lit = 0;
    // Row index plus kFirstLevel is the row's level. With level 4 claimed the highlight belongs on
    // 5; if no visible row is lit, lit stays 0 and the check fails.
    for (const auto& [index, row] : list->LevelRewardListContainer->visibleRows())
        if (row->GetComponent<LevelRewardCellView>()->Highlighted())
            lit = index + PopupLevelReward::kFirstLevel;
    EXPECT_EQ(lit, 5);
}

}  // namespace
