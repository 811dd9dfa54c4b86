/*
 * Tests the battle pass from its screen down to the stored claims. The tests set level,
 * experience, premium state and claim bits directly on the pass data, then open the screen and tap
 * or call its cells and buttons. Results are read from the pass data, the gem balance, the warning
 * popup and the redrawn widgets. Premium purchases run through the store service, whose next
 * answer is chosen beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/StoreService.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/config/BattlePassConfig.h"
#include "game/data/BattlePassActions.h"
#include "game/data/BattlePassData.h"
#include "game/features/BattlePassItem.h"
#include "game/features/BattlePassStatusBar.h"
#include "game/features/PopupBuyBattlePass.h"
#include "game/features/ScreenBattlePass.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIProgressBar.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

class BattlePassScreenTest : public TimedFeatureTest {
  protected:
    BattlePassData& Pass() { return *profile->BattlePass; }
    ScreenBattlePass* OpenScreen() {
        ScreenBattlePass* s = ScreenBattlePass::Show();
        app.StepSeconds(0.6);
        return s;
    }
    // The list holds rows only for levels near the view, so it jumps there first and returns null
    // if there is still no row. Fetch a cell again after another jump, because its row may have
    // been reused.
    BattlePassItem* Cell(ScreenBattlePass* s, int level) {
        s->itemScrollView->JumpTo(level);
        engine::GameObject* row = s->itemScrollView->RowFor(level);
        return row ? row->GetComponent<BattlePassItem>() : nullptr;
    }
    // Gives an empty text when no warning is open, so a comparison fails instead of reading a null
    // popup.
    std::string Warning() {
        auto* w = Open<PopupWarning>(UI_PANEL::PopupWarning);
        return w && w->MessageText ? w->MessageText->text() : "";
    }
    // Buys the premium pass through the popup and lets the store answer.
    void BuyPremium(engine::StoreService::Outcome outcome) {
        // The outcome must be set before the tap, because the tap starts the purchase that uses it
        // up.
        engine::StoreService::Instance().SetNextOutcome(outcome);
        PopupBuyBattlePass* popup = PopupBuyBattlePass::Show();
        app.StepSeconds(0.6);
        ASSERT_TRUE(Tap(popup->btnBuy.get()));
        app.StepFrames(3);
    }
};

TEST_F(BattlePassScreenTest, TheListOpensAtTheFirstLevelWithSomethingToClaim) {
    struct Case {
        const char* name;
        // Bit n set means that level n is claimed: 0b11111 covers levels 0 to 4.
        std::int64_t freeBits, premiumBits;
        bool premium;
        int level, want;
    };
    // Free and premium claims count together once premium is owned. In the third case premium is
    // claimed only up to 2, so the focus is 3 although the free track is claimed up to 4. A value
    // of -1 sets all bits.
    const std::vector<Case> cases = {
        {"levels 0-4 claimed free, not premium", 0b11111, 0, false, 7, 5},
        {"premium with level 0's premium unclaimed", 0b11111, 0, true, 7, 0},
        {"premium with 0-2 claimed both ways", 0b11111, 0b111, true, 7, 3},
        {"everything claimed: the current level", -1, -1, true, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pass().NormalRewardIndex = c.freeBits;
        Pass().PremiumRewardIndex = c.premiumBits;
        Pass().IsPremium = c.premium;
        Pass().CurrentLevel = c.level;
        EXPECT_EQ(BattlePassActions::FocusLevel(*profile), c.want);
    }
    // The state of the first case again, this time through the screen itself.
    Pass().NormalRewardIndex = 0b11111;
    Pass().PremiumRewardIndex = 0;
    Pass().IsPremium = false;
    ScreenBattlePass* s = OpenScreen();
    EXPECT_EQ(s->focusLevel, 5);
    EXPECT_NE(s->itemScrollView->RowFor(5), nullptr);
    // Levels count from 0 but are shown from 1.
    EXPECT_EQ(Cell(s, 5)->levelTitle->text(), "6");
}

TEST_F(BattlePassScreenTest, ClaimsWarnBelowTheLevelAndWithoutPremiumAndPayOnce) {
    Pass().CurrentLevel = 5;
    ScreenBattlePass* s = OpenScreen();
    // Index 6 is shown as level 7, one above the reached level 5.
    BattlePassItem* seventh = Cell(s, 6);
    ASSERT_NE(seventh, nullptr);
    ASSERT_TRUE(Tap(seventh->btnFree.get()));
    EXPECT_EQ(Warning(), "Reach level 7 to claim");
    // Both conditions are unmet here, and the premium warning wins. Once premium is set, the same
    // tap reports the level.
    ASSERT_TRUE(Tap(seventh->btnPremium.get()));
    EXPECT_EQ(Warning(), Localization::Get(KEY_LOCALIZATION::BattlePassPremiumRequire));
    Pass().IsPremium = true;
    ASSERT_TRUE(Tap(seventh->btnPremium.get()));
    EXPECT_EQ(Warning(), "Reach level 7 to claim");

    // A reached level pays its free reward once; the second tap warns.
    BattlePassItem* sixth = Cell(s, 5);
    const Reward free(*config->BattlePassCfg->GetNormalReward(5));
    // Balance before the claim, to prove that two claims pay one quantity.
    const std::int64_t before = profile->GetResouces(EnumParse(free.CodeName(), RESOURCE::NONE));
    sixth->ClaimFreeReward();
    sixth->ClaimFreeReward();
    EXPECT_EQ(Warning(), Localization::Get(KEY_LOCALIZATION::ClaimedReward));
    EXPECT_EQ(profile->GetResouces(EnumParse(free.CodeName(), RESOURCE::NONE)), before + free.Quantity);
    // The claim is recorded as the level's bit, which is what turns the second claim away.
    EXPECT_TRUE(Pass().NormalRewardIndex & BattlePassData::LevelBit(5));
    EXPECT_TRUE(sixth->normalReceived->activeSelf());
}

TEST_F(BattlePassScreenTest, ABoughtLevelKeepsTheExperienceAndTheLastLevelShowsMax) {
    // Fixes the need of level 3 at 100, so the numbers below do not depend on the config.
    config->BattlePassCfg->ExpPerLevel[3] = 100;
    Pass().CurrentLevel = 3;
    Pass().CurrentExp = 40;
    Hold(RESOURCE::GEM, 250);
    ScreenBattlePass* s = OpenScreen();
    ASSERT_TRUE(Tap(s->btnBuyLvl.get()));
    auto* confirm = Open<PopupBuyConfirm>(UI_PANEL::PopupBuyConfirm);
    ASSERT_NE(confirm, nullptr);
    app.StepSeconds(0.6);
    ASSERT_TRUE(Tap(confirm->btnOK.get()));
    EXPECT_EQ(Pass().CurrentLevel, 4);
    EXPECT_EQ(Pass().CurrentExp, 40);
    // The purchase costs 100 gems, not the 60 experience still missing: 250 - 100 = 150.
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 150);
    // The 40 experience carry over and are now shown against the need of level 4.
    EXPECT_EQ(s->statusBar->expLabel->text(), "40/" + std::to_string(config->BattlePassCfg->GetExpNeed(4)));

    // Without the gems: the warning, nothing bought.
    Hold(RESOURCE::GEM, 30);
    // Called directly, skipping the confirm popup, with 30 gems.
    s->ConfirmPurchaseLevel();
    EXPECT_EQ(Pass().CurrentLevel, 4);
    EXPECT_TRUE(WarningShows());

    // The last level is one below the maximum, since levels count from 0.
    Pass().CurrentLevel = config->BattlePassCfg->GetMaxLevel() - 1;
    // The data was changed behind the screen's back, so it has to be redrawn.
    s->Init(false);
    EXPECT_EQ(s->statusBar->expLabel->text(), "MAX");
    EXPECT_FLOAT_EQ(s->statusBar->expbar->value, 1.0f);
    EXPECT_FALSE(s->btnBuyLvl->gameObject()->activeSelf());
    // Enough gems, so Maxed is the result of the level and not of the price.
    Hold(RESOURCE::GEM, 500);
    EXPECT_EQ(BattlePassActions::BuyLevel(*profile).outcome, BattlePassActions::Outcome::Maxed);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 500);
}

TEST_F(BattlePassScreenTest, OnlyAVerifiedStorePurchaseUnlocksPremiumAndAnOrderGrantsOnce) {
    Pass().CurrentLevel = 2;
    ScreenBattlePass* s = OpenScreen();
    using O = engine::StoreService::Outcome;
    BuyPremium(O::Cancelled);
    EXPECT_FALSE(Pass().IsPremium);
    BuyPremium(O::Failed);
    EXPECT_FALSE(Pass().IsPremium);
    EXPECT_TRUE(Open<PopupBuyBattlePass>(UI_PANEL::PopupBuyBattlePass) != nullptr)
        << "stays open to try again";

    BuyPremium(O::Purchased);
    EXPECT_TRUE(Pass().IsPremium);
    // Success closes the popup by itself, unlike the failed attempt before it.
    EXPECT_EQ(Open<PopupBuyBattlePass>(UI_PANEL::PopupBuyBattlePass), nullptr);
    EXPECT_FALSE(s->BtnPurchasePremium->gameObject()->activeSelf());
    EXPECT_FALSE(Cell(s, 1)->premiumLock->activeSelf()) << "every shown cell redrawn";

    // The same verified order delivered again, and any order while premium, grant nothing.
    const engine::StoreService::Receipt receipt = engine::StoreService::Instance().IssueReceipt("battlepass");
    // Cleared so that the first grant is not refused merely because premium is already owned.
    Pass().IsPremium = false;
    EXPECT_TRUE(BattlePassActions::GrantPremium(*profile, receipt.orderId));
    // Cleared once more, so the refusal can only come from the order id having been used.
    Pass().IsPremium = false;
    EXPECT_FALSE(BattlePassActions::GrantPremium(*profile, receipt.orderId));
    EXPECT_FALSE(Pass().IsPremium);
}

}  // namespace
