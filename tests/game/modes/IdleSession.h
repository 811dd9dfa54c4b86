#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/EnemyPool.h"
#include "game/battle/HeroParameterManager.h"
#include "game/battle/ScenePlayController.h"
#include "game/config/ConfigManager.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/AcademyData.h"
#include "game/data/AcademyResearch.h"
#include "game/data/BuffData.h"
#include "game/data/ProductData.h"
#include "game/data/TutorialData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserDataServices.h"
#include "game/data/UserProfile.h"
#include "game/modes/campaign/CampaignFieldSetup.h"
#include "game/modes/campaign/LevelSpawnManager.h"
#include "game/modes/field/MainField.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/production/ShipController.h"
#include "game/modes/production/SuppliesController.h"
#include "game/online/KorvaIO.h"
#include "support/HeadlessApp.h"
#include "support/PrefsFixture.h"
#include "tests/game/data/DataTestFixture.h"
#include "tests/game/data/ProfileFixture.h"

// One seeded launch of the game's idle play, as the launch flow starts it:
// a fresh store, the shipped tables, a player's profile loaded, the
// aggregator computed, the main field built and restored, the auto-play buff
// bought and switched on. Offline: the backend client talks to a stand-in.
class IdleSession {
  public:
    // Whose profile launches: a new player's, or one saved in mid-game.
    enum class Start { Fresh, MidGame };

    explicit IdleSession(std::uint64_t seed, Start start = Start::Fresh) : app(seed) {
        engine::DeviceInfo::SetReachability(engine::NetworkReachability::ViaLocalArea);
        KorvaIO::Instance().Reset();
        KorvaIO::Instance().UseTransport(backend);
        KorvaIO::Instance().Init();
        UserDataServices::Instance().Init();
        UserDataLinks::Reset();
        Context::isInit = false;
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
        Context::selectedHero = nullptr;
        engine::ui::Input::Reset();
        config = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
        config->LoadAll(ShippedConfigDir());
        engine::ui::Screen::SetSize(1920, 960);
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camera = camGo->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetAspect(2);
        buffs = BuffManager::Instance();
        EnemyPool::Clear();
        if (start == Start::MidGame) SaveMidGameProfile();
        Launch();
        if (start == Start::MidGame) StandTutorialHero();
    }

    // What a player has saved some days in: the academy at level 5 with the
    // production researches bought as far as that level allows, and the ship
    // past its first tier (which makes production slower), every tutorial
    // done. The only hero is the one the first-hero tutorial merges (see
    // StandTutorialHero).
    static void SaveMidGameProfile() {
        AcademyData academy;
        academy.Load();
        academy.Level = 5;
        for (const auto& [code, level] : std::vector<std::pair<ACADEMY_RESEARCH, int>>{
                 {ACADEMY_RESEARCH::ADD_MAX_NOVICE_IN_BATTLE, 4},  // 12 units on the field
                 {ACADEMY_RESEARCH::ADD_MAX_BALL, 9},
                 {ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME, 11},    // 1.9 s a novice (x1.4 at ship tier 1)
                 {ACADEMY_RESEARCH::DOUBLE_COMBINE_CHANCE, 9},   // 9 %
                 {ACADEMY_RESEARCH::TIER2_DISPATCH_CHANCE, 9}})  // 18 %
            if (AcademyResearch* r = academy.GetResearch(code)) r->Level = level;
        academy.Save(false);
        ProductData production;
        production.Load();
        production.CurrentTier = 1;
        production.NoviceProductedForExpert = 600;
        production.CurrentTierNoviceReceived = 100;
        production.Save(false);
        TutorialData tutorials;
        tutorials.Load();
        for (::Tutorial t : EnumValuesBeforeTotal<::Tutorial>()) tutorials.FinishTut(t);
    }
    // The first-hero tutorial's MIDORI, owned and standing in the formation,
    // as every player who finished the tutorials has it.
    void StandTutorialHero() {
        profile->AddReward(Reward("MIDORI", 1, 4), AnalyticEnum::Action::MergeHero, true, true);
        built.field->Spawn(HERO::MIDORI, {-4.0f, -0.5f, 0.0f}, true);
        built.field->SaveFormation(false);
        app.Step();
    }
    ~IdleSession() {
        KorvaIO::Instance().Reset();
        UserDataLinks::Reset();
        Context::selectedHero = nullptr;
    }

