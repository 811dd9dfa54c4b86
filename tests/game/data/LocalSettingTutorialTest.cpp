/*
 * Covers two small stores of a profile: the settings map with its first-launch defaults, and the
 * step reached in each tutorial. Settings are loaded against a chosen device language while a
 * listener collects the update events. Tutorial steps go through CheckpointTut and FinishTut and
 * are compared both in memory and under their stored keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/platform/DeviceInfo.h"
#include "game/config/TutSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/LocalSettingData.h"
#include "game/data/TutorialData.h"
#include "support/LogCapture.h"

using engine::Prefs;

namespace {

class LocalSettingTutorialTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Registered after the base SetUp and before a test loads settings, so events raised
        // during Load are recorded as well.
        EventGlobalManager::Instance()->OnUpdateSetting.AddListener(
            this, 1, [this](SETTING s) { settingEvents.push_back(s); });
    }
    void TearDown() override {
        // The language is set through a static call and does not belong to the fixture object, so
        // it is changed back for the next test.
        engine::DeviceInfo::SetSystemLanguage("");
        ProfileTest::TearDown();
    }
    std::vector<SETTING> settingEvents;
};

TEST_F(LocalSettingTutorialTest, TheFirstLoadStoresTheDefaultsWithTheDevicesLanguage) {
    struct Case {
        std::string device;
        float language;
        bool raised;
    };
    // A supported language is stored by its number and raises one event; French falls back to 0,
    // the default, and raises none.
    for (const Case& c : {Case{"Japanese", 2.0f, true}, Case{"French", 0.0f, false}}) {
        SCOPED_TRACE(c.device);
        // Without this the second round would find the map stored by the first and never reach the
        // defaults.
        Prefs::Protected().DeleteKey("LocalSettingData_Data");
        engine::DeviceInfo::SetSystemLanguage(c.device);
        settingEvents.clear();
        // Entries already queued are remembered by name, so that the check below accepts only one
        // added during this round.
        std::map<std::string, std::string> cached = CacheKeys();

        LocalSettingData s;
        s.Load();
        EXPECT_EQ(s.Data, (std::map<SETTING, float>{{SETTING::BGM, 1},
                                                    {SETTING::SFX, 1},
                                                    {SETTING::AFK, 0},
                                                    {SETTING::GRAPHIC, 1},
                                                    {SETTING::NOTIFY, 1},
                                                    {SETTING::NOVICE_BULLET, 1},
                                                    {SETTING::LANGUAGE, c.language}}));
        EXPECT_EQ(settingEvents, c.raised ? std::vector<SETTING>{SETTING::LANGUAGE} : std::vector<SETTING>{});
        LocalSettingData again;
        again.Load();
        EXPECT_EQ(again.Data, s.Data);
        // Stored without upload: it waits in the cache queue.
        bool waiting = false;
        for (const auto& [n, key] : CacheKeys())
            waiting |= !cached.count(n) && key == "LocalSettingData_Data";
        EXPECT_TRUE(waiting);
    }
    // The French round ran last, hence LANGUAGE 0.0.
    EXPECT_EQ(
        ReadStored("LocalSettingData_Data"),
        StoredValue(
            R"({"AFK":0.0,"BGM":1.0,"GRAPHIC":1.0,"LANGUAGE":0.0,"NOTIFY":1.0,"NOVICE_BULLET":1.0,"SFX":1.0})"));
}

TEST_F(LocalSettingTutorialTest, AStoredMapIsTakenAsItIs) {
    engine::DeviceInfo::SetSystemLanguage("Japanese");
    // A stored map is not topped up: the five settings missing here stay missing, the Japanese
    // device sets no language, and the unknown key is only warned about.
    Prefs::Protected().SetString("LocalSettingData_Data", R"({"BGM":0.25,"SFX":0,"SOMETHING":5})");
    testing_support::LogCapture log;
    LocalSettingData s;
    s.Load();
    EXPECT_EQ(s.Data, (std::map<SETTING, float>{{SETTING::BGM, 0.25f}, {SETTING::SFX, 0.0f}}));
    EXPECT_TRUE(settingEvents.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SOMETHING"));
}

TEST_F(LocalSettingTutorialTest, TutorialProgressNeverGoesDown) {
    TutorialData t;
    t.Load();
    ASSERT_EQ(t.Data.size(), 14u);
    EXPECT_EQ(t.Data.begin()->first, Tutorial::DispatchAndMerge);
    EXPECT_EQ(t.Data.rbegin()->first, Tutorial::AlphabetTut);

    t.CheckpointTut(Tutorial::FirstHero, 5);
    EXPECT_EQ(ReadStored("TutorialData_FirstHero"), StoredValue(5));
    int changes = UserDataServices::DataChangeCount();
    // Step 3 is below the 5 already reached, so it changes neither the value nor the change
    // counter; step 6 then passes.
    t.CheckpointTut(Tutorial::FirstHero, 3);
    EXPECT_EQ(t.Data[Tutorial::FirstHero], 5);
    EXPECT_EQ(UserDataServices::DataChangeCount(), changes);
    t.CheckpointTut(Tutorial::FirstHero, 6);
    EXPECT_EQ(ReadStored("TutorialData_FirstHero"), StoredValue(6));
    // Loading fills 14 entries in memory but stores none of them; only a checkpoint creates a key.
    EXPECT_EQ(Prefs::Protected().KeysWithPrefix("TutorialData_"),
              std::vector<std::string>{"TutorialData_FirstHero"});
}

TEST_F(LocalSettingTutorialTest, FinishingATutorialStoresItsLastStep) {
    TutorialData t;
    t.Load();
    t.FinishTut(Tutorial::DroneTut);
    EXPECT_EQ(ReadStored("TutorialData_DroneTut"),
              StoredValue(config->TutSystemCfg->GetTutMaxStep(Tutorial::DroneTut)));
    EXPECT_GT(t.Data[Tutorial::DroneTut], 0);

    // Without a config row there is no last step to look up, and finishing leaves 0 in memory and
    // in the store despite the checkpoint of 4 before it.
    std::erase_if(config->TutSystemCfg->AllTuts,
                  [](const TutConfig& c) { return c.Tutorial == Tutorial::HireTut; });
    t.CheckpointTut(Tutorial::HireTut, 4);
    t.FinishTut(Tutorial::HireTut);
    EXPECT_EQ(t.Data[Tutorial::HireTut], 0);
    EXPECT_EQ(ReadStored("TutorialData_HireTut"), StoredValue(0));
}

}  // namespace
