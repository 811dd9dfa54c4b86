/*
 * Tests the mailbox against a test backend that is steered by JSON commands. A test puts mail on
 * the backend, goes online, opens the box and waits for the fetch, after which local mail and
 * server mail stand together in the shown list. Server mail pays once the backend has confirmed
 * the claim, while local mail pays without it, so the tests delay, refuse or garble replies and
 * compare gems, gold, mail status and the backend's claim counts. In the statuses used here 0 is
 * new, 1 is read and 2 is done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameClock.h"
#include "game/data/OtherData.h"
#include "game/features/MailItem.h"
#include "game/features/PopupMail.h"
#include "game/features/PopupMailDetail.h"
#include "game/features/ProgressionLinks.h"
#include "game/heroes/CommanderVisualItem.h"
#include "game/launch/ScreenLinks.h"
#include "tests/game/features/SocialFixture.h"

namespace {

using nlohmann::json;

// Expires in 2030.
constexpr std::int64_t kLater = 1893456000000;

// Builds a mail as the backend sends it. The expiry is a string of milliseconds since 1970 in UTC,
// and the title of the single gift carries the resource code, such as GEM.
json ServerMail(const std::string& id, const std::string& code, int value, int status = 0) {
    return {{"_id", id},
            {"Title", "Gift " + id},
            {"Content", "For you"},
            {"Expired", std::to_string(kLater)},
            {"Status", status},
            {"Active", true},
            {"MailType", 0},
            {"Gifts", json::array({{{"key", 1}, {"value", value}, {"title", code}}})}};
}

class MailboxTest : public SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Starts with no mail of the profile's own.
        profile->Other->listMail.clear();
        profile->Other->Save(true);
    }
    // Waits for the fetch to end before counting, since the list is filled by the reply. Failures
    // use EXPECT because ASSERT cannot return from a function with a result, so callers check the
    // pointer again.
    PopupMail* OpenBox(std::size_t serverMail) {
        PopupMail* p = PopupMail::Show();
        EXPECT_NE(p, nullptr);
        if (!p) return p;
        EXPECT_TRUE(WaitFor([&] { return !p->Fetching(); }));
        EXPECT_EQ(p->listMailOnline.size(), serverMail);
        return p;
    }
    // The ids in the order of display, after done mail has been filtered out or let in by the
    // toggle.
    std::vector<std::string> Shown(const PopupMail* p) {
        std::vector<std::string> ids;
        for (const MailData& m : p->lsMailAll) ids.push_back(m.id);
        return ids;
    }
    // Reads the backend's own count: 0 for a mail without claims, -1 for an unknown id. The
    // account is kept in a local so that the array outlives the loop over it.
    int Claims(const std::string& id) {
        const json account = Account();
        for (const json& m : account["mail"])
            if (m["_id"] == id) return m.value("claims", 0);
        return -1;
    }
    std::int64_t Gems() { return profile->GetResouces(RESOURCE::GEM); }
    std::int64_t Gold() { return profile->GetResouces(RESOURCE::GOLD); }
};

TEST_F(MailboxTest, LocalMailStandsFirstAndServerMailIsPaidOnceItsClaimIsConfirmed) {
    profile->AddMail({"GOLD"}, {100}, "Local", "", GameClock::Now().AddDays(3));
    const std::string local = profile->Other->listMail.front().id;
    // The third mail already has status 2: it is counted among the fetched mail but is neither
    // shown nor paid.
    Command({{"cmd", "mail"},
             {"mails",
              {ServerMail("m1", "GEM", 30), ServerMail("m2", "GEM", 20), ServerMail("m3", "GEM", 5, 2)}}});
    GoOnline();
    const std::int64_t gems = Gems(), gold = Gold();
    PopupMail* p = OpenBox(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Shown(p), (std::vector<std::string>{local, "m1", "m2"}));
    EXPECT_TRUE(p->btnClaimAll->interactable());
    EXPECT_FALSE(p->commanderVisual->activeSelf());

    // A claim of m1 under way: a second tap and claim all leave m1 alone.
    Command({{"cmd", "switch"}, {"name", "USER_UPDATE_MAIL"}, {"delay", 0.3}});
    int claimed = 0;
    p->ClaimMail(p->listMailOnline[0], [&](bool ok) { claimed += ok ? 1 : 0; });
    EXPECT_TRUE(p->ClaimPending("m1"));
    // Starts as true, so the check below also proves that the second call was answered with false
    // straight away.
    bool second = true;
    p->ClaimMail(p->listMailOnline[0], [&](bool ok) { second = ok; });
    EXPECT_FALSE(second);
    p->OnClickClaimAll();
    // Two requests are under way, the single claim of m1 and the batch with m2, and they may end
    // in either order, so both are waited for.
    ASSERT_TRUE(WaitFor([&] { return claimed == 1 && !p->ClaimPending("m2"); }));
    Settle();

    // 30 from m1 and 20 from m2. A double payment of m1 would give 80, and paying the done m3
    // would add 5.
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(Claims("m1"), 1);
    EXPECT_EQ(Claims("m2"), 1);
    ASSERT_EQ(Received("USER_UPDATE_MAIL_ALL").size(), 1u);
    EXPECT_EQ(Received("USER_UPDATE_MAIL_ALL")[0]["mails"], json::array({"m2"}));
    EXPECT_EQ(profile->Other->listMail.front().status, 2);
    // Everything is done: an empty box, its picture and no claim-all.
    EXPECT_TRUE(Shown(p).empty());
    EXPECT_FALSE(p->btnClaimAll->interactable());
    EXPECT_TRUE(p->commanderVisual->activeSelf());
    // The toggle shows done mail again.
    p->toggleShowAllMail->SetIsOn(true);
    // The local mail and the three from the server, m3 included.
    EXPECT_EQ(Shown(p).size(), 4u);

    // Opened again: the backend's statuses, nothing more paid.
    p->Close();
    app.StepSeconds(0.6);
    // The backend still sends three mails, but now all with status 2, so the list is empty.
    p = OpenBox(3);
    EXPECT_TRUE(Shown(p).empty());
    EXPECT_EQ(Gems(), gems + 50);
}

TEST_F(MailboxTest, AFailedServerClaimPaysNothingAndClaimAllStillPaysTheLocalMail) {
    profile->AddMail({"GOLD"}, {100}, "Local", "", GameClock::Now().AddDays(3));
    Command({{"cmd", "mail"}, {"mails", {ServerMail("m1", "GEM", 30)}}});
    GoOnline();
    const std::int64_t gems = Gems(), gold = Gold();
    PopupMail* p = OpenBox(1);
    ASSERT_NE(p, nullptr);

    Command({{"cmd", "switch"}, {"name", "USER_UPDATE_MAIL"}, {"refuse", {{"Error", 1}}}});
    // Starts as true so that only a callback reporting failure can make the check pass.
    bool ok = true;
    p->ClaimMail(p->listMailOnline[0], [&](bool claimed) { ok = claimed; });
    ASSERT_TRUE(WaitFor([&] { return !p->ClaimPending("m1"); }));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(WarningShows());
    // The status stays 0, which leaves the mail open to another claim.
    EXPECT_EQ(p->listMailOnline[0].status, 0);

    // The batch uses a request of its own, so it needs its own refusal. The local mail in the same
    // claim-all does not depend on the answer and still pays its 100 gold.
    Command({{"cmd", "switch"}, {"name", "USER_UPDATE_MAIL_ALL"}, {"refuse", {{"Error", 1}}}});
    p->OnClickClaimAll();
    ASSERT_TRUE(WaitFor([&] { return !p->ClaimPending("m1"); }));
    Settle();
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Claims("m1"), 0);
    EXPECT_EQ(p->listMailOnline[0].status, 0);
}

TEST_F(MailboxTest, ReadingMarksMailAndAGiftlessMailIsDoneAtOnce) {
    profile->AddMail({}, {}, "News", "Hello", GameClock::Now().AddDays(3));
    profile->AddMail({"GOLD"}, {10}, "Gift", "", GameClock::Now().AddDays(3));
    Command({{"cmd", "mail"}, {"mails", {ServerMail("m1", "GEM", 30)}}});
    GoOnline();
    PopupMail* p = OpenBox(1);
    ASSERT_NE(p, nullptr);
    // Each view opens the detail of that mail.
    for (int i : {0, 1}) {
        // Reading must not drop a row from the list: if the finished news mail left it, index 1
        // would be m1 with the title Gift m1.
        p->ViewMail(p->lsMailAll[static_cast<std::size_t>(i)]);
        auto* shown = Open<PopupMailDetail>(UI_PANEL::PopupMailDetail);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->txtTit->text(), i == 0 ? "News" : "Gift");
        shown->Close();
        app.StepSeconds(0.6);
    }
    // Without a gift there is nothing left to claim, so reading goes straight to 2. The mail with
    // gold stops at 1.
    EXPECT_EQ(profile->Other->listMail[0].status, 2);
    EXPECT_EQ(profile->Other->listMail[1].status, 1);

    // Offline, the server mail counts as read in memory and the warning shows.
    Command({{"cmd", "switch"}, {"name", "USER_UPDATE_MAIL"}, {"refuse", {{"Error", 1}}}});
    p->ViewMail(p->listMailOnline[0]);
    // Checked before the refusal has arrived: the status changes in memory first and the request
    // follows its own course.
    EXPECT_EQ(p->listMailOnline[0].status, 1);
    ASSERT_TRUE(WaitFor([&] { return WarningShows(); }));
    // Read and answered: the detail opens with the gift and the claim.
    Command({{"cmd", "switch"}, {"name", "USER_UPDATE_MAIL"}});
    // Put back to new so that viewing it sends the read request again.
    p->listMailOnline[0].status = 0;
    p->ViewMail(p->listMailOnline[0]);
    ASSERT_TRUE(WaitFor([&] { return Open<PopupMailDetail>(UI_PANEL::PopupMailDetail) != nullptr; }));
    auto* detail = Open<PopupMailDetail>(UI_PANEL::PopupMailDetail);
    EXPECT_EQ(detail->txtTit->text(), "Gift m1");
    EXPECT_TRUE(detail->btnClaim->interactable());
    const std::int64_t gems = Gems();
    detail->OnClickClaim();
    // The detail closes when the claim has been answered, so the gems are compared after that.
    ASSERT_TRUE(WaitFor([&] { return !detail->IsOpen(); }));
    EXPECT_EQ(Gems(), gems + 30);
}

TEST_F(MailboxTest, OfflineTheBoxShowsTheLocalMailAndCountsDownInLocalTime) {
    // A mail ending in 2 h local: shown as a countdown that stops at zero.
    profile->AddMail({"GOLD"}, {10}, "Soon", "", GameClock::Now().AddHours(2));
    GoOffline();
    PopupMail* p = OpenBox(0);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->lsMailAll.size(), 1u);
    auto* row = p->lsMailScroller->RowFor(0);
    ASSERT_NE(row, nullptr);
    MailItem* item = row->GetComponent<MailItem>();
    EXPECT_EQ(item->txtTime->text(), "Expires in 02:00:00");
    // Three hours take the clock one hour past the end of the mail. The next tick switches the
    // row's updates off and leaves the text as it was last drawn.
    app.clock().Advance(3 * 3600.0);
    Tick();
    EXPECT_EQ(item->txtTime->text(), "Expires in 02:00:00");
    EXPECT_FALSE(item->isUseUpdateTime);
    // Expired and still claimable.
    const std::int64_t gold = Gold();
    // No callback is passed, and no wait is needed: a local claim pays within the call.
    p->ClaimMail(p->lsMailAll[0], {});
    EXPECT_EQ(Gold(), gold + 10);
}

TEST_F(MailboxTest, ServerMailEndsAtAUtcInstant) {
    // Local time runs 7 h ahead of UTC: a mail ending in 3 h UTC has 3 h left.
    app.clock().SetLocalOffset(engine::TimeSpan::FromHours(7));
    const engine::DateTime end = GameClock::UtcNow().AddHours(3);
    json mail = ServerMail("m1", "GEM", 1);
    // A tick is 100 ns, so 10000 ticks make the millisecond the backend counts in.
    mail["Expired"] = std::to_string((end - engine::DateTime::FromUnixSeconds(0)).Ticks() / 10000);
    Command({{"cmd", "mail"}, {"mails", {mail}}});
    GoOnline();
    PopupMail* p = OpenBox(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(MailItem::TimeText(MailItem::Remaining(p->listMailOnline[0])), "Expires in 03:00:00");
}

TEST_F(MailboxTest, MalformedMailRepliesAreLoggedAndLeaveTheStoreAlone) {
    profile->AddMail({"GOLD"}, {10}, "Local", "", GameClock::Now().AddDays(3));
    // A copy taken before the bad replies, to compare the whole stored list with after each case.
    const std::vector<MailData> stored = profile->Other->listMail;
    GoOnline();
    json huge = ServerMail("big", "GEM", 1);
    huge["Title"] = std::string(5000, 'x');
    json markup = ServerMail("tag", "GEM", 1);
    markup["Title"] = "<color=#FF0000>Admin</color>";
    json badExpired = ServerMail("exp", "GEM", 1);
    badExpired["Expired"] = "soon";
    json badValue = ServerMail("val", "GEM", 1);
    badValue["Gifts"][0]["value"] = "many";
    // The raw reply and the ids that must survive it. In the last row the two mails with
    // unreadable fields and the bare number 3 are dropped, while the long title and the markup are
    // accepted.
    const struct {
        const char* name;
        json ack;
        std::vector<std::string> server;
    } cases[] = {
        {"no MailList", {{"Status", 1}, {"Body", json::object()}}, {}},
        {"body not JSON", {{"Status", 1}, {"Body", "{{{"}}, {}},
        {"MailList not a list", {{"Status", 1}, {"Body", {{"MailList", 7}}}}, {}},
        {"bad entries skipped",
         {{"Status", 1}, {"Body", {{"MailList", {badExpired, badValue, 3, huge, markup}}}}},
         {"big", "tag"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Command({{"cmd", "switch"}, {"name", "USER_LOAD_MAIL"}, {"raw", c.ack}});
        PopupMail* p = OpenBox(c.server.size());
        ASSERT_NE(p, nullptr);
        std::vector<std::string> ids;
        for (const MailData& m : p->listMailOnline) ids.push_back(m.id);
        EXPECT_EQ(ids, c.server);
        EXPECT_EQ(p->lsMailAll.front().id, stored.front().id);
        // The title of 5000 characters is cut on loading; the mail itself is kept.
        for (const MailData& m : p->listMailOnline) EXPECT_LE(m.title.size(), 60u);
        EXPECT_EQ(profile->Other->listMail, stored);
        p->Close();
        app.StepSeconds(0.6);
    }
    // Markup in a server title is drawn as typed.
    PopupMail* p = OpenBox(0);
    // Built by hand so that the detail is tested without a server reply.
    MailData tagged;
    tagged.id = "tag";
    tagged.title = "<b>x</b>";
    tagged.timeEnd = GameClock::UtcNow().AddDays(3);
    PopupMailDetail* d = PopupMailDetail::Show(p, tagged);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->txtTit->richText());
    EXPECT_EQ(d->txtTit->text(), "<b>x</b>");
}

}  // namespace

namespace {

TEST_F(MailboxTest, TheEmptyBoxDrawsTheCommanderOnceThroughTheLaunchLink) {
    ScreenLinks::Connect();
    PopupMail* p = PopupMail::Show();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !p->Fetching(); }));
    // The second pass empties the box again. A commander added without regard to the one already
    // there would make two.
    for (int opening = 0; opening < 2; ++opening) {
        p->listMailOnline.clear();
        p->lsMailAll.clear();
        p->CheckEnableClaimMail();
        const std::vector<CommanderVisualItem*> drawn =
            p->commanderVisual->GetComponentsInChildren<CommanderVisualItem>(true);
        EXPECT_EQ(drawn.size(), 1u) << "opening " << opening;
    }
    // The link is static and would otherwise stay connected for the tests that follow.
    ProgressionLinks::DrawCommander = nullptr;
}

}  // namespace
