/*
 * Gives hero screen tests a ready profile and a way to act on widgets through real input. SetUp
 * connects the screens' links before a test opens anything; Own and Set then write straight into
 * the profile and save it. Press and Release aim at a widget's centre and run a frame, so the
 * input goes through the UI rather than through a direct call.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/HeroParameterManager.h"
#include "game/config/enums/Tutorial.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroesData.h"
#include "game/data/ResourceData.h"
#include "game/data/TutorialData.h"
#include "game/heroes/HeroLinks.h"
#include "game/launch/HeroScreenLinks.h"
#include "game/ui/GUIManager.h"
#include "tests/game/features/FeatureFixture.h"

// The shipped tables and texts, a loaded profile with every tutorial done,
// the panel manager, the stat model and the hero screens' links.
class HeroScreenTest : public FeatureTest {
  protected:
    void SetUp() override {
        FeatureTest::SetUp();
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        gui = GUIManager::Instance();
        // The links are static and outlast a test, so they are cleared before connecting and again
        // in TearDown.
        HeroLinks::Reset();
        HeroScreenLinks::Connect();
        HeroParameterManager::Instance();
    }
    void TearDown() override {
        HeroLinks::Reset();
        FeatureTest::TearDown();
    }

    // An owned hero with the given star, copies and level, saved.
    Hero& Own(HERO code, int star, std::vector<int> materials, int level = 1) {
        profile->Heroes->AddHero(code, 1, 4);
        Hero& h = *profile->Heroes->GetHero(code);
        h.Star = star;
        h.Materials = std::move(materials);
        h.Level = level;
        h.InfoChecked = true;
        profile->Heroes->Save(true);
        // Raised once the fields and the save are in place, so listeners read the finished hero.
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
        return h;
    }
    void Set(RESOURCE r, std::int64_t quantity) {
        // UpdateResource takes a change, not a total: with 1000 held, a target of 0 passes -1000.
        profile->Resources->UpdateResource(r, quantity - profile->GetResouces(r), false);
        profile->Resources->Save(true);
    }
    std::int64_t Held(RESOURCE r) const { return profile->GetResouces(r); }

    // The screen position of a widget's centre.
    static engine::Vector2 Centre(engine::Component& widget) {
        auto* rect = widget.gameObject()->GetComponent<engine::ui::RectTransform>();
        engine::ui::Rect r = rect->worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void Press(engine::Component& widget) {
        engine::ui::Input::InjectPointerDown(Centre(widget));
        app.Step();
    }
    void Release(engine::Component& widget) {
        engine::ui::Input::InjectPointerUp(Centre(widget));
        app.Step();
    }

    GUIManager* gui = nullptr;
};
