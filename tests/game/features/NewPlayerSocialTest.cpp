/*
 * Plays the social features as a new or linked player meets them. Each test scripts the test
 * server, goes online or offline, drives a screen, then reads the result from the widgets, the
 * profile and the requests the server received. Scripting comes before the login or the screen
 * that needs it, so the first answer already carries it. Naming, ranking and mail share one
 * profile in a single journey, while the avatar tests rely on static fields that the fixture
 * clears afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/GameClock.h"
#include "game/data/CampaignData.h"
#include "game/data/DataManager.h"
#include "game/data/OtherData.h"
#include "game/features/PopupChangeName.h"
#include "game/features/PopupMail.h"
#include "game/features/ScreenPlayerProfile.h"
#include "game/ui/PopupTutorial.h"
#include "tests/game/features/SocialFixture.h"

namespace {

using nlohmann::json;

class NewPlayerSocialTest : public SocialTest {
  protected:
    // Both fields are static and outlive the fixture, so a link left here would make the next
    // test's player a linked one.
    void TearDown() override {
        DataManager::FacebookID.clear();
        DataManager::AvatarLink.clear();
        SocialTest::TearDown();
    }
    // A null reference counts as hidden, and so does an active object under an inactive parent.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
};

// As a new player meets them: naming in the tutorial, the profile, a
// ranking join and a mail claim, each by a tap.
TEST_F(NewPlayerSocialTest, NamingThenTheProfileARankingJoinAndAMailClaim) {
    Command({{"cmd", "ranking"},
             {"info", {{"TimeEnd", "2024-01-04T10:00:00Z"}, {"UserNew", "0"}}},
             {"leaderboard",
              {{"TopUser", json::array()}, {"MyData", {{"Value", "10"}}}, {"LeaderBoard", json::array()}}}});
    Command({{"cmd", "mail"},
             {"mails",
              {{{"_id", "welcome"},
                {"Title", "Welcome"},
                {"Content", ""},
                {"Expired", "1893456000000"},
                {"Status", 0},
                {"Gifts", {{{"key", 1}, {"value", 25}, {"title", "GEM"}}}}}}}});
    GoOnline();
    profile->TutData->Data.erase(Tutorial::SetupName);
    PopupTutorial::Show(Tutorial::SetupName, 1);
    PopupChangeName* naming = PopupChangeName::Show();
    ASSERT_NE(naming, nullptr);
    // The surrounding spaces are deliberate: the stored name, the profile screen and the SET_NAME
    // request must all hold the trimmed "Rookie".
    naming->NameInputField->SetText(" Rookie ");
    Tap(naming->ChangeNameButton.get());
    EXPECT_EQ(profile->Other->Nickname, "Rookie");
    // The greeting that follows is read to its end.
    PopupTutorial::Finish();
    app.StepSeconds(0.6);

    ScreenPlayerProfile* s = ScreenPlayerProfile::Show();
    ASSERT_TRUE(WaitFor([&] { return !s->isError; }));
    app.StepSeconds(0.6);
    EXPECT_EQ(s->NicknameText->text(), "Rookie");
    Tap(s->btnParticipate.get());
    ASSERT_TRUE(WaitFor([&] { return Shown(s->objRankingLeaderboard); }));
    EXPECT_EQ(Received("USER_JOIN_LEADERBOARD").size(), 1u);
    s->Close();
    app.StepSeconds(0.6);

    // Read just before the mail opens, so gems gained earlier in the journey cannot count towards
    // the 25 of the mail's gift.
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);
    PopupMail* mail = PopupMail::Show();
    ASSERT_TRUE(WaitFor([&] { return !mail->Fetching(); }));
    app.StepSeconds(0.6);
    Tap(mail->btnClaimAll.get());
    ASSERT_TRUE(WaitFor([&] { return profile->GetResouces(RESOURCE::GEM) == gems + 25; }));
    EXPECT_EQ(Received("SET_NAME").back()["DisplayName"], "Rookie");
}

TEST_F(NewPlayerSocialTest, TheLoginsNameFollowsTheSameRules) {
    // A name of only spaces and one with markup are refused and leave the old name; "  Neo " is
    // trimmed and accepted.
    const struct {
        const char* server;
        std::string kept;
    } cases[] = {{" ", "Before"}, {"<i>x</i>", "Before"}, {"  Neo ", "Neo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        // Reset on each pass, so a refused name is compared with "Before" and not with the result
        // of the previous case.
        profile->Other->Nickname = "Before";
        Command({{"cmd", "account"}, {"displayName", c.server}, {"facebookId", ""}});
        GoOnline();
        EXPECT_EQ(profile->Other->Nickname, c.kept);
    }
}

TEST_F(NewPlayerSocialTest, ALinkedPlayersAvatarIsDrawnOnceDownloaded) {
    GoOffline();
    // A 1 x 1 PNG.
    Command({{"cmd", "picture"},
             {"name", "me.png"},
             {"base64",
              "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg"
              "=="}});
    DataManager::FacebookID = "fb-1";
    DataManager::AvatarLink = "http://127.0.0.1:" + std::to_string(server.Port()) + "/pictures/me.png";
    ScreenPlayerProfile* s = ScreenPlayerProfile::Show();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(WaitFor([&] { return s->isLoadAvatar; }));
    EXPECT_TRUE(Shown(s->objAvatar));
    EXPECT_FALSE(Shown(s->objLogo));
    EXPECT_EQ(s->imgAvatar->sprite(), "avatar");
    // A linked player gets no button for changing the nickname.
    EXPECT_FALSE(s->NicknameButton->gameObject()->activeSelf());
}

TEST_F(NewPlayerSocialTest, AnAvatarThatIsNoPictureKeepsTheLogo) {
    GoOffline();
    DataManager::FacebookID = "fb-1";
    // The gift-code route answers a GET with an error page, not a picture.
    DataManager::AvatarLink = "http://127.0.0.1:" + std::to_string(server.Port()) + "/game/getgiftcode";
    ScreenPlayerProfile* s = ScreenPlayerProfile::Show();
    ASSERT_NE(s, nullptr);
    // While the download is pending the logo is hidden too. This has to be checked before the
    // wait, which lets the failed answer arrive and bring the logo back.
    EXPECT_FALSE(Shown(s->objLogo));
    ASSERT_TRUE(WaitFor([&] { return Shown(s->objLogo); }));
    EXPECT_FALSE(s->isLoadAvatar);
    EXPECT_FALSE(Shown(s->objAvatar));
}

}  // namespace
