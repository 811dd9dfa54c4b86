/*
 * Follows the letter event from collecting to exchange. A full set of seven letters is traded for
 * the day's next reward, a missing letter can be bought with gems, and drops add random ones. The
 * tests write the held letters straight into the profile, let the popup redraw, then tap its
 * buttons and compare the profile, the popup and the separate letter widget. The last test
 * measures the sliding reward row frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/AlphabetActions.h"
#include "game/data/CampaignData.h"
#include "game/data/QuestData.h"
#include "game/features/AlphabetController.h"
#include "game/features/AlphabetItem.h"
#include "game/features/PopupAlphabet.h"
#include "game/ui/PopupBuyConfirm.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

class AlphabetPopupTest : public TimedFeatureTest {
  protected:
    void SetUp() override {
        TimedFeatureTest::SetUp();
        profile->Campaign->HighestStageAllZone = 500;                  // the event is open
        // The weekday selects the reward row, so the clock is fixed; this day uses row 0.
        app.clock().SetLocal(engine::DateTime(2024, 1, 7, 10, 0, 0));  // a Sunday
    }
    // Replaces the whole set and tells no one, so a popup or widget already open must be redrawn
    // by hand.
    void Letters(std::vector<bool> held) { profile->Campaign->AlphabetCharacterIndexes = std::move(held); }
    // Returns after 0.6 seconds, when the popup has settled and can take taps.
    PopupAlphabet* OpenPopup() {
        PopupAlphabet* p = PopupAlphabet::Show();
        app.StepSeconds(0.6);
        return p;
    }
    // A missing component counts as not shown.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

TEST_F(AlphabetPopupTest, SundaysRowPaysInOrderUntilTheFifthExchangeAndAnExchangeClearsTheWidgetToo) {
    const AlphabetReward& sunday = config->SubsystemCfg->AlphabetRewards.at(0);
    engine::GameObject* host = engine::GameObject::Create("Letters");
    engine::ui::Builder b(*host);
    AlphabetController* widget = AlphabetController::Build(b, 40);
    PopupAlphabet* popup = OpenPopup();
    for (int k = 0; k < AlphabetActions::kExchangesPerDay; ++k) {
        SCOPED_TRACE(k);
        // Each exchange empties the set, so it is refilled for every pass.
        Letters(std::vector<bool>(7, true));
        popup->LoadUI();
        widget->LoadBall();
        EXPECT_TRUE(widget->imgActive->activeSelf());
        ASSERT_TRUE(Shown(popup->btnCollect.get()));
        EXPECT_EQ(popup->listItem[k]->status, STATUS_ALPHABET::UNLOCK);
        // The row moves 192.5 per reward to bring the next one into place: 385 for the first, 0
        // for the third, -385 for the fifth.
        EXPECT_FLOAT_EQ(popup->contentTarget, 385.0f - 192.5f * k);
        EXPECT_EQ(popup->txtCollect->text(),
                  StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::COLLECT_ALPHABET_des),
                                               {std::to_string(AlphabetActions::kExchangesPerDay - k)}))
            << "the exchanges left today";
        // A reward that is not a resource parses to NONE, and its amount is then not compared.
        const RESOURCE r = EnumParse(sunday.RewardType[k], RESOURCE::NONE);
        const std::int64_t before = profile->GetResouces(r);
        ASSERT_TRUE(Tap(popup->btnCollect.get()));
        popup->OnClickCollect();  // a double tap finds the set cleared
        if (r != RESOURCE::NONE) {
            EXPECT_EQ(profile->GetResouces(r), before + sunday.Amount[k]);
        }
        // Also proves that the second call did not count: the number rises by one per pass, not
        // two.
        EXPECT_EQ(profile->Campaign->AlphabetClaimedCount, k + 1);
        EXPECT_EQ(AlphabetActions::Held(*profile), 0);
        EXPECT_FALSE(widget->imgActive->activeSelf()) << "the widget redrew at once";
    }
    EXPECT_TRUE(Shown(popup->txtNextDay.get()));
    EXPECT_FALSE(Shown(popup->btnCollect.get()));
    EXPECT_FALSE(Shown(popup->btnBuy.get()));
    // With a full set again, the refusal below can only come from the daily limit.
    Letters(std::vector<bool>(7, true));
    EXPECT_FALSE(AlphabetActions::Exchange(*profile, app.clock().Now())) << "a sixth exchange";
}

TEST_F(AlphabetPopupTest, ALetterIsBoughtForFiftyGemsOnlyWithFiveHeldAndFillsTheLowestGap) {
    // Five letters are held, with gaps at 3 and 6. The first purchase fills 3 and leaves 120 - 50
    // = 70 gems.
    Letters({true, true, true, false, true, true, false});
    Hold(RESOURCE::GEM, 120);
    PopupAlphabet* popup = OpenPopup();
    ASSERT_TRUE(Shown(popup->btnBuy.get()));
    ASSERT_TRUE(Tap(popup->btnBuy.get()));
    auto* confirm = Open<PopupBuyConfirm>(UI_PANEL::PopupBuyConfirm);
    ASSERT_NE(confirm, nullptr);
    app.StepSeconds(0.6);
    ASSERT_TRUE(Tap(confirm->btnOK.get()));
    EXPECT_EQ(profile->Campaign->AlphabetCharacterIndexes, (std::vector<bool>{1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 70);
    // The direct call returns the index it filled, here the last gap, and takes another 50 gems.
    EXPECT_EQ(AlphabetActions::BuyLetter(*profile), 6);
    EXPECT_EQ(AlphabetActions::BuyLetter(*profile), std::nullopt) << "a full set buys nothing";
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 20);

    // Four held: no purchase offered or made; 30 gems buy nothing.
    Letters({true, true, true, true, false, false, false});
    // Plenty of gems, so the refusal comes from holding four letters and not from the price.
    Hold(RESOURCE::GEM, 500);
    popup->LoadUI();
    EXPECT_FALSE(Shown(popup->btnBuy.get()));
    EXPECT_EQ(AlphabetActions::BuyLetter(*profile), std::nullopt);
    Letters({true, true, true, true, true, false, false});
    Hold(RESOURCE::GEM, 30);
    // Five letters would allow a purchase, but 30 gems do not cover 50: the warning appears and
    // nothing changes.
    popup->OnBuy();
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 30);
    EXPECT_EQ(AlphabetActions::Held(*profile), 5);
    EXPECT_TRUE(WarningShows());
}

TEST_F(AlphabetPopupTest, ADropHoldsARandomLetterOnlyWhileTheEventIsOpen) {
    engine::GameObject* host = engine::GameObject::Create("Letters");
    engine::ui::Builder b(*host);
    AlphabetController::Build(b, 40);
    Letters(std::vector<bool>(7, false));
    for (int i = 0; i < 7; ++i) EventGlobalManager::Instance()->DropBall.Raise();
    const int held = AlphabetActions::Held(*profile);
    // Drops are random and may repeat a letter, so seven of them leave between one and seven held.
    EXPECT_GE(held, 1);
    EXPECT_LE(held, 7);
    // Index 9 lies outside the seven letters and is refused.
    EXPECT_FALSE(AlphabetActions::Drop(*profile, 9));
    profile->Campaign->HighestStageAllZone = 1;  // below the event's level
    Letters(std::vector<bool>(7, false));
    EventGlobalManager::Instance()->DropBall.Raise();
    EXPECT_EQ(AlphabetActions::Held(*profile), 0);
}

TEST_F(AlphabetPopupTest, TheRewardRowMovesAtItsSpeedToTheNextRewardAndASecondMoveTurnsFromWhereItGot) {
    // About 33.3 units at 60 frames a second. It serves as tolerance, since a move may be read one
    // frame early or late.
    constexpr float kFrameMove = PopupAlphabet::kMoveSpeed / 60;  // one frame's travel
    // Opened without the helper's wait, so that the slide can be measured from its start.
    PopupAlphabet* popup = PopupAlphabet::Show();
    engine::ui::RectTransform& row = *popup->content;
    auto x = [&] { return row.anchoredPosition().x; };
    // From 0 to the first reward's place, 385, at 2000 units a second.
    app.StepSeconds(0.1);
    EXPECT_NEAR(x(), 200.0f, kFrameMove + 1);
    // The whole way takes 385 / 2000 = 0.1925 seconds, so by now the row has arrived and must rest
    // exactly on its target.
    app.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(x(), 385.0f);

    auto exchange = [&] {
        Letters(std::vector<bool>(7, true));
        popup->LoadUI();
        ASSERT_TRUE(Tap(popup->btnCollect.get()));
    };
    exchange();  // toward 192.5
    // 0.05 seconds cover about 100 of the 192.5 units, so the next exchange interrupts the slide
    // halfway.
    app.StepSeconds(0.05);
    const float got = x();
    EXPECT_NEAR(got, 385.0f - 100.0f, kFrameMove + 1);
    exchange();  // toward 0, from where the row is
    app.Step();
    EXPECT_LT(x(), got);
    // One frame may move the row by one frame's travel at most. Starting again from 385 or 192.5
    // would break one of these two bounds.
    EXPECT_GT(x(), got - kFrameMove - 1) << "no jump";
    app.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(x(), 0.0f);
}

}  // namespace
