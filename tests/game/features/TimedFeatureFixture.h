/*
 * Builds the common starting point for tests of timed features: a profile with its tutorials done,
 * fake reminders, one-second ads and a fixed morning clock. The helpers tap widgets, raise the
 * per-second event, set balances and look up open panels. The base fixture is set up first, since
 * the profile and the app it provides are changed right after.
 */
#pragma once

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/platform/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/config/enums/Tutorial.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/ResourceData.h"
#include "game/data/TutorialData.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PopupWarning.h"
#include "tests/game/data/ReminderFixture.h"
#include "tests/game/features/FeatureFixture.h"

// A loaded profile with every tutorial done, the reminder service faked,
// ads that finish after a second, and taps made as a finger would.
class TimedFeatureTest : public FeatureTest {
  protected:
    void SetUp() override {
        FeatureTest::SetUp();
        // A test that needs a tutorial to be open erases its entry again.
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        reminders.Connect();
        engine::Ads::Reset();
        engine::Ads::SetShowSeconds(1.0);
        gui = GUIManager::Instance();
        // Mid-morning: the board's day is not about to end.
        app.clock().SetLocal(engine::DateTime(2024, 1, 1, 10, 0, 0));
    }
    // The video callback is shared through Context and may refer to objects of the finished test,
    // so it is dropped before the base clears up.
    void TearDown() override {
        engine::Ads::Reset();
        Context::callbackVideoFinished = nullptr;
        FeatureTest::TearDown();
    }
    // A null widget just gives false, while a tap that does not land also fails the test and names
    // the object and the error.
    static bool Tap(engine::Component* c) {
        if (!c) return false;
        const auto r = engine::ui::EventSystem::Tap(c->gameObject());
        EXPECT_TRUE(r.clicked) << c->gameObject()->name() << " " << r.error;
        return r.clicked;
    }
    // Raises the event alone; the clock does not move.
    static void Tick() { EventGlobalManager::Instance()->UpdateTimePerSecond.Raise(); }
    void Hold(RESOURCE r, std::int64_t n) {
        // UpdateResource takes a difference: with 300 held and 1000 wanted it is given 700, and a
        // lower target gives a negative amount.
        profile->Resources->UpdateResource(r, n - profile->GetResouces(r), false);
        profile->Resources->Save(true);
    }
    // Null covers three cases alike: no such panel, a panel of another type, and one that exists
    // but is closed.
    template <typename T>
    T* Open(UI_PANEL id) {
        auto* p = dynamic_cast<T*>(gui->GetPanel(id));
        return p && p->IsOpen() ? p : nullptr;
    }
    bool WarningShows() { return Open<PopupWarning>(UI_PANEL::PopupWarning) != nullptr; }

    GUIManager* gui = nullptr;
    FakeReminders reminders;
};
