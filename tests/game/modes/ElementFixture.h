#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Screen.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/EffectTemplates.h"
#include "game/battle/HeroParameterManager.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/ElementModeConfig.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/Utils.h"
#include "game/data/ElementTeamData.h"
#include "game/data/HeroesData.h"
#include "game/data/ResourceData.h"
#include "game/data/TutorialData.h"
#include "game/data/UserDataLinks.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/RewardItem.h"
#include "game/heroes/FormationGroup.h"
#include "game/modes/element/ElementItemSelectStage.h"
#include "game/modes/element/ElementItemSelectZone.h"
#include "game/modes/element/ElementScene.h"
#include "game/modes/element/ElementSpawnPlayer.h"
#include "game/modes/element/ElementSpawner.h"
#include "game/modes/element/ScreenElement.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/training/TrainingLinks.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "tests/game/modes/ModeSceneFixture.h"

// The element scene on the shipped tables over a loaded profile, on a
// Friday (THUNDER and FIRE open): the battle camera (world x -10..10,
// y -5..5 on a 1920 x 960 screen), the spawner with the team's manager and
// the fight's passes, the panel manager and the element screen opened as
// the navigation opens it. Taps are injected at widgets' centres.
class ElementTest : public ModeSceneTest {
  protected:
    static inline const engine::DateTime kFriday{2026, 12, 25, 10, 0, 0};

    void SetUp() override {
        ModeSceneTest::SetUp();
        app.clock().SetLocal(kFriday);
        Context::stateElement = STATE_ELEMENT::CHOOSE_STAGE;
        Context::selectedElementZone = ZONE::THUNDER;
        Context::selectedElementStage = 0;
        Context::listDmgElementPlayer.clear();
        UserDataLinks::ScheduleNotification = [this](PushNotificationType type, const std::string&,
                                                     int seconds) {
            if (type == PushNotificationType::DailyBoss) reminder = seconds;
        };
        UserDataLinks::CancelNotification = [this](PushNotificationType type) {
            if (type == PushNotificationType::DailyBoss) reminder = -1;
        };
        team = profile->ElementMode.get();
        team->timeLastFight = kFriday;
        for (ZONE z : ElementTeamData::Zones()) team->X2Reward[z].assign(Stages().listData.size(), false);
    }
    void TearDown() override {
        Context::stateElement = STATE_ELEMENT::CHOOSE_STAGE;
        ModeSceneTest::TearDown();
    }

    const ElementModeConfig& Stages() const { return *config->configElement; }
    // Stage `stage`'s boss with these stats.
    ElementData& Boss(int stage, float atk, float hp, float def = 0.0f) {
        auto& row = const_cast<ElementData&>(*Stages().GetStage(stage));
        row.ATK = atk;
        row.HP = hp;
        row.DEF = def;
        return row;
    }
    // Place i of a three-row grid: columns from x = -1 leftward by 1.5, rows y 1.5, 0, -1.5.
    static engine::Vector3 Place(std::size_t i) {
        return {-1.0f - 1.5f * static_cast<float>(i / 3), 1.5f - 1.5f * static_cast<float>(i % 3), 0.0f};
    }
    // The zone's saved team, each hero at its grid place.
    void Team(ZONE zone, std::initializer_list<HERO> heroes) {
        std::vector<FormationUnit>& units = team->ElementFormation[zone];
        units.clear();
        for (HERO h : heroes) units.emplace_back(h).Position = Place(units.size());
        team->Save(true);
    }
    // The scene comes up and the navigation opens the screen.
    void OpenScene() {
        spawner = ElementScene::Build(camera);
        app.Step();
        screen = ScreenElement::Show();
        ASSERT_NE(screen, nullptr);
        app.Step();
    }
    void TapZone(ZONE zone) { Tap(screen->listBtnSelectZone[zone]->btn.get()); }
    // The row view of stage index i, scrolled into the list first.
    ElementItemSelectStage* Row(int i) {
        screen->lsStageScroller->JumpTo(i);
        engine::GameObject* go = screen->lsStageScroller->RowFor(i);
        return go ? go->GetComponent<ElementItemSelectStage>() : nullptr;
    }
    // The zone chosen and stage i challenged by taps.
    void Challenge(ZONE zone, int i) {
        TapZone(zone);
        ElementItemSelectStage* row = Row(i);
        ASSERT_NE(row, nullptr);
        Tap(row->btnChallenge.get());
        ASSERT_EQ(Context::stateElement, STATE_ELEMENT::BEGIN_BATTLE);
    }
    // Frames until the state leaves `state`; the game seconds it took.
    double RunWhile(STATE_ELEMENT state, double maxSeconds = 60.0) {
        const double start = engine::Time::time();
        while (Context::stateElement == state && engine::Time::time() - start < maxSeconds) app.Step();
        return engine::Time::time() - start;
    }
    ElementSpawnPlayer* Player() const { return spawner->spawnPlayer; }

    ElementSpawner* spawner = nullptr;
    ScreenElement* screen = nullptr;
    ElementTeamData* team = nullptr;
    int reminder = -2;  // -2 untouched, -1 cancelled, else the seconds scheduled
};
