#include "TutorialLaunchFixture.h"
#include "engine/ui/Button.h"
#include "game/data/ProductData.h"
#include "game/data/ResourceData.h"
#include "game/features/ScreenMain.h"
#include "game/modes/production/PopupAutoPlay.h"

using namespace launch_test;

namespace {

using AutoPlayTutorialTest = TutorialLaunchTest;

// A player past the first upgrade with no auto play running meets the
// auto-play tutorial at the next launch: the guide, the arrow on the main
// screen's auto-play button, the arrow on the popup's video card, whose free
// video buys the time without spending one of the day's, then the reward.
TEST_F(AutoPlayTutorialTest, TheGuideLeadsToTheFreeVideoAndPaysTheTickets) {
    MeetAtNextLaunch(Tutorial::FirstAutoPlay, 60);
    ASSERT_EQ(TutorialHelper::ShowingTut(), Tutorial::FirstAutoPlay);
    ASSERT_EQ(Step(), 0);
    UserProfile* user = UserProfile::Peek();
    const int videosLeft = user->Production->AdsAutoPlayRemain;
    const std::int64_t tickets = user->GetResouces(RESOURCE::AUTO_PLAY_TICKET);
    TapText();  // 0: auto play fights for you
    ASSERT_EQ(Step(), 1);
    TutorialHelper* helper = TutorialHelper::Peek();
    ASSERT_NE(helper, nullptr);
    engine::GameObject* shortcut = helper->Target(TutObj::ShortcutAutoPlay);
    ASSERT_NE(shortcut, nullptr) << "the main screen's auto-play button is the step's target";
    Tap(shortcut);
    auto* popup = dynamic_cast<PopupAutoPlay*>(GUIManager::Peek()->GetPanel(UI_PANEL::PopupAutoPlay));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    ASSERT_EQ(Step(), 2);
    engine::GameObject* video = helper->Target(TutObj::FreeAutoPlay);
    ASSERT_NE(video, nullptr) << "the popup's video card is the step's target";
    Tap(video);
    ASSERT_EQ(Step(), 3);
    EXPECT_GT(user->Production->AutoPlayEndTime, Now());
    EXPECT_EQ(user->Production->AdsAutoPlayRemain, videosLeft) << "the tutorial's video is free";
    TapText();  // 3: the reward
    EXPECT_TRUE(TutorialHelper::IsDone(Tutorial::FirstAutoPlay));
    EXPECT_EQ(user->GetResouces(RESOURCE::AUTO_PLAY_TICKET), tickets + 2);
    EXPECT_FALSE(popup->IsOpen()) << "the tutorial's end closes the popup";
}

}  // namespace
