/*
 * Drives the shared popups through their static Show calls, then closes them by button, background
 * tap, back key or time and checks labels, callbacks and open state. Most tests keep the pointer
 * that Show returned and use it after a second Show, so they rely on the panel being filled again
 * instead of rebuilt. Two tests also put an action in the popup queue while a popup is open, to
 * check that it waits until that popup has gone.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Reward.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupHelp.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UIItem.h"
#include "game/ui/UILabel.h"
#include "tests/game/ui/PanelFixture.h"

using namespace panel_test;
using engine::ui::EventSystem;

namespace {

class GenericPopupsTest : public PanelTest {
  protected:
    static void Tap(engine::Component* c) {
        // ASSERT_NE leaves only this helper: on null the tap is skipped, the failure is recorded
        // and the calling test runs on.
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(EventSystem::Tap(c->gameObject()).clicked) << c->gameObject()->name();
    }
    // A full-screen background lies under the box: tap it near a corner.
    static void TapBackground(engine::Component* c, engine::Vector2 at = {100.0f, 100.0f}) {
        ASSERT_NE(c, nullptr);
        // TapAt hits whatever lies at the point, so comparing the handler proves that the
        // background got the click and not the box. The point must stay clear of the box.
        EventSystem::TapResult r = EventSystem::TapAt(at);
        EXPECT_EQ(r.clickHandler, c->gameObject());
    }
};

}  // namespace

TEST_F(GenericPopupsTest, ConfirmRunsOkThenClosesAndFallsBackToDefaultLabels) {
    std::vector<std::string> calls;
    auto* popup = PopupConfirm::Show(
        "Title", "Body", "", [&] { calls.push_back("ok"); }, false, "", [&] { calls.push_back("close"); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtOK->text(), "Confirm");
    EXPECT_FALSE(Active(popup->btnCancel.get()));
    EXPECT_EQ(gui->GetTopPopup(), popup);
    Tap(popup->btnOK.get());
    // The whole list is compared, so a close action running after OK, or OK running twice, would
    // fail here.
    EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
    EXPECT_FALSE(Active(popup));
    EXPECT_TRUE(gui->showingPopups().empty());
}

TEST_F(GenericPopupsTest, ConfirmCloseButtonsOnlyCloseWithoutACloseAction) {
    int ok = 0;
    auto* popup = PopupConfirm::Show(
        "T", "C", "Yes", [&] { ++ok; }, true, "");
    EXPECT_EQ(popup->txtCancel->text(), "Cancel");
    // Each pass shows the popup again because the previous pass closed it, while the pointer from
    // the first Show keeps serving.
    for (engine::ui::Button* b : {popup->btnCancel.get(), popup->btnClose.get(), popup->btnClose2.get()}) {
        PopupConfirm::Show(
            "T", "C", "Yes", [&] { ++ok; }, true, "");
        if (b == popup->btnClose2.get())
            TapBackground(b);
        else
            Tap(b);
        EXPECT_FALSE(Active(popup)) << b->gameObject()->name();
    }
    EXPECT_EQ(ok, 0);
}

TEST_F(GenericPopupsTest, ASecondConfirmReusesThePanelWithOnlyItsOwnActions) {
    std::vector<std::string> calls;
    auto* first = PopupConfirm::Show(
        "1", "", "", [&] { calls.push_back("first ok"); }, true, "", [&] { calls.push_back("first close"); });
    auto* second = PopupConfirm::Show(
        "2", "", "", [&] { calls.push_back("second ok"); }, true, "No",
        [&] { calls.push_back("second close"); });
    // As both calls return one panel, the second Show has to replace both actions. Were they added
    // instead, the cancel tap would also record "first close".
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->txtCancel->text(), "No");
    Tap(second->btnCancel.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"second close"}));
}

TEST_F(GenericPopupsTest, BuyConfirmShowsTheCost) {
    int bought = 0;
    auto* popup = PopupBuyConfirm::Show("Buy", "Sure?", "Pay", Reward("GEM", 1500), [&] { ++bought; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardItem->CodeName, "GEM");
    EXPECT_EQ(popup->rewardItem->QuantityLb->text(), "1,500");
    EXPECT_EQ(popup->txtOK->text(), "Pay");
    Tap(popup->btnClose.get());
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(Active(popup));
    // The close button shut the popup without buying, so it is shown again, and OK then takes
    // bought from 0 to 1.
    PopupBuyConfirm::Show("Buy", "Sure?", "Pay", Reward("GEM", 1), [&] { ++bought; });
    Tap(popup->btnOK.get());
    EXPECT_EQ(bought, 1);
}

TEST_F(GenericPopupsTest, WarningClosesItselfAndLetsTheQueueGo) {
    int queued = 0;
    // The 2.0 is the showing time in seconds: at 1.9 the warning is still open, at 1.9 + 0.2 = 2.1
    // it has gone and the queued action has run.
    auto* warning = PopupWarning::Show("Not enough gold", 2.0f);
    gui->AddPopupQueue([&] { ++queued; });
    EXPECT_EQ(warning->MessageText->text(), "Not enough gold");
    app.StepSeconds(1.9);
    EXPECT_TRUE(Active(warning));
    EXPECT_EQ(queued, 0);
    app.StepSeconds(0.2);
    EXPECT_FALSE(Active(warning));
    EXPECT_EQ(queued, 1);
}

TEST_F(GenericPopupsTest, NoticeRunsItsActionOnceHoweverItCloses) {
    int confirmed = 0;
    auto* notice = PopupNotify::Show(
        "Hello", [&] { ++confirmed; }, "Got it");
    EXPECT_EQ(notice->ButtonLb->text(), "Got it");
    TapBackground(notice->BGInteract.get());
    EXPECT_EQ(confirmed, 1);
    notice->Close();  // closing again runs nothing more
    EXPECT_EQ(confirmed, 1);

    // The back key counts as a close too, so the second action takes the count from 1 to 2.
    PopupNotify::Show("Again", [&] { ++confirmed; });
    PressBack();
    EXPECT_EQ(confirmed, 2);
    EXPECT_EQ(notice->ButtonLb->text(), "Got it") << "without a custom text the label stays";
}

TEST_F(GenericPopupsTest, NoticeWithoutContentIsNotShownButConfirms) {
    int confirmed = 0;
    auto* notice = PopupNotify::Show("", [&] { ++confirmed; });
    EXPECT_FALSE(Active(notice));
    EXPECT_TRUE(gui->showingPopups().empty());
    // No frame was stepped, so the action ran inside Show itself.
    EXPECT_EQ(confirmed, 1);
}

TEST_F(GenericPopupsTest, LoadingStaysUntilClosedAndHoldsTheQueue) {
    int queued = 0;
    // With 0 there is no time limit: 30 seconds later the popup is still open. The 15 passed
    // further down does close it, within 15.1 seconds.
    auto* loading = PopupLoading::Show(0);
    EXPECT_EQ(gui->popupLoading().get(), loading);
    gui->AddPopupQueue([&] { ++queued; });
    app.StepSeconds(30.0);
    EXPECT_TRUE(Active(loading));
    EXPECT_EQ(queued, 0);
    PressBack();
    EXPECT_FALSE(Active(loading));
    EXPECT_EQ(queued, 1);

    PopupLoading::Show(15);
    app.StepSeconds(15.1);
    EXPECT_FALSE(Active(loading));
}

TEST_F(GenericPopupsTest, HelpShowsTheKeyAndItsDescription) {
    auto* help = PopupHelp::Show("Help_DailyBoss_FIRE", 300.0f);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->titleLb->text(), "Fire boss");
    EXPECT_EQ(help->contentLb->text(), "Use Water heroes here");
    EXPECT_FLOAT_EQ(help->rootRectTransform->position().x, 300.0f);
    EXPECT_FLOAT_EQ(help->rootRectTransform->position().y, 540.0f);
    Tap(help->CloseButton.get());
    EXPECT_FALSE(Active(help));

    // An unknown key comes back as its own text, which shows how the content is found: the key
    // with "_des" added.
    PopupHelp::Show("NoSuchKey", 1500.0f);
    EXPECT_EQ(help->titleLb->text(), "NoSuchKey");
    EXPECT_EQ(help->contentLb->text(), "NoSuchKey_des");
    TapBackground(help->CloseBG.get());
    EXPECT_FALSE(Active(help));
}
