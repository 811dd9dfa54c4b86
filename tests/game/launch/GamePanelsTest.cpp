#include <gtest/gtest.h>

#include <string>

#include "game/config/enums/EnumTraits.h"
#include "game/features/ScreenMain.h"
#include "game/launch/GamePanels.h"
#include "game/ui/PanelInstance.h"
#include "tests/game/ui/PanelFixture.h"

namespace {

using GamePanelsTest = panel_test::PanelTest;

// Each registered template builds the panel of the id it is registered under:
// a line with the wrong id would open the wrong panel from a shortcut.
TEST_F(GamePanelsTest, EveryRegisteredIdBuildsItsOwnPanel) {
    GamePanels::Register();
    std::string wrong;
    int built = 0;
    for (UI_PANEL id : EnumValues<UI_PANEL>()) {
        if (id == UI_PANEL::NONE || !PanelInstance::Default().Find(id)) continue;
        UIPanel* panel = gui->NewPanel(id);
        if (!panel || panel->GetID() != id) wrong += std::string(EnumName(id)) + " ";
        ++built;
    }
    EXPECT_EQ(wrong, "");
    EXPECT_GT(built, 1);
    // The real main screen replaces the fixture's probe.
    EXPECT_NE(dynamic_cast<ScreenMain*>(gui->NewPanel(UI_PANEL::MainScreen)), nullptr);
}

}  // namespace
