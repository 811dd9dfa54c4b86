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
#include "engine/ui/Screen.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/EffectTemplates.h"
#include "game/battle/HeroParameterManager.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/TrainingModeConfig.h"
#include "game/core/Context.h"
#include "game/core/DamageInTraining.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroesData.h"
#include "game/data/OtherData.h"
#include "game/data/ResourceData.h"
#include "game/data/TrainingTeamData.h"
#include "game/data/TutorialData.h"
#include "game/data/UserDataLinks.h"
#include "game/features/ProgressionLinks.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/training/ScreenTraining.h"
#include "game/modes/training/TrainingFormation.h"
#include "game/modes/training/TrainingLinks.h"
#include "game/modes/training/TrainingScene.h"
#include "game/modes/training/TrainingSpawnCompetitor.h"
#include "game/modes/training/TrainingSpawnPlayer.h"
#include "game/modes/training/TrainingSpawner.h"
#include "game/modes/training/TrainintFloorItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupConfirm.h"
#include "tests/game/modes/ModeSceneFixture.h"

// The training scene on the shipped tables over a loaded profile: the
// battle camera (world x -10..10, y -5..5 on a 1920 x 960 screen), the
// spawner with both team managers and the duel's bullet passes, the panel
// manager and the training screen opened as the navigation opens it. Taps
// are injected at widgets' centres; the first floor's row can be set to a
// seeded strength.
class TrainingTest : public ModeSceneTest {
  protected:
    void SetUp() override {
        ModeSceneTest::SetUp();
        Context::stateTraining = STATE_TRAINING::CHOOSE_LEVEL;
        Context::listDmgPlayer.clear();
        Context::listDmgCompetitor.clear();
    }
    void TearDown() override {
        Context::stateTraining = STATE_TRAINING::CHOOSE_LEVEL;
        ModeSceneTest::TearDown();
    }

    // The saved training team, each hero at its slot position.
    void Team(std::initializer_list<HERO> heroes) {
        std::vector<FormationUnit> team;
        for (HERO h : heroes) team.emplace_back(h);
        for (std::size_t i = 0; i < team.size(); ++i) team[i].Position = TrainingFormation::SlotPosition(i);
        profile->Training->TrainingFormation = team;
        profile->Training->Save(true);
    }
    // Floor `floor` fought by heroes with these stats.
    TrainingData& Floor(int floor, float atk, float hp, float def = 0.0f) {
        auto& row = const_cast<TrainingData&>(*config->configTraining->GetFloor(floor));
        row.ATK = atk;
        row.HP = hp;
        row.DEF = def;
        row.CritRate = row.CritDamage = row.ArmorNegation = row.DamageReduce = row.ExtraDamage = 0.0f;
        return row;
    }
    // The scene comes up and the navigation opens the screen.
    void OpenScene() {
        spawner = TrainingScene::Build(camera);
        app.Step();
        screen = ScreenTraining::Show();
        ASSERT_NE(screen, nullptr);
        app.Step();
    }

    // Challenge, then start the fight.
    void Fight() {
        Tap(screen->btnChallenge.get());
        ASSERT_EQ(Context::stateTraining, STATE_TRAINING::BEGIN_BATTLE);
        Tap(screen->btnStartFight.get());
        ASSERT_EQ(Context::stateTraining, STATE_TRAINING::START_BATTLE);
    }
    // Frames until the battle has ended; the real seconds it took.
    double RunToEnd(double maxSeconds = 40.0) {
        const double start = engine::Time::realtimeSinceStartup();
        while (Context::stateTraining == STATE_TRAINING::START_BATTLE &&
               engine::Time::realtimeSinceStartup() - start < maxSeconds)
            app.Step();
        return engine::Time::realtimeSinceStartup() - start;
    }
    TrainingSpawnPlayer* Player() const { return spawner->spawnPlayer; }
    TrainingSpawnCompetitor* Competitor() const { return spawner->spawnCompetitor; }
    TrainingSpawner* spawner = nullptr;
    ScreenTraining* screen = nullptr;
};
