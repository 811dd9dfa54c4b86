/*
 * Checks what the battery mode screen shows and how its slider closes it. Tests write the state
 * straight into the profile, the clock and the device's battery level, open the screen with Show
 * and read its texts and colours. Later changes reach an open screen through Tick. The slider test
 * sets a value, reports the release by hand and steps time until the movement has ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/enums/BUFF.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/ProductData.h"
#include "game/data/ZoneData.h"
#include "game/modes/battery/ScreenBatteryMode.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

class BatteryModeTest : public TimedFeatureTest {
  protected:
    void TearDown() override {
        // The battery level is set through a static call and would outlive this test, so it is
        // cleared before the base fixture is torn down.
        engine::DeviceInfo::ClearBatteryLevel();
        TimedFeatureTest::TearDown();
    }
    ZoneData& Zone() { return *profile->Campaign->GetCurrentZone(); }
    void Stage(int current, int record) {
        Zone().MaxStage = record;
        Zone().SetCurrentStage(current);
    }
    // A missing text yields a marker that fails the comparison with a readable message instead of
    // dereferencing null.
    static std::string TextOf(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : "<none>"; }
};

// The status texts of a fixed state: the stage against the record (none:
// 0 %), the record notice, auto play and boost, the clock and the battery
// (none: "--").
TEST_F(BatteryModeTest, TheStatusTextsFollowTheState) {
    struct Case {
        int current, record;
        float battery;
        const char *percent, *max, *charge;
    };
    // 150 of 200 gives 75%. Equalling the record already counts as a new one, and a record of 0
    // shows 0% with no division by zero. A negative battery level means there is no reading.
    const Case cases[] = {
        {150, 200, 0.42f, "75%", "Best 200", "42%"},
        {200, 200, 1.0f, "100%", "New record!", "100%"},
        {3, 0, -1.0f, "0%", "New record!", "--"},
    };
    app.clock().SetLocal(engine::DateTime(2024, 1, 1, 9, 5, 0));
    for (const Case& c : cases) {
        Stage(c.current, c.record);
        engine::DeviceInfo::SetBatteryLevel(c.battery);
        // The screen is never closed between cases, so Show itself has to refresh every text from
        // the current state.
        ScreenBatteryMode* s = ScreenBatteryMode::Show();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(TextOf(s->stageText), "Stage " + std::to_string(c.current));
        EXPECT_EQ(TextOf(s->percentLvText), c.percent);
        EXPECT_EQ(TextOf(s->maxStageText), c.max);
        EXPECT_EQ(TextOf(s->batteryText), c.charge);
        EXPECT_EQ(TextOf(s->timeText), "09:05");
    }

    struct Auto {
        int secondsLeft;
        bool state, buff;
        const char* shown;
    };
    // Auto play needs both time left and the switch on: 600 seconds with the switch off reads OFF,
    // and so does -5 seconds with it on. The buff alone is enough, even with the switch off. Its
    // row must stay last, because the buff is not removed and would turn later rows ON.
    const Auto autos[] = {{600, true, false, "ON"},
                          {600, false, false, "OFF"},
                          {-5, true, false, "OFF"},
                          {600, false, true, "ON"}};
    for (const Auto& a : autos) {
        profile->Production->AutoPlayEndTime = app.clock().Now().AddSeconds(a.secondsLeft);
        profile->Production->AutoPlayState = a.state;
        if (a.buff) profile->BuffData->AddBuff(BUFF::AUTO_PRODUCT, 30);
        ScreenBatteryMode* s = ScreenBatteryMode::Show();
        EXPECT_EQ(TextOf(s->autoText), a.shown) << a.secondsLeft << a.state << a.buff;
    }
    ScreenBatteryMode* s = ScreenBatteryMode::Show();
    EXPECT_EQ(TextOf(s->productionBoostText), "OFF");
    profile->Production->BoostType = PRODUCT_BOOST_TYPE::GEM;
    profile->Production->ProductionBoostEndTime = app.clock().Now().AddSeconds(60);
    // The boost began while the screen was open; the tick, not another Show, must bring the text
    // up to date.
    Tick();
    EXPECT_EQ(TextOf(s->productionBoostText), "ON");
}

// Collected letters are opaque, the rest half transparent.
TEST_F(BatteryModeTest, CollectedLettersAreOpaque) {
    // A reference to the profile's own list, so the changes below are what Show reads.
    std::vector<bool>& letters = profile->Campaign->AlphabetCharacterIndexes;
    std::fill(letters.begin(), letters.end(), false);
    letters[0] = letters[3] = letters[5] = true;
    ScreenBatteryMode* s = ScreenBatteryMode::Show();
    // Stops the test on a wrong count, because the loop uses each ball's index to look up its
    // letter.
    ASSERT_EQ(s->balls.size(), 8u);
    int opaque = 0;
    for (std::size_t i = 0; i < s->balls.size(); ++i) {
        const float alpha = s->balls[i]->color().a;
        EXPECT_FLOAT_EQ(alpha, letters[i] ? 1.0f : 0.5f) << i;
        opaque += alpha == 1.0f;
    }
    // Letters 0, 3 and 5 are set, so 3 of the 8 balls are opaque and the other 5 stay at 0.5.
    EXPECT_EQ(opaque, 3);
}

// Let go below half way the slider springs back and the screen stays; from
// half way on it runs to the end and the screen goes, the popup layer back on.
TEST_F(BatteryModeTest, TheSliderUnlocksFromHalfWay) {
    ScreenBatteryMode* s = ScreenBatteryMode::Show();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(gui->LayerPopup()->enabled());
    // SetValue only moves the handle; OnEndChangeValue stands for letting go and decides the
    // outcome. 0.49 is just under the threshold.
    s->unlockSlider->SetValue(0.49f);
    s->OnEndChangeValue();
    app.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s->unlockSlider->value(), 0.0f);
    EXPECT_TRUE(s->IsOpen());

    // Exactly 0.5 already unlocks. The same screen is used again, which works only because the
    // first release left it open.
    s->unlockSlider->SetValue(0.5f);
    s->OnEndChangeValue();
    app.StepSeconds(0.8);
    EXPECT_FALSE(s->IsOpen());
    EXPECT_TRUE(gui->LayerPopup()->enabled());
}

}  // namespace
