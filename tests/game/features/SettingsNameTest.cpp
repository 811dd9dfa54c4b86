/*
 * Drives the settings popup and the name-change popup against the test backend and checks both
 * what the widgets show and what the profile holds afterwards. The tests prepare the profile or
 * register canned answers, open a popup, act through its widgets or methods and then step frames
 * until its busy flag drops. Gift-code posts are read back from the forms the backend recorded,
 * name changes from the messages it received. Answers are handled while frames run, so a result is
 * asserted after a wait; refused and offline paths are checked through balances and counts that
 * must not move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/config/enums/REWARD.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/LocalSettingData.h"
#include "game/data/OtherData.h"
#include "game/data/UserDataServices.h"
#include "game/features/PopupChangeName.h"
#include "game/features/PopupSetting.h"
#include "game/features/PopupShowReward.h"
#include "game/features/SettingOptionDropdown.h"
#include "game/features/SettingOptionSlider.h"
#include "game/features/SettingOptionSwitch.h"
#include "game/online/GiftCodeClient.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UIScrollview.h"
#include "tests/game/features/SocialFixture.h"

namespace {

using nlohmann::json;

class SettingsNameTest : public SocialTest {
  protected:
    // The port is read from the fixture's own running backend, so redeemed codes are posted there
    // and can be read back through Forms().
    void SetUp() override {
        SocialTest::SetUp();
        GiftCodeClient::SetUrlOverride("http://127.0.0.1:" + std::to_string(server.Port()) +
                                       "/game/getgiftcode");
    }
    // The language is set through a static call, so the Vietnamese picked in the settings test
    // could otherwise carry over into the next test of the process.
    void TearDown() override {
        GiftCodeClient::SetUrlOverride("");
        Localization::SetLanguage("English");
        SocialTest::TearDown();
    }
    // ASSERT_ macros work just in functions returning void, so this helper can merely record a
    // failure; callers repeat the null check with ASSERT_NE before using the pointer.
    PopupSetting* OpenSettings() {
        PopupSetting* p = PopupSetting::Show();
        EXPECT_NE(p, nullptr);
        return p;
    }
    // Types a code, taps redeem and waits for the answer.
    void Redeem(PopupSetting* p, const std::string& code) {
        p->inpGiftCode->SetText(code);
        p->GiftCode();
        // A timeout ends this helper but not the test that called it, since ASSERT_TRUE returns
        // from the enclosing function.
        ASSERT_TRUE(WaitFor([&] { return !p->Redeeming(); }));
        Settle();
    }
    // Fetches the server state anew on each call, so a result taken before a tap does not grow
    // with later posts. A form is a list of [field, value] pairs in the order they were sent.
    json Forms() { return server.State()["forms"]; }
    static int Gem() { return EnumToInt(REWARD::GEM); }
};

TEST_F(SettingsNameTest, SettingTextsFollowTheValuesAndALanguageChangeRedrawsThem) {
    // Written straight into the map before the popup exists, so the texts below come from what it
    // reads on opening, not from a change event.
    profile->LocalSetting->Data[SETTING::BGM] = 0.0f;
    profile->LocalSetting->Data[SETTING::AFK] = 3.0f;
    UserDataServices::SetDataChangeCount(41);
    PopupSetting* p = OpenSettings();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->BgmSlider->Status->text(), "<color=#989898>OFF</color>");
    EXPECT_EQ(p->SfxSlider->Status->text(), "<color=#FED153>ON</color>");
    EXPECT_EQ(p->AfkToggles[0]->onLb->text(), "OFF");
    // The setting holds minutes, not the toggle's index: a stored 3 selects toggle 2, and toggle 3
    // further down stores 5.
    EXPECT_EQ(p->AfkToggles[2]->onLb->text(), "3 min");
    EXPECT_TRUE(p->AfkToggles[2]->selected);
    EXPECT_FALSE(p->AfkToggles[1]->selected);
    EXPECT_EQ(p->txtDataversion->text(), "41");
    EXPECT_EQ(p->UserInfoLb->text(), "ID: " + std::to_string(profile->Other->ID));

    // The player's changes are saved and announced.
    std::vector<SETTING> told;
    // The pair (this, 7) identifies the listener and must be repeated to remove it.
    EventGlobalManager::Instance()->OnUpdateSetting.AddListener(this, 7,
                                                                [&](SETTING s) { told.push_back(s); });
    // Set through the slider widget, not the profile, so the widget's change callback has to do
    // the redraw and the announcement.
    p->BgmSlider->MySlider->SetValue(0.5f);
    EXPECT_EQ(p->BgmSlider->Status->text(), "<color=#FED153>ON</color>");
    p->AfkToggles[3]->toggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(profile->LocalSetting->Data[SETTING::AFK], 5.0f);
    EXPECT_FALSE(p->AfkToggles[2]->selected);
    // One announcement per change, in order. Picking the 5-minute toggle also switches the
    // 3-minute one off, and that must not announce AFK a second time.
    EXPECT_EQ(told, (std::vector<SETTING>{SETTING::BGM, SETTING::AFK}));

    // Vietnamese: every text redraws at once.
    p->Language->Select(1);
    EXPECT_FLOAT_EQ(profile->LocalSetting->Data[SETTING::LANGUAGE], 1.0f);
    EXPECT_EQ(p->BgmSlider->Status->text(), "<color=#FED153>BẬT</color>");
    EXPECT_EQ(p->AfkToggles[0]->onLb->text(), "TẮT");
    EXPECT_EQ(p->AfkToggles[2]->onLb->text(), "3 phút");
    // rfind with start position 0 is a starts-with test, so the version number after the words is
    // left open.
    EXPECT_EQ(p->GamerVersionLb->text().rfind("Phiên bản", 0), 0u);
    // The listener writes to the local vector through a reference, so it has to go before the test
    // returns. The checks since it was added are EXPECT_, which do not return early, so this line
    // is reached even when one of them fails.
    EventGlobalManager::Instance()->OnUpdateSetting.RemoveListener(this, 7);

    p->CopyUserID();
    // The copied text is the bare number, without the "ID: " that the label puts before it.
    EXPECT_EQ(engine::Clipboard::Text(), std::to_string(profile->Other->ID));
}

TEST_F(SettingsNameTest, GiftCodesGrantOnlyAWholeReadableAnswerOnce) {
    GoOnline();
    // The same reward twice, once as JSON numbers and once as strings; both forms must be read,
    // and together they make 10 + 5 = 15.
    server.Command(
        {{"cmd", "giftcode"},
         {"code", "TWICE"},
         {"body",
          {{"Rewards",
            {{{"key", Gem()}, {"value", 10}}, {{"key", std::to_string(Gem())}, {"value", "5"}}}}}}});
    server.Command({{"cmd", "giftcode"}, {"code", "NOLIST"}, {"body", {{"Gifts", json::array()}}}});
    // The first entry is good and the second is not, which shows whether the whole list is read
    // before anything is granted.
    server.Command(
        {{"cmd", "giftcode"},
         {"code", "BADVALUE"},
         {"body", {{"Rewards", {{{"key", Gem()}, {"value", 10}}, {{"key", Gem()}, {"value", "ten"}}}}}}});
    // The code contains the two characters that separate fields in a form body. Sent unescaped, it
    // would be split and bring in a userID of its own.
    server.Command({{"cmd", "giftcode"},
                    {"code", "A&userID=x"},
                    {"body", {{"Rewards", {{{"key", Gem()}, {"value", 1}}}}}}});
    PopupSetting* p = OpenSettings();
    ASSERT_NE(p, nullptr);
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);

    // Two entries of one reward: one summed entry, shown and granted; a
    // second tap while the answer is due posts nothing.
    p->inpGiftCode->SetText("  TWICE ");
    // No frame is stepped between the two taps, so the second one meets a request that is still
    // pending.
    p->GiftCode();
    p->GiftCode();
    ASSERT_TRUE(WaitFor([&] { return !p->Redeeming(); }));
    // The extra frames give a wrongly sent second post time to reach the server before the forms
    // are counted.
    Settle();
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 15);
    auto* shown = Open<PopupShowReward>(UI_PANEL::PopupShowReward);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ListItem->ScrollView->ListObjects.size(), 1u);
    EXPECT_TRUE(p->inpGiftCode->text().empty());
    ASSERT_EQ(Forms().size(), 1u);
    // The blanks typed around the code are gone, and the user ID is the fixture's device id behind
    // a "k-" prefix.
    EXPECT_EQ(Forms()[0], json::parse(R"([["giftCode","TWICE"],["userID","k-)" + device + R"("]])"));
    shown->Close();

    // Failures grant nothing; an unreadable entry keeps the typed code.
    const struct {
        const char* code;
        bool keepsCode;
    } failures[] = {{"UNKNOWN", false}, {"NOLIST", false}, {"BADVALUE", true}};
    for (const auto& f : failures) {
        SCOPED_TRACE(f.code);
        Redeem(p, f.code);
        // BADVALUE begins with a valid entry of 10, so a balance of gems + 25 here would mean that
        // part of a broken list was granted.
        EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 15);
        EXPECT_TRUE(WarningShows());
        EXPECT_EQ(p->inpGiftCode->text().empty(), !f.keepsCode);
    }
    // An ampersand stays inside its field.
    Redeem(p, "A&userID=x");
    EXPECT_EQ(Forms().back(), json::parse(R"([["giftCode","A&userID=x"],["userID","k-)" + device + R"("]])"));
    // 15 from TWICE and 1 from this code; the three failures in between added nothing.
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 16);

    // No network and no connection: nothing is posted.
    GoOffline();
    // GoOffline drops the backend connection and the login, while the device's network state is a
    // separate switch, so both are turned off.
    engine::DeviceInfo::SetReachability(engine::NetworkReachability::NotReachable);
    // Counted before the tap; Settle then leaves time for a stray post to show up in the second
    // count.
    const std::size_t posted = Forms().size();
    p->inpGiftCode->SetText("TWICE");
    p->GiftCode();
    Settle();
    EXPECT_EQ(Forms().size(), posted);
    EXPECT_EQ(p->inpGiftCode->text(), "TWICE");
}

TEST_F(SettingsNameTest, APaidNameChangeWaitsForTheBackend) {
    GoOnline();
    const std::string before = profile->Other->Nickname;
    // Sets the balance to exactly 1000, so a single charge of 200 must leave 800 and a double one
    // would leave 600.
    Hold(RESOURCE::GEM, 1000);
    PopupChangeName* p = PopupChangeName::Show();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->changeNameCost, 200);

    // Refused: no gems taken, the name stays, the warning shows.
    Command({{"cmd", "switch"}, {"name", "SET_NAME"}, {"refuse", {{"Error", 1}}}});
    p->NameInputField->SetText("  Zed ");
    p->ChangeName();
    // The call returns with the request still open; payment and the new name wait for the answer.
    EXPECT_TRUE(p->Sending());
    ASSERT_TRUE(WaitFor([&] { return !p->Sending(); }));
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 1000);
    EXPECT_EQ(profile->Other->Nickname, before);
    EXPECT_TRUE(WarningShows());
    EXPECT_TRUE(p->IsOpen());

    // Taken: the cleaned name is sent, then paid and kept.
    int changed = 0;
    p->AddNameChangedOnce([&] { ++changed; });
    // The popup still holds the text typed before the refusal. No further command goes to the
    // backend, so its refusal has to cover a single request.
    p->ChangeName();
    ASSERT_TRUE(WaitFor([&] { return !p->IsOpen(); }));
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 800);
    EXPECT_EQ(profile->Other->Nickname, "Zed");
    EXPECT_EQ(changed, 1);
    // The last message is the one that counts, because the refused try may have been recorded as
    // well. "  Zed " arrives as "Zed".
    EXPECT_EQ(Received("SET_NAME").back()["DisplayName"], "Zed");

    // A bad name pays nothing and sends nothing.
    p = PopupChangeName::Show();
    // A lone blank leaves nothing once the name is trimmed. Sending() is false right after the
    // call, so the name is turned down before a request is made.
    p->NameInputField->SetText(" ");
    p->ChangeName();
    EXPECT_FALSE(p->Sending());
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 800);
}

TEST_F(SettingsNameTest, TheNamingTutorialIsFreeAndCannotBeClosed) {
    GoOnline();
    // The fixture marks the tutorials as done, so this entry has to be erased before the naming
    // tutorial can run.
    profile->TutData->Data.erase(Tutorial::SetupName);
    // The tutorial is put up before the popup, which then opens with a cost of 0 instead of the
    // 200 in the paid test.
    PopupTutorial::Show(Tutorial::SetupName, 1);
    PopupChangeName* p = PopupChangeName::Show();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->changeNameCost, 0);
    // Both ways out are shut: the close button is hidden and the background no longer reacts to
    // taps.
    EXPECT_FALSE(p->CloseButton->gameObject()->activeSelf());
    EXPECT_FALSE(p->CloseBG->interactable());
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);
    p->NameInputField->SetText("Rookie");
    p->ChangeName();
    // Unlike the paid change, the name is in the profile as soon as the call returns; the request
    // to the backend is waited for afterwards.
    EXPECT_EQ(profile->Other->Nickname, "Rookie");
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems);
    ASSERT_TRUE(WaitFor([&] { return !Received("SET_NAME").empty(); }));
    EXPECT_EQ(Received("SET_NAME").back()["DisplayName"], "Rookie");
}

}  // namespace
