/*
 * Builds a live main field for each test and drives it one frame at a time. SetUp goes from input
 * and screen to camera, spawn grid, profile, stats and buffs, and then steps the app once so that
 * the field starts. Tests then place units directly or drag them with the pointer helpers, which
 * inject an event and step so the field can react. The selected hero, pointer input and effect
 * templates are static state, so they are reset around each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/EffectTemplates.h"
#include "game/battle/GetPositionPlayer.h"
#include "game/battle/HeroParameterManager.h"
#include "game/battle/PoolObjectManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/FormationData.h"
#include "game/data/ResourceData.h"
#include "game/data/UserDataLinks.h"
#include "game/modes/field/MergeController.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/production/BuffManager.h"
#include "tests/game/data/ProfileFixture.h"

// A loaded profile on the shipped tables beside a started main field: the
// main camera (world x -10..10, y -5..5 on a 1920 x 960 screen), the spawn
// grid, the stat models, the aggregator and the battle effect pool. Pointer
// input is injected in world points.
class FieldTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine::ui::Input::Reset();
        engine::ui::Screen::SetSize(1920, 960);
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camera = camGo->AddComponent<engine::Camera>();
        // Size 5 is half the view's height, and aspect 2 matches 1920 / 960, so one world unit is
        // 96 pixels on both axes.
        camera->SetOrthographicSize(5);
        camera->SetAspect(2);
        // The grid is given the camera, so size and aspect have to be set before this call.
        GetPositionPlayer::Instance()->InitFindEmptyPosition(camera);
        buffs = BuffManager::Instance();
        NewProfile().LoadData();
        HeroParameterManager::Instance()->Init();
        buffs->UpdateBuff();
        EffectTemplates::Clear();
        pool = PoolObjectManager::Instance();
        hub = EventGlobalManager::Instance();
        UserDataLinks::ShowWarning = [this](const std::string& key, float) { warnings.push_back(key); };
        field = PlayerInGameManager::Instance();
        app.Step();  // the field starts
        merge = field->mergeController.get();
        Context::selectedHero = nullptr;
    }
    void TearDown() override {
        engine::ui::Input::Reset();
        Context::selectedHero = nullptr;
        ProfileTest::TearDown();
        EffectTemplates::Clear();
    }

    // A unit standing ready to merge (a restored unit may merge after 1 s).
    AbsPlayerController* Place(HERO code, engine::Vector3 at) {
        // Spawn returns null for NONE and for a hero already standing, so pass a code it will
        // accept.
        AbsPlayerController* u = field->Spawn(code, at);
        u->SetCanMerge(true);
        return u;
    }
    int Count(HERO code) const { return static_cast<int>(field->UnitsOf(code).size()); }
    // Depth is dropped: with the camera at the origin, world (1, 0) lands at pixel (1056, 480).
    engine::Vector2 Screen(engine::Vector3 world) const {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(engine::Vector3 at) {
        engine::ui::Input::InjectPointerDown(Screen(at));
        app.Step();
    }
    // The move is injected once; extra frames let the field run on with the pointer resting there.
    void MoveTo(engine::Vector3 at, int frames = 1) {
        engine::ui::Input::InjectPointerMove(Screen(at));
        app.StepFrames(frames);
    }
    void Release(engine::Vector3 at) {
        engine::ui::Input::InjectPointerUp(Screen(at));
        app.Step();
    }
    std::int64_t Coins() { return profile->GetResouces(RESOURCE::ACADEMY_COIN); }

    // Borrowed pointers, null until SetUp fills them; nothing here deletes them.
    engine::Camera* camera = nullptr;
    BuffManager* buffs = nullptr;
    PoolObjectManager* pool = nullptr;
    EventGlobalManager* hub = nullptr;
    PlayerInGameManager* field = nullptr;
    MergeController* merge = nullptr;
    std::vector<std::string> warnings;
};
