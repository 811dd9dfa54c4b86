/*
 * Checks how loud units and enemies play, how one shot replaces another on a source, which of
 * several equal units plays a cue, and which heroes are picked as the loudest. Volumes depend on
 * the effects setting, the formation in the profile and the static loudest list, so a test sets
 * these first and then makes a unit or raises an event to have them read again. Results are read
 * from the audio source itself or from the shared AudioRecorder, whose entries pile up during a
 * test and are cleared in SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "game/battle/AbsEnemyMusicController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/AbsPlayerMusicController.h"
#include "game/battle/IPlayerManager.h"
#include "game/battle/PlayerSoundManager.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/FormationData.h"
#include "game/data/LocalSettingData.h"
#include "game/ui/AudioAssistant.h"
#include "tests/game/data/ProfileFixture.h"

using engine::AudioRecorder;
using Kind = AudioRecorder::Kind;

namespace {

// A mode's unit lists that the test fills.
class Lists : public engine::Behaviour, public IPlayerManager {
  public:
    void Init() override {}
    const PlayerList& GetPlayerNormal() const override { return normal; }
    const PlayerList& GetPlayerElite() const override { return elite; }
    bool IsLose() const override { return false; }
    PlayerList normal, elite;
};

class UnitSoundTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        NewProfile().LoadData();
        // Written after the load, into the loaded data. At 1.0 the volumes the tests expect are
        // the bare factors.
        profile->LocalSetting->Data[SETTING::SFX] = 1.0f;
        Context::listHeroMaxVolume = {HERO::LISA};
        AudioRecorder::Shared().Clear();
        // The mixing buffer is static, so cues left from an earlier test must not count in this
        // one.
        AudioAssistant::mixBuffer.clear();
    }
    void TearDown() override {
        Context::listHeroMaxVolume.clear();
        ProfileTest::TearDown();
    }
    // Replaces the whole formation with copies of one hero, since the volume cases vary only the
    // number of heroes.
    void Squad(int heroes) {
        profile->Formation->CampaignFormation.assign(heroes, FormationUnit(HERO::MIDORI));
    }
    // Makes just enough of a unit to sound: a source, a controller with its code, and the music
    // part. The code is set before InitFirst, so the part knows whose volume to work out; the
    // volume can be read as soon as this returns.
    AbsPlayerMusicController* Unit(HERO code) {
        auto* go = engine::GameObject::Create(std::string(EnumName(code)));
        go->AddComponent<engine::AudioSource>();
        auto* unit = go->AddComponent<AbsPlayerController>();
        unit->codeName = code;
        auto* part = go->AddComponent<AbsPlayerMusicController>();
        part->InitFirst(unit);
        return part;
    }
};

}  // namespace

TEST_F(UnitSoundTest, UnitVolumesFollowTheEffectsSettingAndHowCrowdedTheSquadIs) {
    struct Case {
        int heroes;
        HERO unit;
        float want;
    };
    // With four heroes a novice gets 0.12, a hero 0.28 and a hero on the loudest list 0.4. With
    // two heroes the novice moves up to 0.28 and the hero to 0.4. An empty squad turns the order
    // round: the novice gets 0.4 and the hero 0.28.
    const std::vector<Case> cases = {
        {4, HERO::NOVICE3, 0.12f}, {4, HERO::MIDORI, 0.28f}, {4, HERO::LISA, 0.4f},     // crowded
        {2, HERO::NOVICE3, 0.28f}, {2, HERO::MIDORI, 0.4f},  {0, HERO::NOVICE3, 0.4f},  // few, none
        {0, HERO::MIDORI, 0.28f},
    };
    for (const Case& c : cases) {
        // The squad has to be set before the unit is made, because the unit takes its volume from
        // the formation at that time.
        Squad(c.heroes);
        EXPECT_NEAR(Unit(c.unit)->myAudioSource->volume(), c.want, 1e-6)
            << c.heroes << " " << EnumName(c.unit);
    }
    // Halving the effects setting halves every unit at once; a new loudest list recomputes.
    Squad(4);
    auto* novice = Unit(HERO::NOVICE3);
    auto* hero = Unit(HERO::MIDORI);
    // The value is written before the event is raised, because listeners read the setting when
    // called. The crowded volumes halve: 0.12 x 0.5 = 0.06 and 0.28 x 0.5 = 0.14.
    profile->LocalSetting->Data[SETTING::SFX] = 0.5f;
    EventGlobalManager::Instance()->OnUpdateSetting.Raise(SETTING::SFX);
    EXPECT_NEAR(novice->myAudioSource->volume(), 0.06f, 1e-6);
    EXPECT_NEAR(hero->myAudioSource->volume(), 0.14f, 1e-6);
    // MIDORI now counts as one of the loudest, so her factor rises from 0.28 to 0.4, and 0.4 x 0.5
    // = 0.2.
    Context::listHeroMaxVolume = {HERO::MIDORI};
    EventGlobalManager::Instance()->OnReloadSoundPlayerShoot.Raise();
    EXPECT_NEAR(hero->myAudioSource->volume(), 0.2f, 1e-6);
}

TEST_F(UnitSoundTest, AShotRestartsWithTheNewClipAndBeamsLoopUntilStopped) {
    auto* part = Unit(HERO::LISA);
    auto hero = engine::AudioClip::Load("sounds/shot_hero.wav");
    auto beam = engine::AudioClip::Load("sounds/beam_loop.wav");
    part->PlayOneShot(hero);
    part->PlayOneShot(beam);  // the first still plays
    const auto& e = AudioRecorder::Shared().Entries();
    // The first shot's play, its stop and the second play make at least three entries. The stop
    // must come directly before the last play, which shows that the new clip replaced the old one
    // on the same source.
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[e.size() - 2].kind, Kind::Stop);
    EXPECT_EQ(e.back().kind, Kind::Play);
    EXPECT_EQ(e.back().clip, "sounds/beam_loop.wav");
    part->PlayLoop();
    app.StepSeconds(2.0);
    EXPECT_TRUE(part->myAudioSource->isPlaying());
    part->StopPlay();
    EXPECT_FALSE(part->myAudioSource->isPlaying());

    // Made before the profile was loaded: silent for its whole life.
    engine::Object::Destroy(profile->gameObject());
    // Destroy takes effect with the step, so the next unit is made while no profile exists.
    app.Step();
    auto* early = Unit(HERO::MIDORI);
    EXPECT_FALSE(early->isLoaded);
    early->PlayOneShot(hero);
    EXPECT_FALSE(early->myAudioSource->isPlaying());
}

TEST_F(UnitSoundTest, EnemiesPlayAtFortyPercentOfTheEffects) {
    auto* go = engine::GameObject::Create("Enemy");
    // The source goes on before the music part, which has its volume ready as soon as it is added;
    // no InitFirst is called here.
    go->AddComponent<engine::AudioSource>();
    auto* part = go->AddComponent<AbsEnemyMusicController>();
    EXPECT_NEAR(part->myAudioSource->volume(), 0.4f, 1e-6);
    profile->LocalSetting->Data[SETTING::SFX] = 0.5f;
    // ALL must reach the enemies just as SFX reaches the units: 0.4 x 0.5 = 0.2.
    EventGlobalManager::Instance()->OnUpdateSetting.Raise(SETTING::ALL);
    EXPECT_NEAR(part->myAudioSource->volume(), 0.2f, 1e-6);
    part->PlayOneShot(engine::AudioClip::Load("sounds/shot_enemy.wav"));
    EXPECT_TRUE(part->myAudioSource->isPlaying());
}

TEST_F(UnitSoundTest, OnlyTheOwnerOfAUnitCodePlaysItsCueUntilItDies) {
    AudioAssistant::CreateSoundObject()->GetComponent<AudioAssistant>()->InitConstant();
    auto* listsGo = engine::GameObject::Create("Players");
    // Lists is a component as well as a manager, so the registry can be given its game object and
    // find the manager on it.
    auto* lists = listsGo->AddComponent<Lists>();
    auto* registry = engine::GameObject::Create("Sound")->AddComponent<PlayerSoundManager>();
    registry->goPlayerManager = listsGo;
    AbsPlayerController* first = Unit(HERO::NOVICE2)->playerController.get();
    AbsPlayerController* second = Unit(HERO::NOVICE2)->playerController.get();
    lists->normal = {first, second};
    app.Step();  // the registry starts and finds the lists

    // Counts the merge cues since SetUp cleared the recorder, so the expected numbers below add up
    // from 0 to 3 instead of starting over for each call.
    auto merges = [] {
        int n = 0;
        for (const auto& e : AudioRecorder::Shared().Entries())
            if (e.kind == Kind::OneShot && e.clip == "sounds/merge.wav") ++n;
        return n;
    };
    registry->PlaySound(second, TYPE_SOUND::MERGE);  // the first living one owns NOVICE2
    EXPECT_EQ(merges(), 0);
    registry->PlaySound(first, TYPE_SOUND::MERGE);
    EXPECT_EQ(merges(), 1);
    // NONE must play no merge cue; an extra one would show in the next count, which expects
    // exactly 2.
    registry->PlaySound(first, TYPE_SOUND::NONE);

    // The first unit is made inactive before its death is reported, so it no longer counts as
    // living when the code passes to the second.
    first->gameObject()->SetActive(false);  // back in the pool
    registry->OnPlayerDie(first);
    app.StepFrames(4);  // a new mixing window
    registry->PlaySound(second, TYPE_SOUND::MERGE);
    EXPECT_EQ(merges(), 2);
    // The former owner stays silent after the handover, so the count does not move.
    registry->PlaySound(first, TYPE_SOUND::MERGE);
    EXPECT_EQ(merges(), 2);

    // A despawn hands the code on; with no living unit left, the next caller takes it.
    second->gameObject()->SetActive(false);
    registry->OnDespawnPlayer(static_cast<int>(HERO::NOVICE2));
    // The third unit is not put in the lists, which hold just the two inactive ones. The registry
    // therefore finds no living owner, and the caller itself gets the code.
    AbsPlayerController* third = Unit(HERO::NOVICE2)->playerController.get();
    app.StepFrames(4);
    registry->PlaySound(third, TYPE_SOUND::MERGE);
    EXPECT_EQ(merges(), 3);
}

TEST_F(UnitSoundTest, TheLoudestHeroesAreTheFormationsThreeStrongestInFormationOrderOnTies) {
    profile->Formation->CampaignFormation = {FormationUnit(HERO::GON), FormationUnit(HERO::LISA),
                                             FormationUnit(HERO::MIDORI), FormationUnit(HERO::JOY),
                                             FormationUnit(HERO::LISA)};
    // LISA (300) and JOY (200) take the first two places. GON and MIDORI tie at 100 for the last
    // one, and GON wins by standing earlier in the formation. LISA is in the formation twice but
    // may fill only one place.
    const std::map<HERO, double> points = {
        {HERO::GON, 100}, {HERO::LISA, 300}, {HERO::MIDORI, 100}, {HERO::JOY, 200}};
    UserDataLinks::HeroCombatPoint = [&](HERO h) { return points.at(h); };
    int reloads = 0;
    EventGlobalManager::Instance()->OnReloadSoundPlayerShoot.AddListener(this, 1, [&] { ++reloads; });
    // Besides filling the list, the call must raise the reload event exactly once, so that units
    // already made work out their volume again.
    Context::GetVolumeListHero();
    EXPECT_EQ(Context::listHeroMaxVolume, (std::vector<HERO>{HERO::LISA, HERO::JOY, HERO::GON}));
    EXPECT_EQ(reloads, 1);
}
