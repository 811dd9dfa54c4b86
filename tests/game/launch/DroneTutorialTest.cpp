#include "TutorialLaunchFixture.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/data/CampaignData.h"
#include "game/data/DroneSearchData.h"
#include "game/data/ResourceData.h"
#include "game/features/PopupDroneSearchInfo.h"
#include "game/features/PopupDroneSearchReward.h"
#include "game/features/ScreenDroneSearch.h"
#include "game/features/ScreenMain.h"
#include "game/features/SearchItem.h"
#include "game/features/SearchingItem.h"
#include "game/ui/PopupTutorial.h"

using namespace launch_test;

namespace {

class DroneTutorialTest : public TutorialLaunchTest {
  protected:
    // The first object of that name under t (depth first).
    static engine::GameObject* Named(engine::Transform* t, const std::string& name) {
        if (!t) return nullptr;
        if (t->gameObject()->name() == name) return t->gameObject();
        for (int i = 0; i < t->childCount(); ++i)
            if (engine::GameObject* found = Named(t->GetChild(i), name)) return found;
        return nullptr;
    }
    template <typename T>
    T* Panel(UI_PANEL id) {
        auto* p = dynamic_cast<T*>(GUIManager::Peek()->GetPanel(id));
        return p && p->IsOpen() ? p : nullptr;
    }
};

// A player past level 25 who has done every other tutorial meets the drone
// tutorial at the next launch and follows it from the main screen's menu to
// the first claim.
TEST_F(DroneTutorialTest, TheDroneTutorialLeadsFromTheMenuToTheFirstClaim) {
    MeetAtNextLaunch(Tutorial::DroneTut, 300);
    ASSERT_EQ(TutorialHelper::ShowingTut(), Tutorial::DroneTut);
    ASSERT_EQ(Step(), 0);
    TapText();  // 0: the guide
    TapText();  // 1: the guide points at the menu
    ASSERT_EQ(Step(), 2);
    auto* main = dynamic_cast<ScreenMain*>(GUIManager::Peek()->GetCurrentScreen());
    ASSERT_NE(main, nullptr);
    Tap(main->MenuButton->gameObject());
    ASSERT_EQ(Step(), 3);
    Tap(Named(main->transform(), "Radar"));  // the menu's drone search button
    auto* screen = Panel<ScreenDroneSearch>(UI_PANEL::DroneSearchScreen);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(Step(), 4);
    TapText();  // 4: the guide
    TapText();  // 5: the guide gives a drone and shows it
    EXPECT_EQ(UserProfile::Peek()->GetResouces(RESOURCE::DRONE1), 1);
    ASSERT_EQ(Step(), 6);
    // Closing the reward popup reloads the screen: the drone's row stands.
    UIPanel* reward = Panel<UIPanel>(UI_PANEL::PopupShowReward);
    ASSERT_NE(reward, nullptr);
    reward->Close();
    app->StepSeconds(0.7);
    ASSERT_EQ(Step(), 7);
    ASSERT_EQ(screen->listItemSearch[0]->kind, DRONE::DRONE1);
    Tap(screen->listItemSearch[0]->objDrone->gameObject());
    auto* info = Panel<PopupDroneSearchInfo>(UI_PANEL::PopupDroneSearchInfo);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(Step(), 8);
    Tap(info->btnStart->gameObject());
    auto* rolled = Panel<PopupDroneSearchReward>(UI_PANEL::PopupDroneSearchReward);
    ASSERT_NE(rolled, nullptr);
    ASSERT_EQ(Step(), 9);
    const DroneSearchData& drones = *UserProfile::Peek()->DroneSearch;
    ASSERT_EQ(drones.listDroneActive.size(), 1u);
    Tap(rolled->btnConfirm->gameObject());
    ASSERT_EQ(Step(), 10);
    TapText();  // 10: done
    EXPECT_TRUE(TutorialHelper::IsDone(Tutorial::DroneTut));

    // The search pays out over real time: half an hour later the slot is done and pays.
    app->clock().Advance(1800.0);
    app->StepSeconds(1.5);
    SearchingItem& cell = *screen->listItemSearching[0];
    ASSERT_TRUE(cell.isDone);
    Tap(cell.btnCheckResult->gameObject());
    EXPECT_EQ(drones.listDroneActive.front().countOpen, 1);
    EXPECT_NE(Panel<UIPanel>(UI_PANEL::PopupShowReward), nullptr);
}

}  // namespace
