/*
 * Builds a headless battlefield for unit tests and puts units together part by part, without a
 * template file. SetUp fills the stat models and registers the side before Spawn is called, since
 * Spawn's InitFirst and Init run against that world. Spawn files each unit in the side's lists and
 * hands it the shared opponents list, which a test fills to give units a target. The helpers below
 * Spawn reach into the parts it made, so they suit units built the same way.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/AbsAttackPlayerController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/HealthPlayerBar.h"
#include "game/battle/HeroParameterManager.h"
#include "game/battle/IPlayerManager.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/MovePlayerController.h"
#include "game/battle/PlayerManagers.h"
#include "game/battle/PlayerParameter.h"
#include "game/battle/StateParameterPlayer.h"
#include "game/battle/fsm/player/AbsPlayerState.h"
#include "game/battle/fsm/player/AbsPlayerStateController.h"
#include "game/bullets/shots/SalvixBaseShot.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "support/HeadlessApp.h"

// A shot pattern that counts its volleys.
class CountingShot : public SalvixBaseShot {
  public:
    int volleys = 0;
    // Stays -1 until Init runs, so a test can tell an unbound pattern from one bound at index 0.
    int boundIndex = -1;
    void Init(IObject* unit, int index) override {
        SalvixBaseShot::Init(unit, index);
        boundIndex = index;
    }
    void Shoot() override { ++volleys; }
};

// Unit lists of one side, as a mode's spawner keeps them.
class TestSide : public IPlayerManager {
  public:
    PlayerList normal, elite;
    void Init() override {}
    const PlayerList& GetPlayerNormal() const override { return normal; }
    const PlayerList& GetPlayerElite() const override { return elite; }
    bool IsLose() const override { return false; }
};

// A headless battlefield: a stat model for every code (ATK = 10 x code,
// DEF 0, HP 100, heroes at star 6), the event hub, and units built like the
// templates build them: box, view with a health bar and a glow, a
// timer-driven attack controller with one counting pattern per star set.
class UnitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Context is static state that outlives a test, so each value the tests depend on is set
        // afresh.
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
        Context::stateTraining = STATE_TRAINING::CHOOSE_LEVEL;
        Context::isInStage = true;
        Context::selectedHero = nullptr;
        keeper = engine::GameObject::Create("Keeper")->AddComponent<HeroParameterManager>();
        // The upper end is included, so TUYU has a model too. Attack grows with the code to make
        // models distinguishable: code 3 gets 30, code 4 gets 40.
        for (int code = 1; code <= EnumToInt(HERO::TUYU); ++code) {
            auto model = std::make_unique<HeroParameter>();
            model->heroConfig.CodeName = static_cast<HERO>(code);
            model->star = 6;
            model->statAll->ATK = 10.0f * code;
            model->statAll->HP = 100.0f;
            keeper->listHero.push_back(std::move(model));
        }
        // The registry receives the address of a fixture member, so TearDown must take it out
        // again before side is destroyed.
        PlayerManagers::Register(MODE_PLAY::NORMAL_MODE, &side);
        opponents = std::make_shared<IObjectList>();
    }
    void TearDown() override { PlayerManagers::Unregister(MODE_PLAY::NORMAL_MODE, &side); }

    // Dereferences the result of Find directly, so the code must be one of those SetUp made a
    // model for.
    HeroParameter& Model(HERO code) { return *keeper->Find(code); }

    // A unit of that code entering by typeAppear; sets per star step (three).
    AbsPlayerController* Spawn(HERO code, int typeAppear = 0, engine::Vector3 at = {}) {
        engine::GameObject* go = engine::GameObject::Create(std::string(EnumName(code)));
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 3});
        auto* view = go->AddComponent<InterfacePlayerController>();
        // Bg and Fill are siblings and Fg hangs under Fill, so scaling Fill's transform shrinks
        // the coloured part and leaves the background at full width.
        engine::GameObject* bar = engine::GameObject::Create("HealthBar", go->transform());
        engine::GameObject::Create("Bg", bar->transform())->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* fill = engine::GameObject::Create("Fill", bar->transform());
        view->healthBar = bar->AddComponent<HealthPlayerBar>();
        view->healthBar->go_healthBar = bar;
        view->healthBar->transhealthFilter = fill->transform();
        engine::GameObject::Create("Fg", fill->transform())->AddComponent<engine::SpriteRenderer>();
        view->glowShoot =
            engine::GameObject::Create("Glow", go->transform())->AddComponent<engine::SpriteRenderer>();
        auto* attack = go->AddComponent<AbsAttackPlayerController>();
        attack->hasAttackAnimation = false;
        // The third value differs from set to set, which lets a test see which of the three sets a
        // unit is using.
        for (float rate : {0.5f, 0.25f, 0.1f}) {
            auto* shot = go->AddComponent<CountingShot>();
            attack->AllWave.push_back({WaveParameter{"test", shot, rate, 2.0f}});
        }
        go->AddComponent<MovePlayerController>();
        auto* unit = go->AddComponent<AbsPlayerController>();
        unit->codeName = code;
        // The way of appearing is set before InitFirst and Init, so it is already in place when
        // they run.
        unit->SetTypeAppear(typeAppear);
        unit->InitFirst(EnumToInt(code));
        unit->Init(&side, false);
        // The list is shared, so opponents a test adds later reach units spawned earlier. Codes up
        // to 11 are then filed as normal and the rest as elite: 11 is normal, 12 is elite.
        unit->Competitor = opponents;
        (EnumToInt(code) <= 11 ? side.normal : side.elite).push_back(unit);
        return unit;
    }

    // The casts are unchecked and hold for units from Spawn, whose waves are CountingShots. The
    // set must be 0 to 2, and each set has a single wave at index 0.
    static CountingShot* ShotOf(AbsPlayerController* u, std::size_t set) {
        return static_cast<CountingShot*>(
            static_cast<AbsAttackPlayerController*>(u->attackController)->AllWave[set][0].wave);
    }
    // Compares identity, not type: the unit must be in that very state object of its own
    // controller.
    static bool InState(AbsPlayerController* u, Tolvane::FSM::Player::AbsPlayerState* s) {
        return u->stateController->currentState == static_cast<StateFsm*>(s);
    }
    static void Hit(AbsPlayerController* u, float atk, HERO shooter = HERO::NONE, int shooterId = 0) {
        u->HP(atk, ELEMENT::NONE, 0, false, 0, shooter, shooterId);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    testing_support::HeadlessApp app;
    HeroParameterManager* keeper = nullptr;
    TestSide side;
    std::shared_ptr<IObjectList> opponents;
};
