#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/battle/EffectTemplates.h"
#include "game/battle/HeroParameterManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroesData.h"
#include "game/data/TutorialData.h"
#include "game/features/ProgressionLinks.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/training/TrainingLinks.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "tests/game/data/ProfileFixture.h"

// A side mode's scene over a loaded profile with every tutorial done: the
// battle camera (world x -10..10, y -5..5 on a 1920 x 960 screen), the
// aggregator, the panel manager, the way back to the main scene counted.
// Taps are injected at widgets' centres.
class ModeSceneTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine::ui::Input::Reset();
        engine::ui::Screen::SetSize(1920, 960);
        engine::Time::SetTimeScale(1.0f);
        Localization::LoadResource();
        TrainingLinks::Reset();
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camera = camGo->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetAspect(2);
        buffs = BuffManager::Instance();
        NewProfile().LoadData();
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        EffectTemplates::Clear();
        hub = EventGlobalManager::Instance();
        gui = GUIManager::Instance();
        ProgressionLinks::BackToMainScene = [this](std::function<void()>) { ++backToMain; };
    }
    void TearDown() override {
        engine::ui::Input::Reset();
        engine::Time::SetTimeScale(1.0f);
        TrainingLinks::Reset();
        ProgressionLinks::Reset();
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
        ProfileTest::TearDown();
        EffectTemplates::Clear();
    }

    // Owns the heroes (at the star), the stat models and the aggregator made after.
    void Own(std::initializer_list<HERO> heroes, int star = 4) {
        for (HERO h : heroes) profile->Heroes->AddHero(h, 1, star);
        profile->Heroes->Save(true);
        HeroParameterManager::Instance()->Init();
        buffs->UpdateBuff();
    }
    engine::Vector2 CenterOf(const engine::Component* c) const {
        return engine::ui::RectTransform::Of(c->gameObject()->transform())->worldRect().center();
    }
    // A finger's tap on the widget: down and up over two frames, and a
    // frame for what it opened to be laid out.
    void Tap(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->gameObject()->activeInHierarchy()) << c->gameObject()->name() << " is not shown";
        engine::ui::Input::InjectTap(CenterOf(c));
        app.Step();
        app.Step();
        app.Step();
    }
    template <typename T>
    T* Top(UI_PANEL id) const {
        UIPanel* p = gui->GetPanel(id);
        return p && p->IsOpen() ? dynamic_cast<T*>(p) : nullptr;
    }

    engine::Camera* camera = nullptr;
    BuffManager* buffs = nullptr;
    EventGlobalManager* hub = nullptr;
    GUIManager* gui = nullptr;
    int backToMain = 0;
};
