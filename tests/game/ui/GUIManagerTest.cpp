/*
 * Drives the panel manager through opening, closing, the back key, timed closes, animations and
 * the popup queue. Probe panels count their listeners and write their steps to a journal, so the
 * order of events can be compared as text. Tests either call Open, or take a panel with NewPanel,
 * set its fields and then call OnAppear, which is needed when an animation or clock setting must
 * be in place first. Time moves only when a test steps the app. The time scale and the onGoTo
 * signal are global, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/PANEL_TYPE.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/UILabel.h"
#include "support/LogCapture.h"
#include "tests/game/ui/PanelFixture.h"

using namespace panel_test;
using engine::ui::EventSystem;

namespace {

// Keeps the order of the list and skips references that are empty.
std::vector<UI_PANEL> Ids(const std::vector<engine::Ref<UIPanel>>& list) {
    std::vector<UI_PANEL> out;
    for (const auto& p : list)
        if (p) out.push_back(p->GetID());
    return out;
}

class GUIManagerTest : public PanelTest {};

}  // namespace

// PopupTutorial is the special case: it has the Popup prefix but is a kind of its own. "Screen"
// counts at either end of the name.
TEST(PanelTypeTest, KindFollowsTheMemberName) {
    struct Case {
        UI_PANEL id;
        PANEL_TYPE type;
    };
    for (Case c :
         {Case{UI_PANEL::MainScreen, PANEL_TYPE::SCREEN}, Case{UI_PANEL::SplashScreen, PANEL_TYPE::SCREEN},
          Case{UI_PANEL::ScreenBatterySaveMode, PANEL_TYPE::SCREEN},
          Case{UI_PANEL::AttackPreviewScreen, PANEL_TYPE::SCREEN},
          Case{UI_PANEL::PopupTutorial, PANEL_TYPE::TUTORIAL}, Case{UI_PANEL::PopupNotify, PANEL_TYPE::POPUP},
          Case{UI_PANEL::PopupWarning, PANEL_TYPE::POPUP},
          Case{UI_PANEL::TopNotification, PANEL_TYPE::NOTIFICATION},
          Case{UI_PANEL::CpNotification, PANEL_TYPE::NOTIFICATION}, Case{UI_PANEL::NONE, PANEL_TYPE::NONE}})
        EXPECT_EQ(GetPanelType(c.id), c.type) << EnumName(c.id);
    // Pins the member count and two numeric values, so a member added or moved in the enum shows
    // up here.
    EXPECT_EQ(EnumCount<UI_PANEL>(), 103u);
    EXPECT_EQ(EnumToInt(UI_PANEL::PopupRating), 101);
    EXPECT_EQ(EnumToInt(UI_PANEL::PopupTutorial), 86);
}

TEST_F(GUIManagerTest, ScreensStackAndReplaceEachOther) {
    auto* a = Open<ScreenA>(UI_PANEL::HeroScreen);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), gui->LayerScreen()->transform());
    EXPECT_EQ(gui->GetCurrentScreen(), a);

    auto* b = Open<ScreenB>(UI_PANEL::AcademyScreen);
    EXPECT_FALSE(Active(a)) << "the screen it replaces closes";
    EXPECT_TRUE(Active(b));
    // The replaced screen is closed but stays in the stack, which is what going back relies on.
    EXPECT_EQ(Ids(gui->ScreenStack()),
              (std::vector<UI_PANEL>{UI_PANEL::HeroScreen, UI_PANEL::AcademyScreen}));

    // Opened again: the same panel, moved to the top, nothing duplicated.
    EXPECT_EQ(Open<ScreenA>(UI_PANEL::HeroScreen), a);
    EXPECT_TRUE(Active(a));
    EXPECT_FALSE(Active(b));
    EXPECT_EQ(Ids(gui->ScreenStack()),
              (std::vector<UI_PANEL>{UI_PANEL::AcademyScreen, UI_PANEL::HeroScreen}));
    EXPECT_EQ(gui->initiedPanels().size(), 2u);
    // Opened twice and closed once: 1 - 1 + 1 leaves one registration.
    EXPECT_EQ(a->registered, 1) << "listeners only while open";
}

TEST_F(GUIManagerTest, OpeningTheActiveScreenAgainPlaysItsOpeningAnew) {
    auto* a = Open<ScreenA>(UI_PANEL::HeroScreen);
    Journal().clear();
    Open<ScreenA>(UI_PANEL::HeroScreen);
    // The panel is taken down before it is set up again, so its listeners are never registered
    // twice.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"HeroScreen unregister", "HeroScreen hide", "HeroScreen register"}));
    EXPECT_TRUE(Active(a));
}

TEST_F(GUIManagerTest, BackKeyClosesTheTopPopupFirstThenTheScreen) {
    auto* screen = Open<ScreenA>(UI_PANEL::HeroScreen);
    auto* p1 = Open<PopupA>(UI_PANEL::PopupWin);
    auto* p2 = Open<PopupB>(UI_PANEL::PopupLose);
    EXPECT_EQ(p1->transform()->parent(), gui->LayerPopup()->transform());
    // Opening a listed popup again moves it to the end, so it goes first.
    Open<PopupA>(UI_PANEL::PopupWin);
    EXPECT_EQ(Ids(gui->showingPopups()), (std::vector<UI_PANEL>{UI_PANEL::PopupLose, UI_PANEL::PopupWin}));

    PressBack();
    EXPECT_FALSE(Active(p1));
    EXPECT_TRUE(Active(p2));
    PressBack();
    EXPECT_FALSE(Active(p2));
    EXPECT_TRUE(gui->showingPopups().empty());

    // The screen goes next, and a dismissed screen leads to the main menu.
    std::vector<ShortcutType> moves;
    // The signal is static and the lambda refers to a local list, so it has to be cleared before
    // the test returns.
    Shortcut::onGoTo().Connect([&](ShortcutType t) { moves.push_back(t); });
    PressBack();
    EXPECT_FALSE(Active(screen));
    EXPECT_EQ(moves, (std::vector<ShortcutType>{ShortcutType::MainMenu}));
    ASSERT_NE(gui->GetCurrentScreen(), nullptr);
    EXPECT_EQ(gui->GetCurrentScreen()->GetID(), UI_PANEL::MainScreen);
    EXPECT_TRUE(Active(gui->GetCurrentScreen()));
    Shortcut::onGoTo().Clear();
}

TEST_F(GUIManagerTest, BackKeyOnTheMainScreenClosesTheMenuThenAsksToQuit) {
    auto* main = Open<MainProbe>(UI_PANEL::MainScreen);
    main->menuOpen = true;
    PressBack();
    EXPECT_FALSE(main->menuOpen);
    EXPECT_TRUE(Active(main));
    // The first press is used up by the menu, so no quit question has been created yet.
    EXPECT_EQ(gui->GetPanel(UI_PANEL::PopupConfirm), nullptr);

    PressBack();
    // Gives null when no popup is on top or it is of another type, and the assertion below stops
    // the test before the fields are read.
    auto* confirm = dynamic_cast<PopupConfirm*>(gui->GetTopPopup());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->txtTitle->text(), "Quit game");
    EXPECT_EQ(confirm->txtContent->text(), "Leave now?");
    EXPECT_EQ(confirm->txtOK->text(), "Quit");
    EXPECT_TRUE(Active(confirm->btnCancel.get()));
    EXPECT_TRUE(Active(main)) << "the main screen never closes on the back key";
}

TEST_F(GUIManagerTest, BackKeyDoesNothingWhileATutorialShows) {
    // An ordinary popup is open as well, one that the back key would close if no tutorial were
    // showing.
    auto* popup = Open<PopupA>(UI_PANEL::PopupWin);
    auto* tutorial = Open<TutorialProbe>(UI_PANEL::PopupTutorial);
    EXPECT_EQ(tutorial->transform()->parent(), gui->LayerTutorial()->transform());
    EXPECT_TRUE(TutorialHelper::IsShowingTut());
    PressBack();
    EXPECT_TRUE(Active(popup));
    EXPECT_TRUE(Active(tutorial));
    EXPECT_EQ(Ids(gui->showingPopups()), (std::vector<UI_PANEL>{UI_PANEL::PopupWin}))
        << "the tutorial is no popup";
}

TEST_F(GUIManagerTest, GoingBackReopensTheScreenBelowOrTheMainMenu) {
    Open<MainProbe>(UI_PANEL::MainScreen);
    auto* a = Open<ScreenA>(UI_PANEL::HeroScreen);
    auto* b = Open<ScreenB>(UI_PANEL::AcademyScreen);
    std::vector<ShortcutType> moves;
    Shortcut::onGoTo().Connect([&](ShortcutType t) { moves.push_back(t); });

    // The screen below is reopened directly, so no move to a shortcut is signalled, unlike a
    // screen dismissed with the back key.
    b->GoBack();
    EXPECT_FALSE(Active(b));
    EXPECT_TRUE(Active(a));
    EXPECT_EQ(gui->GetCurrentScreen(), a);
    EXPECT_TRUE(moves.empty()) << "going back is not a dismiss";

    a->GoBack();  // only the main screen is below
    // One frame is stepped before the move to the main menu is checked.
    app.Step();
    EXPECT_EQ(moves, (std::vector<ShortcutType>{ShortcutType::MainMenu}));
    EXPECT_EQ(gui->GetCurrentScreen()->GetID(), UI_PANEL::MainScreen);
    Shortcut::onGoTo().Clear();
}

TEST_F(GUIManagerTest, PopupQueueWaitsForNoPopupNoTutorialAndSetupName) {
    int ran = 0;
    auto* popup = Open<PopupA>(UI_PANEL::PopupWin);
    // Adding an opener also checks the queue, so it would run at once if nothing held it back.
    gui->AddPopupQueue([&] { ++ran; });
    EXPECT_EQ(ran, 0) << "a popup is open";
    // The popup closes by a tap on its button: the next opener runs right after.
    ASSERT_TRUE(EventSystem::Tap(popup->closeButton->gameObject()).clicked);
    EXPECT_EQ(ran, 1);

    // A showing tutorial holds the queue; closing it lets the queue go.
    auto* tutorial = Open<TutorialProbe>(UI_PANEL::PopupTutorial);
    gui->AddPopupQueue([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    tutorial->Close();
    EXPECT_EQ(ran, 2);

    // SetupName not done: waits until it is and something checks the queue.
    profile->TutData->Data.erase(Tutorial::SetupName);
    gui->AddPopupQueue([&] { ++ran; });
    // Neither popup nor tutorial is open now, so the missing SetupName entry is what holds the
    // opener.
    gui->CheckPopupQueue();
    EXPECT_EQ(ran, 2);
    // Writing the profile does not wake the queue; the opener waits for the next check.
    profile->TutData->Data[Tutorial::SetupName] = 1000;
    EXPECT_EQ(ran, 2) << "nothing checked yet";
    // Adding checks the queue once, and that runs the older opener: 2 becomes 3, not 12. The next
    // check runs this one and gives 13.
    gui->AddPopupQueue([&] { ran += 10; });
    EXPECT_EQ(ran, 3) << "one opener per check, the oldest first";
    gui->CheckPopupQueue();
    EXPECT_EQ(ran, 13);
}

TEST_F(GUIManagerTest, QueuedPopupsOpenOneAfterAnother) {
    std::vector<std::string> opened;
    // Runs at once because nothing is open, and the popup it opens then holds back B until it
    // closes.
    gui->AddPopupQueue([&] { opened.push_back("A"), Open<PopupA>(UI_PANEL::PopupWin); });
    gui->AddPopupQueue([&] { opened.push_back("B"), Open<PopupB>(UI_PANEL::PopupLose); });
    EXPECT_EQ(opened, (std::vector<std::string>{"A"}));
    PressBack();
    EXPECT_EQ(opened, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Ids(gui->showingPopups()), (std::vector<UI_PANEL>{UI_PANEL::PopupLose}));
}

TEST_F(GUIManagerTest, CloseOrderListenersThenHideThenDismissThenQueue) {
    auto* popup = Open<PopupA>(UI_PANEL::PopupWin);
    gui->AddPopupQueue([&] {
        // Looks at the top popup while the opener runs, which shows whether the closed popup had
        // already left the list.
        Journal().push_back(gui->GetTopPopup() == nullptr ? "opener, no popup listed"
                                                          : "opener, popup listed");
    });
    Journal().clear();
    popup->Close();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"PopupWin unregister", "PopupWin hide", "opener, no popup listed"}));
    EXPECT_FALSE(Active(popup)) << "without an exit animation it is hidden before Close returns";
}

TEST_F(GUIManagerTest, ExitAnimationHidesWhenItEnds) {
    // The exit settings have to be in place before the panel closes. OnAppear(0) opens it without
    // a scheduled close.
    auto* popup = gui->NewPanel<PopupA>(UI_PANEL::PopupWin);
    popup->animOut = ANIM_OUT::TO_TOP;
    popup->animOutTime = 0.5f;
    popup->OnAppear(0);
    popup->Close();
    EXPECT_TRUE(Active(popup));
    // The popup leaves the list as soon as Close is called, while its object stays active until
    // the animation ends.
    EXPECT_TRUE(gui->showingPopups().empty()) << "dismissed at once";
    app.StepSeconds(0.3);
    EXPECT_TRUE(Active(popup));
    // 0.6 s in total, past the 0.5 s exit; the check at 0.3 s fell inside it.
    app.StepSeconds(0.3);
    EXPECT_FALSE(Active(popup));
}

TEST_F(GUIManagerTest, ReopeningDuringTheExitStopsItAndStartsFromRest) {
    auto* popup = gui->NewPanel<PopupA>(UI_PANEL::PopupWin);
    popup->animOut = ANIM_OUT::TO_RIGHT;
    popup->OnAppear(0);
    const engine::Vector3 rest = popup->RootTransform()->localPosition();
    popup->Close();
    app.StepSeconds(0.2);
    // Shows that the exit is under way, so the reopening really interrupts a moving panel.
    EXPECT_GT(popup->RootTransform()->localPosition().x, rest.x);
    Open<PopupA>(UI_PANEL::PopupWin);
    // Gives a leftover exit time to hide the panel or move it away. It must still be active, at
    // its rest position and fully opaque.
    app.StepSeconds(1.0);
    EXPECT_TRUE(Active(popup));
    EXPECT_FLOAT_EQ(popup->RootTransform()->localPosition().x, rest.x);
    EXPECT_FLOAT_EQ(popup->RootGraphic->alpha(), 1.0f);
}

TEST_F(GUIManagerTest, FadeExitWithoutACanvasGroupStillHides) {
    auto* popup = gui->NewPanel<PopupA>(UI_PANEL::PopupWin);
    // There is nothing to fade without the canvas group, but the panel still has to stay for the
    // 0.4 s and then hide.
    popup->RootGraphic = nullptr;
    popup->animOut = ANIM_OUT::FADE_ALPHA;
    popup->animOutTime = 0.4f;
    popup->OnAppear(0);
    popup->Close();
    EXPECT_TRUE(Active(popup));
    app.StepSeconds(0.5);
    EXPECT_FALSE(Active(popup));
}

// The delay of 2 s runs on scaled time unless unscaleTime is set. At scale 0.5 it takes 2 / 0.5 =
// 4 s of real time, so the panel is open at 3.9 and closed by 4.05. On the unscaled clock a scale
// of 0 makes no difference.
TEST_F(GUIManagerTest, ScheduledCloseFollowsThePanelsClock) {
    struct Case {
        bool unscaled;
        float timeScale;
        double closedBy;   // seconds of real time
        double openUntil;  // still open at
    };
    for (Case c : {Case{false, 1.0f, 2.05, 1.9}, Case{false, 0.5f, 4.05, 3.9}, Case{true, 0.0f, 2.05, 1.9}}) {
        auto* popup = gui->NewPanel<PopupA>(UI_PANEL::PopupWin);
        popup->unscaleTime = c.unscaled;
        engine::Time::SetTimeScale(c.timeScale);
        const double start = engine::Time::unscaledTime();
        popup->OnAppear(2.0f);
        app.StepSeconds(c.openUntil);
        EXPECT_TRUE(Active(popup)) << c.unscaled << " " << c.timeScale;
        // Steps only what is left, measured from the real start, so any overshoot of the first
        // step is not added on top.
        app.StepSeconds(c.closedBy - (engine::Time::unscaledTime() - start));
        EXPECT_FALSE(Active(popup)) << c.unscaled << " " << c.timeScale;
        EXPECT_TRUE(gui->showingPopups().empty()) << "a scheduled close dismisses";
        // The next round gets the same panel again, so the setting must not carry over.
        popup->unscaleTime = false;
    }
    // Scaled time stopped: a scaled close waits.
    engine::Time::SetTimeScale(0.0f);
    auto* popup = Open<PopupA>(UI_PANEL::PopupWin, 2.0f);
    app.StepSeconds(5.0);
    EXPECT_TRUE(Active(popup));
    // The scale is global and would stop scaled time in later tests.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(GUIManagerTest, ASecondOpeningMovesTheScheduledClose) {
    auto* popup = Open<PopupA>(UI_PANEL::PopupWin, 2.0f);
    app.StepSeconds(1.0);
    // Replaces the close due at 2 s with one at 1 + 3 = 4 s. The panel is therefore open at 3.5 s
    // and closed at 4.1 s.
    popup->OnAppear(3.0f);
    app.StepSeconds(2.5);  // 3.5 s after the first opening
    EXPECT_TRUE(Active(popup));
    app.StepSeconds(0.6);
    EXPECT_FALSE(Active(popup));
}

TEST_F(GUIManagerTest, UnscaledEntranceRunsWhileTheGameIsPaused) {
    for (bool unscaled : {true, false}) {
        auto* popup = gui->NewPanel<PopupA>(UI_PANEL::PopupWin);
        popup->animIn = ANIM_IN::FROM_TOP;
        popup->animInTime = 0.5f;
        popup->unscaleTime = unscaled;
        int done = 0;
        // Both rounds use the same panel. The listener of the first round refers to a counter that
        // no longer exists in the second, so it has to go.
        popup->animInCompletedEvent.RemoveAllListeners();
        popup->animInCompletedEvent.AddListener([&] { ++done; });
        engine::Time::SetTimeScale(0.0f);
        popup->OnAppear(0);
        app.StepSeconds(0.7);
        EXPECT_EQ(done, unscaled ? 1 : 0);
        // Only the unscaled entrance has come to rest at 0; the scaled one is still held above
        // while time stands still.
        EXPECT_EQ(popup->RootTransform()->localPosition().y == 0.0f, unscaled);
        // Time has to run again before the close, so that an exit on scaled time can finish before
        // the next round.
        engine::Time::SetTimeScale(1.0f);
        popup->Close();
        app.StepSeconds(0.7);
    }
}

TEST_F(GUIManagerTest, ClearGUITakesDownWhatShowsAndTheQueueGoesOn) {
    Open<ScreenA>(UI_PANEL::HeroScreen);
    auto* popup = Open<PopupA>(UI_PANEL::PopupWin);
    auto* bar = Open<BarProbe>(UI_PANEL::BottomNotification);
    // Set by hand so that the check below shows ClearGUI resetting it.
    bar->isInited = true;
    int ran = 0;
    gui->AddPopupQueue([&] { ++ran; });
    ASSERT_EQ(ran, 0);

    gui->ClearGUI(false);
    EXPECT_FALSE(Active(popup));
    EXPECT_FALSE(Active(bar));
    EXPECT_TRUE(gui->showingPopups().empty());
    EXPECT_TRUE(gui->showingNotifications().empty());
    EXPECT_FALSE(bar->isInited);
    EXPECT_EQ(popup->registered, 0);
    EXPECT_EQ(gui->ScreenStack().size(), 1u) << "the screen stack stays";
    gui->CheckPopupQueue();
    EXPECT_EQ(ran, 1);
    // Reopened and closed again, its listeners come and go once.
    Open<PopupA>(UI_PANEL::PopupWin)->Close();
    // A listener left behind by ClearGUI, or removed twice, would make this differ from 0.
    EXPECT_EQ(popup->registered, 0);
}

TEST_F(GUIManagerTest, UnknownPanelIdLogsAnError) {
    testing_support::LogCapture log;
    // The id is a valid enum member with no template here, so the result is null with a logged
    // error.
    EXPECT_EQ(gui->NewPanel(UI_PANEL::PopupCheat), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no template for the panel PopupCheat"));
}

TEST_F(GUIManagerTest, TextAnimCountsUpOverAboutAThirdOfASecond) {
    auto* go = engine::GameObject::Create("label");
    go->AddComponent<engine::ui::Text>();
    auto* label = go->AddComponent<UILabel>();
    auto* host = Open<ScreenA>(UI_PANEL::HeroScreen);

    // The screen is only there to run the routine. A count this small skips the steps and shows
    // the end value before StartRoutine returns.
    host->StartRoutine(GUIManager::TextAnim(label, 0, 20));  // increment 0.667: at once
    EXPECT_EQ(label->text(), "20");

    host->StartRoutine(GUIManager::TextAnim(label, 0, 3000));
    // The longer count changes nothing before the first frame, so the old text is still there.
    EXPECT_EQ(label->text(), "20");
    app.StepSeconds(0.1);
    const std::string mid = label->text();
    // By the same division as above, 3000 goes up by 100 a step, so after 0.1 s it is partway. At
    // 0.4 s it is past the third of a second and shows the exact end value.
    EXPECT_NE(mid, "20");
    EXPECT_NE(mid, "3,000");
    app.StepSeconds(0.3);
    EXPECT_EQ(label->text(), "3,000");
}
