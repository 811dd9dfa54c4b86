/*
 * Calls the player model's static notice hooks directly and checks that the matching popup comes
 * up with translated text, and that confirming a spend runs the callback passed in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PanelFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/data/Reward.h"
#include "game/data/UserDataLinks.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UIItem.h"
#include "game/ui/UILabel.h"

namespace {

using panel_test::PanelTest;

// The panel manager connects the player model's notices: its warnings and
// spend confirmations come up in the popups with the localized texts.
class ProfileNoticesTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Has to follow the base SetUp, which installs its own table and would otherwise overwrite
        // this one.
        Localization::Reset();
        Localization::loadFunction = [](std::string_view) {
            return std::optional<std::string>(
                "KEY,English,Vietnamese\n"
                "INSUFFICIENT_RESOURCES_WARNING,Not enough resources,\n"
                "Rush,Rush,\n"
                "BuyRush,Bought {0} of {1} today,\n"
                "Buy,Buy,\n");
        };
    }
};

TEST_F(ProfileNoticesTest, WarningsAndSpendConfirmationsAreShownLocalized) {
    // The test never sets this hook itself; it must have been connected during SetUp.
    ASSERT_TRUE(UserDataLinks::ShowWarning);
    UserDataLinks::ShowWarning("INSUFFICIENT_RESOURCES_WARNING", 2.0f);
    auto* warning = dynamic_cast<PopupWarning*>(gui->GetPanel(UI_PANEL::PopupWarning));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->MessageText->text(), "Not enough resources");

    int bought = 0;
    // The strings "1" and "5" fill {0} and {1} of the BuyRush text, giving "Bought 1 of 5 today".
    // The lambda counts runs, so bought shows that one tap on OK buys exactly once.
    UserDataLinks::ConfirmSpend("Rush", "BuyRush", {"1", "5"}, "Buy", Reward("GEM", 100), [&] { ++bought; });
    auto* confirm = dynamic_cast<PopupBuyConfirm*>(gui->GetPanel(UI_PANEL::PopupBuyConfirm));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->txtContent->text(), "Bought 1 of 5 today");
    EXPECT_EQ(confirm->txtOK->text(), "Buy");
    EXPECT_EQ(confirm->rewardItem->CodeName, "GEM");
    EXPECT_TRUE(engine::ui::EventSystem::Tap(confirm->btnOK->gameObject()).clicked);
    EXPECT_EQ(bought, 1);
}

}  // namespace
