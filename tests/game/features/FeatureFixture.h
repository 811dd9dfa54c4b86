#pragma once

#include "game/ui/Localization.h"
#include "tests/game/data/ProfileFixture.h"

// The shipped tables and texts and a loaded new profile.
class FeatureTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Localization::Reset();
        Localization::LoadResource();
        NewProfile().LoadData();
    }
    void TearDown() override {
        Localization::Reset();
        ProfileTest::TearDown();
    }
};