    // The profile loaded from the store and the field built on it.
    void Launch() {
        profile = engine::GameObject::Create("UserProfile")->AddComponent<UserProfile>();
        profile->LoadData();
        scene = engine::GameObject::Create("Scene")->AddComponent<ScenePlayController>();
        scene->cam = camera;
        scene->InitBoundGame();
        HeroParameterManager::Instance()->Init();
        buffs->UpdateBuff();
        buffs->UpdateFormationBuff();
        built = MainField::Build(camera);
        CampaignFieldSetup::Build();
        app.Step();
        EventGlobalManager::Instance()
            ->OnFinishLoadScene.Raise();  // the field restores, the first stage starts
        if (!profile->BuffData->BuffAvailable(BUFF::AUTO_PRODUCT))
            profile->BuffData->AddBuff(BUFF::AUTO_PRODUCT, -1);
        profile->Production->AutoPlayState = true;
        profile->Production->Save(false);
    }
    // The process dies: the scene and the profile go without saving; the
    // store is opened again as written and the game launches anew.
    void KillAndRelaunch() {
        for (engine::Object* o : {static_cast<engine::Object*>(built.field->gameObject()),
                                  static_cast<engine::Object*>(built.ship->gameObject()),
                                  static_cast<engine::Object*>(built.supplies->gameObject()),
                                  static_cast<engine::Object*>(scene->gameObject())})
            engine::Object::Destroy(o);
        engine::Object::Destroy(profile->gameObject());
        app.Step();
        prefs.Reopen();
        Launch();
    }
    void Play(double seconds) { app.StepSeconds(seconds, 1.0f / 30); }

    // The player looks in and does what auto play never does: drags one
    // unit of each NOVICE10 and NOVICE11 pair onto the other, by pointer.
    // Returns the pairs dragged.
    int PlayerMergesTopPairs() {
        int dragged = 0;
        for (HERO code : {HERO::NOVICE10, HERO::NOVICE11}) {
            const std::vector<AbsPlayerController*>& units = built.field->UnitsOf(code);
            if (units.size() < 2) continue;
            const engine::Vector3 from = units[0]->transform()->position();
            const engine::Vector3 to = units[1]->transform()->position();
            engine::ui::Input::InjectPointerDown(Screen(from));
            app.Step();
            for (int i = 1; i <= 6; ++i) {
                engine::ui::Input::InjectPointerMove(
                    Screen(from + (to - from) * (static_cast<float>(i) / 6)));
                app.Step();
            }
            engine::ui::Input::InjectPointerUp(Screen(to));
            app.StepFrames(30);
            ++dragged;
        }
        return dragged;
    }
    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // Every stored value of both namespaces, as text.
    static std::map<std::string, std::string> Dump() {
        std::map<std::string, std::string> out;
        for (engine::Prefs* store : {&engine::Prefs::Protected(), &engine::Prefs::Plain()})
            for (const std::string& key : store->KeysWithPrefix("")) {
                switch (*store->TypeOf(key)) {
                    case engine::PrefsType::Int:
                        out[key] = std::to_string(store->GetInt(key, 0));
                        break;
                    case engine::PrefsType::Float:
                        out[key] = std::to_string(store->GetFloat(key, 0));
                        break;
                    case engine::PrefsType::String:
                        out[key] = store->GetString(key, "");
                        break;
                }
            }
        return out;
    }

    testing_support::HeadlessApp app;
    testing_support::PrefsFixture prefs;
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
    ConfigManager* config = nullptr;
    engine::Camera* camera = nullptr;
    ScenePlayController* scene = nullptr;
    BuffManager* buffs = nullptr;
    engine::Ref<UserProfile> profile;
    MainField built;
};
