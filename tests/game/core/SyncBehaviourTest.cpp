/*
 * Checks that a SyncBehaviour hears the hub's OnGlobalSync from Start until it is destroyed, and
 * that its manager lookups recover when a manager is gone. The order of steps matters: adding the
 * component connects nothing, app.Step runs Start, which binds, and only then does a raise reach
 * the panel.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/SyncBehaviour.h"
#include "game/modes/production/BuffManager.h"
#include "game/ui/GUIManager.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

using engine::GameObject;
using engine::Object;

namespace {

class SyncedPanel : public SyncBehaviour {
  public:
    int syncs = 0;
    bool bound = false;

  protected:
    void BindGlobalSync() override {
        // Notes that binding ran and leaves the connection to the base; without the base call
        // syncs would stay at 0.
        bound = true;
        SyncBehaviour::BindGlobalSync();
    }
    void OnGlobalSync() override { ++syncs; }
};

using SyncBehaviourTest = testing_support::HeadlessTest;

}  // namespace

TEST_F(SyncBehaviourTest, ListensToGlobalSyncFromStartUntilDestroyed) {
    auto* panel = GameObject::Create("panel")->AddComponent<SyncedPanel>();
    EventGlobalManager* hub = EventGlobalManager::Instance();
    ASSERT_NE(hub, nullptr);
    // Still zero, because Start has not run yet.
    EXPECT_EQ(hub->OnGlobalSync.ListenerCount(), 0u);

    app.Step();  // Start runs before the first update
    EXPECT_TRUE(panel->bound);
    hub->OnGlobalSync.Raise();
    EXPECT_EQ(panel->syncs, 1);

    Object::DestroyImmediate(panel->gameObject());
    EXPECT_EQ(hub->OnGlobalSync.ListenerCount(), 0u);
    hub->OnGlobalSync.Raise();  // nothing left to call
}

TEST_F(SyncBehaviourTest, DestroyedAfterTheHubIsGoneFailsNothing) {
    auto* panel = GameObject::Create("panel")->AddComponent<SyncedPanel>();
    app.Step();
    EventGlobalManager* hub = EventGlobalManager::Instance();
    ASSERT_EQ(hub->OnGlobalSync.ListenerCount(), 1u);

    Object::DestroyImmediate(hub->gameObject());
    // Capturing starts once the hub is gone, so only messages from destroying the panel count.
    testing_support::LogCapture log;
    Object::DestroyImmediate(panel->gameObject());
    EXPECT_TRUE(log.Messages().empty());
    // The removal did not bring up a new hub.
    EXPECT_EQ(Object::FindObjectOfType<EventGlobalManager>(), nullptr);
}

TEST_F(SyncBehaviourTest, ManagerCachesAreLookedUpAgainWhenTheirObjectIsGone) {
    auto* panel = GameObject::Create("panel")->AddComponent<SyncedPanel>();
    GUIManager* gui = panel->Gui();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(panel->Gui(), gui);
    EXPECT_EQ(panel->Gui(), GUIManager::Instance());
    EXPECT_EQ(panel->Buff(), BuffManager::Instance());

    Object::DestroyImmediate(gui->gameObject());
    // The panel had returned the destroyed manager before. It must notice that and look again, and
    // the lookup must leave exactly one manager behind.
    GUIManager* again = panel->Gui();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, GUIManager::Instance());
    EXPECT_EQ(Object::FindObjectsOfType<GUIManager>().size(), 1u);
}
