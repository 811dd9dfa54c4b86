/*
 * Checks game audio through what AudioRecorder logs and what the sound object's components hold,
 * without listening to any output. The effects path runs from AudioAssistant::Shot through a short
 * per-cue window and the sound table to a recorded one-shot. The music path runs from the zone's
 * playlist in MusicController to a cross-fade in AudioAssistant. The window buffer, the recorder
 * and the player instance are shared between tests, so they are cleared before anything is
 * counted. The remaining cases cover settings events, service start-up and the parsing of faulty
 * table rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/data/LocalSettingData.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/AudioClipManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/MusicController.h"
#include "game/ui/UiServices.h"
#include "support/LogCapture.h"
#include "tests/game/data/ProfileFixture.h"

using engine::AudioRecorder;
using Kind = AudioRecorder::Kind;

namespace {

// The shipped sound table, a loaded profile and the sound object started.
class AudioTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        NewProfile().LoadData();
        // The buffer and the recorder outlive a single test, so cues left by an earlier one would
        // suppress or add to the sounds counted here.
        AudioAssistant::mixBuffer.clear();
        AudioRecorder::Shared().Clear();
        soundObject = AudioAssistant::CreateSoundObject();
        player = soundObject->GetComponent<AudioAssistant>();
        music = soundObject->GetComponent<MusicController>();
        player->InitConstant();
    }
    // Clips played by the effects source, oldest first.
    std::vector<std::string> Effects() const {
        std::vector<std::string> out;
        // The recorder also logs volume changes, which must not be counted as played clips.
        for (const auto& e : AudioRecorder::Shared().Entries())
            if (e.kind == Kind::OneShot) out.push_back(e.clip);
        return out;
    }
    engine::GameObject* soundObject = nullptr;
    AudioAssistant* player = nullptr;
    MusicController* music = nullptr;
};

}  // namespace

TEST_F(AudioTest, TheSoundTableNamesAClipForEveryCue) {
    AudioClipManager* table = config->audioManager.get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->m_list.size(), EnumCount<TYPE_SOUND>() - 1);  // every cue but NONE
    for (TYPE_SOUND t : EnumValues<TYPE_SOUND>()) {
        if (t == TYPE_SOUND::NONE) continue;
        auto clip = table->GetAudio(t);
        ASSERT_NE(clip, nullptr) << EnumName(t);
        EXPECT_GT(clip->length, 0.0f);
    }
    for (ZONE z : {ZONE::THUNDER, ZONE::WOOD, ZONE::FIRE, ZONE::WATER})
        EXPECT_FALSE(table->listMusic[z].empty());
    EXPECT_NE(table->GetUnitClip("shot_hero"), nullptr);
}

TEST_F(AudioTest, ACueSoundsOncePerThreeFrameWindowWhileDifferentCuesMix) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    AudioAssistant::Shot(TYPE_SOUND::MERGE);
    // NONE must leave no trace: neither a clip nor a place in the buffer.
    AudioAssistant::Shot(TYPE_SOUND::NONE);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/click_button.wav", "sounds/merge.wav"}));
    EXPECT_EQ(AudioAssistant::mixBuffer,
              (std::vector<TYPE_SOUND>{TYPE_SOUND::CLICK_BUTTON, TYPE_SOUND::MERGE}));

    // Asking every frame: heard once per window of three frames.
    AudioRecorder::Shared().Clear();
    // The click from above may still hold its window, so the first frame heard is not fixed. The
    // gaps are checked instead, and 12 frames leave room for at least three hits.
    std::vector<int> heardAt;
    for (int frame = 0; frame < 12; ++frame) {
        // The count is compared around the call, because a suppressed Shot shows itself just by
        // adding no entry.
        const std::size_t before = Effects().size();
        AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
        if (Effects().size() > before) heardAt.push_back(frame);
        app.Step();
    }
    ASSERT_GE(heardAt.size(), 3u);
    for (std::size_t i = 1; i < heardAt.size(); ++i) EXPECT_EQ(heardAt[i] - heardAt[i - 1], 3);
}

TEST_F(AudioTest, AnUnlistedCuePlaysTheClaimClipAndNothingPlaysWithoutThePlayer) {
    auto claim = config->audioManager->GetAudio(TYPE_SOUND::CLAIM_BUTTON);
    config->audioManager = AudioClipManager::Parse(
        R"({"m_list":[{"m_typeSound":"CLAIM_BUTTON","m_audioClip":"sounds/claim_button.wav"},
                      {"m_typeSound":"NO_SUCH_CUE","m_audioClip":"sounds/win.wav"},
                      {"m_typeSound":"CLAIM_BUTTON","m_audioClip":"sounds/win.wav"}]})");
    EXPECT_EQ(config->audioManager->m_list.size(), 1u);  // the bad and the repeated row left out
    // WIN has no row in the new table, so it falls back to the claim clip. Hearing
    // claim_button.wav and not win.wav also shows that the first of the two CLAIM_BUTTON rows was
    // kept.
    AudioAssistant::Shot(TYPE_SOUND::WIN);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/claim_button.wav"}));

    engine::Object::DestroyImmediate(soundObject);
    // WIN still sits in the buffer; without this the size check below would count it along with
    // the click.
    AudioAssistant::mixBuffer.clear();
    AudioRecorder::Shared().Clear();
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(AudioAssistant::mixBuffer.size(), 1u);  // the cue still takes its window
}

TEST_F(AudioTest, VolumesFollowTheSettingsAndTheEffectsVolumeIsMirroredForTheNextStart) {
    profile->LocalSetting->Data[SETTING::SFX] = 0.0f;
    profile->LocalSetting->Data[SETTING::BGM] = 0.4f;
    // Writing the setting does not move the sources; the event does. Raising it for SFX must leave
    // the music volume matching its setting as well.
    EventGlobalManager::Instance()->OnUpdateSetting.Raise(SETTING::SFX);
    EXPECT_FLOAT_EQ(player->sfx->volume(), 0.0f);
    EXPECT_FLOAT_EQ(player->music->volume(), 0.4f);
    // The default of -1 tells a stored 0 apart from a missing key.
    EXPECT_FLOAT_EQ(engine::Prefs::Plain().GetFloat("SFX", -1.0f), 0.0f);
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // A muted cue is still played and recorded, at volume 0.
    EXPECT_FLOAT_EQ(AudioRecorder::Shared().Entries().back().volume, 0.0f);  // silent

    profile->LocalSetting->Data[SETTING::SFX] = 0.7f;
    EventGlobalManager::Instance()->OnUpdateSetting.Raise(SETTING::LANGUAGE);  // not a sound setting
    // The stored 0.7 is not picked up, since a language change does not refresh the volumes.
    EXPECT_FLOAT_EQ(player->sfx->volume(), 0.0f);
    // Unlike a plain write to the setting, this call updates the stored value and the source
    // together, with no event raised by the caller.
    player->ChangeSFXVolume(0.25f);
    EXPECT_FLOAT_EQ(profile->LocalSetting->Data[SETTING::SFX], 0.25f);
    EXPECT_FLOAT_EQ(player->sfx->volume(), 0.25f);

    // The next start, before the profile is read, takes the mirrored 0.
    EventGlobalManager::Instance()->OnUpdateSetting.Raise(SETTING::ALL);
    // Written after the event, so the mirror holds 0 while the profile held 0.25. A new player
    // that starts at 0 can then have taken it from the mirror alone.
    engine::Prefs::Plain().SetFloat("SFX", 0.0f);
    engine::Object::DestroyImmediate(soundObject);
    engine::Object::Destroy(profile->gameObject());
    app.Step();
    auto* next = AudioAssistant::CreateSoundObject()->GetComponent<AudioAssistant>();
    next->InitConstant();
    EXPECT_FLOAT_EQ(next->sfx->volume(), 0.0f);
}

TEST_F(AudioTest, TheZonePicksThePlaylistAndTheTimerNeverRepeatsATrack) {
    // The zone has to be set before Init, which builds the playlist from it.
    profile->Campaign->CurrentZone = ZONE::FIRE;
    music->Init();
    EXPECT_EQ(music->listMusicPlay, (std::vector<std::string>{"fire", "battle", "calm"}));
    EXPECT_FLOAT_EQ(music->songTimeCounter, 0.2f);
    std::vector<int> indexes;
    // Records each track index, so that both the number of changes and their order can be checked.
    music->OnSongChange = [&](int i) { indexes.push_back(i); };
    music->UpdateFrame();  // the first tick starts a zone track
    ASSERT_EQ(indexes.size(), 1u);
    EXPECT_EQ(player->currentTrack, music->listMusicPlay[indexes[0]]);
    EXPECT_GT(music->songTimeCounter, 1.0f);  // the clip's length
    for (int i = 0; i < 40; ++i) {
        // Forces the countdown near its end, so each UpdateFrame moves to another track: one from
        // the first tick plus 40 here makes the 41 expected below.
        music->songTimeCounter = 0.5f;
        music->UpdateFrame();
    }
    ASSERT_EQ(indexes.size(), 41u);
    // With three tracks, an unrestricted random pick would repeat about one time in three, so 40
    // changes would almost surely expose a missing guard.
    for (std::size_t i = 1; i < indexes.size(); ++i) EXPECT_NE(indexes[i], indexes[i - 1]);

    music->OnGoToTraining();
    EXPECT_EQ(player->currentTrack, "training");
    music->OnGoToElement();
    EXPECT_EQ(player->currentTrack, "element");
    // Changing the zone does not rebuild the playlist by itself; the return event does, which puts
    // the new zone's track in front.
    profile->Campaign->CurrentZone = ZONE::WATER;
    EventGlobalManager::Instance()->OnStartReturn.Raise();
    EXPECT_EQ(music->listMusicPlay.front(), "water");
}

TEST_F(AudioTest, TheCrossFadeNeverRunsAboveThePlayersVolume) {
    profile->LocalSetting->Data[SETTING::BGM] = 0.5f;
    player->PlayMusic("thunder", 2.0f, 0.0f);  // nothing loaded yet: only the fade in
    float highest = 0.0f;
    int frames = 0;
    // Keeps a running maximum over the volume entries of the player's source. It carries over the
    // Clear below, so the second check covers both fades.
    auto volumes = [&] {
        for (const auto& e : AudioRecorder::Shared().Entries())
            if (e.kind == Kind::Volume && e.source == "AudioAssistant") highest = std::max(highest, e.volume);
    };
    // The 200 frame limit keeps a fade that stalls from hanging the test.
    for (; frames < 200 && player->music->volume() < 0.5f; ++frames) app.Step();
    volumes();
    EXPECT_TRUE(player->music->isPlaying());
    EXPECT_LE(highest, 0.5f + 1e-6f);
    // Going from 0 to 1 in steps of 0.02 takes 50 frames. If the fade ran on the raw volume and
    // stopped at 0.5, it would be done after 25, so the bound shows that the factor scales the
    // player's volume.
    EXPECT_GE(frames, 50);  // the factor climbs by 0.02 a frame
    AudioRecorder::Shared().Clear();
    player->PlayMusic("wood", 2.0f, 0.1f);
    app.StepFrames(250);  // 100 frames out, 0.1 s, 100 frames in
    volumes();
    EXPECT_LE(highest, 0.5f + 1e-6f);
    EXPECT_NE(player->music->clip->name.find("zone_wood"), std::string::npos);
    EXPECT_FLOAT_EQ(player->music->volume(), 0.5f);
    // An unknown name must leave the current clip in place instead of stopping or replacing it.
    player->PlayMusic("no such track", 2.0f, 0.0f);
    EXPECT_NE(player->music->clip->name.find("zone_wood"), std::string::npos);
}

TEST(UiServicesTest, RegisterThenLoginThenTicksStartTheZoneMusic) {
    // Declared before the app so that it is destroyed after it, as locals go in reverse order.
    testing_support::PrefsFixture prefs;
    testing_support::HeadlessApp app;
    // The instance is static and may still refer to a player from an earlier test.
    AudioAssistant::instance = nullptr;
    engine::GameObject::Create("Config")->AddComponent<ConfigManager>();  // the sound table loads on demand
    UiServices::Register();
    UiServices::Register();  // once is enough
    // A second Register must not create another player, or cues and music would have two owners.
    EXPECT_EQ(engine::Object::FindObjectsOfType<AudioAssistant>().size(), 1u);
    ASSERT_NE(LocalNotification::Peek(), nullptr);
    ASSERT_TRUE(UserDataLinks::RefreshBadge);
    UiServices::OnLogin();
    ASSERT_NE(AudioAssistant::instance.get(), nullptr);
    UiServices::OnTick();  // the first tick starts a track of the zone
    EXPECT_FALSE(AudioAssistant::instance->currentTrack.empty());
    app.StepFrames(150);
    EXPECT_TRUE(AudioAssistant::instance->music->isPlaying());
    // Register filled static hooks such as RefreshBadge; they are cleared so that later tests do
    // not call into this app.
    UserDataLinks::Reset();
}

// A playlist name no track has, or one that is not a name, is warned of by
// place and left out; the rest of the playlist plays.
TEST_F(AudioTest, PlaylistNamesWithoutATrackAreNamedAndLeftOut) {
    // Has to exist before Parse, which is where the warnings are logged.
    testing_support::LogCapture log;
    auto table =
        AudioClipManager::Parse(R"({"tracks": [{"name": "calm", "track": "music/zone_thunder_1.wav"}],
        "listMusic": {"THUNDER": ["calm", "no_such_track", 7]}})");
    EXPECT_EQ(table->listMusic[ZONE::THUNDER], (std::vector<std::string>{"calm"}));
    // The index in the message is the position in the JSON array, not in the kept list: "calm" is
    // 0, the unknown name 1 and the number 7 is 2.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "sounds.json: listMusic.THUNDER[1]: \"no_such_track\""));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "sounds.json: listMusic.THUNDER[2]: not a track name"));
}
