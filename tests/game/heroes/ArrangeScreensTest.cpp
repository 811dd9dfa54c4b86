/*
 * Plays through the hero screens as a user would: upgrades, reset, formation editing, team
 * tactics, dismissal, channelling and the collection. The fixtures put heroes and resources into
 * the profile, open the screen and step half a second so that its rows exist before they are
 * touched. Presses go through the widgets; some tests also call a method or raise an event
 * directly, to show that the rule holds behind the button as well. Results are read from the
 * profile, and expected costs come from the same config tables that the game uses. Hooks and play
 * mode are shared static state, so the fixtures set them before a test and clear them after it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/Context.h"
#include "game/data/ChannelActions.h"
#include "game/data/ElementTeamData.h"
#include "game/data/FormationData.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroDismissAction.h"
#include "game/data/UserDataLinks.h"
#include "game/heroes/ChannelStatItem.h"
#include "game/heroes/FormationGroup.h"
#include "game/heroes/FormationSelectSlot.h"
#include "game/heroes/FormationSlot.h"
#include "game/heroes/HeroDetailTab.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/HeroMaterialItem.h"
#include "game/heroes/HoldButton.h"
#include "game/heroes/PopupChannel.h"
#include "game/heroes/PopupReset.h"
#include "game/heroes/PopupTeamTactic.h"
#include "game/heroes/ScreenDismiss.h"
#include "game/heroes/ScreenHero.h"
#include "game/heroes/ScreenHeroCollection.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/heroes/UpgradeGroup.h"
#include "game/heroes/UpgradeTab.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"
#include "support/LogCapture.h"
#include "tests/game/heroes/HeroScreenFixture.h"

namespace {

class ArrangeTest : public HeroScreenTest {
  protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        // The hook reads the member when it is called, so a test can change maxHeroes later; the
        // editor sees the new limit when it next asks.
        UserDataLinks::MaxHeroInBattle = [this] { return maxHeroes; };
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
    }
    // The hooks hold lambdas that refer to this fixture or to a test's locals, so they are emptied
    // before those objects go away.
    void TearDown() override {
        UserDataLinks::MaxHeroInBattle = nullptr;
        UserDataLinks::CurrentTeamTactic = nullptr;
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
        HeroScreenTest::TearDown();
    }
    // The text of the warning on screen; empty when none is open.
    std::string Warning() const {
        // The cast gives null when the panel was never created, and that is treated like a closed
        // one.
        auto* warning = dynamic_cast<PopupWarning*>(gui->GetPanel(UI_PANEL::PopupWarning));
        return warning && warning->IsOpen() && warning->MessageText ? warning->MessageText->text() : "";
    }
    void CloseWarning() {
        if (UIPanel* w = gui->GetPanel(UI_PANEL::PopupWarning); w && w->IsOpen()) w->Close();
        // Waits for the panel to finish closing, so a later Warning() cannot pick up the old text.
        app.StepSeconds(0.5);
    }
    // No frame is stepped between press and release, so the press has no time to turn into a hold.
    void Tap(engine::Component& widget) {
        Press(widget);
        Release(widget);
    }
    // Dereferences without a check, so the hero must already be in the profile. It returns the
    // stored hero itself: writing through it changes the profile.
    Hero& H(HERO code) { return *profile->Heroes->GetHero(code); }
    // With three places the fourth slot is locked and the third hero fills the formation.
    int maxHeroes = 3;
};

// ---- upgrades ----

class UpgradeTest : public ArrangeTest {
  protected:
    void SetUp() override {
        ArrangeTest::SetUp();
        // The hero has to be owned before the screen opens on it.
        Own(HERO::LISA, 4, {1});  // rare FIRE: two open slots, cap 10
        screen = ScreenHeroDetail::Show(H(HERO::LISA), {});
        ASSERT_NE(screen, nullptr);
        screen->OpenUpgrade();
        app.StepSeconds(0.5);
        group = screen->upgradeGroup.get();
        ASSERT_NE(group, nullptr);
    }
    // Counts rows from 0 and does not check the range, so Row(2) is the third row.
    UpgradeTab& Row(int i) { return *group->listTab[static_cast<std::size_t>(i)]; }
    // The price of count steps starting at level from, taken from the game's own table so the
    // tests survive a change of balance. Cost(1, 3) pays for going from level 1 to level 4.
    std::int64_t Cost(int from, int count) {
        return HeroCosts::Upgrade(*config->HeroSystemCfg->GetUpgradeCostByIndex(1), 1, false, from, count);
    }
    ScreenHeroDetail* screen = nullptr;
    UpgradeGroup* group = nullptr;
};

TEST_F(UpgradeTest, ATapBuysOneLevelAndAHoldPaysItsStepsOnceWithoutATap) {
    // Exactly the price of one level, so a second purchase by the same tap could not be paid and a
    // wrong price would leave a remainder.
    Set(RESOURCE::FIRE_POINT, Cost(0, 1));
    UpgradeTab& slot = Row(0);
    ASSERT_TRUE(slot.upgradeButton && slot.upgradeButton->gameObject()->activeInHierarchy());
    Tap(*slot.upgradeButton);
    EXPECT_EQ(H(HERO::LISA).UpgradeLevel[0], 1);
    EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 0);

    // Points for exactly three more levels: the fourth step runs short and ends the hold.
    Set(RESOURCE::FIRE_POINT, Cost(1, 3));
    // Pressed and not released: the steps below have to come from time passing alone.
    Press(*slot.upgradeButton);
    app.StepSeconds(0.3);
    EXPECT_EQ(H(HERO::LISA).UpgradeLevel[0], 1) << "nothing is paid before the first step";
    app.StepSeconds(1.0);
    // The hold ends by itself while the button is still down.
    EXPECT_FALSE(HeroLinks::Holding());
    // Level 1 plus the three steps that could be paid. The empty balance below shows that they
    // were charged once and not again at the end of the hold.
    EXPECT_EQ(H(HERO::LISA).UpgradeLevel[0], 4);
    EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 0);
    EXPECT_EQ(Warning(), Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING));
    // The release after the hold ended is no tap: nothing more is bought.
    Set(RESOURCE::FIRE_POINT, 1'000'000);
    Release(*slot.upgradeButton);
    EXPECT_EQ(H(HERO::LISA).UpgradeLevel[0], 4);
    EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 1'000'000);
    EXPECT_EQ(slot.levelLb->text(), "4");
}

TEST_F(UpgradeTest, TheOpenCountLocksTheNextRowAndAPreviewNeverPays) {
    // Two slots are open, rows 0 and 1, so row 2 is the first locked one.
    UpgradeTab& locked = Row(2);
    EXPECT_TRUE(locked.lockedMark->activeSelf());
    EXPECT_FALSE(locked.upgradeButton->gameObject()->activeSelf());
    EXPECT_EQ(locked.statLb->text(), Localization::Get(std::string_view("EvolveNeeded")));
    // Called directly because the row's button is hidden; the lock must also hold without it.
    EXPECT_FALSE(group->UpgradeByCount(2, 1));
    EXPECT_EQ(Warning(), Localization::Get(std::string_view("UpgradeLocked")));
    // At the cap the row shows the evolve-needed mark.
    H(HERO::LISA).UpgradeLevel[1] = 10;
    // The level was written straight into the profile, so the rows have to be redrawn by hand.
    group->Refresh();
    EXPECT_TRUE(Row(1).evolveNeeded->activeSelf());
    EXPECT_FALSE(Row(1).upgradeButton->gameObject()->activeSelf());

    // A hero not owned: the disabled button, and no payment.
    Set(RESOURCE::WATER_POINT, 1'000'000);
    // A local hero that is not in the profile. The points set just before would cover an upgrade,
    // so a refusal cannot come from a lack of them.
    Hero preview(HERO::AKASHA);
    preview.IsFake = true;
    preview.UpgradeLevel = preview.Upgrade2Level = Hero::EmptyUpgrades();
    preview.Materials = {1};
    // Opening the screen for another hero uses the same screen again, so group and Row() still
    // point to what is shown.
    ScreenHeroDetail::Show(preview, {})->OpenUpgrade();
    app.StepSeconds(0.5);
    EXPECT_FALSE(Row(0).upgradeButton->gameObject()->activeSelf());
    EXPECT_TRUE(Row(0).disabledButton->activeSelf());
    EXPECT_FALSE(group->UpgradeByCount(0, 1));
    // The hold is a second way to pay and must not even start for a preview.
    Row(0).StartHoldButton();
    EXPECT_FALSE(Row(0).isHoldingLvlUpButton);
    EXPECT_EQ(Held(RESOURCE::WATER_POINT), 1'000'000);
}

// ---- reset ----

TEST_F(ArrangeTest, AResetPopupPaysOnceForADoubleTap) {
    Own(HERO::LISA, 4, {1}, 30);
    Set(RESOURCE::GEM, 10'000);
    // Gold is measured before the reset, because the refund is added to whatever is already held.
    const std::int64_t gold = Held(RESOURCE::GOLD);
    PopupReset* popup = PopupReset::Show(HERO::LISA);
    ASSERT_NE(popup, nullptr);
    app.StepSeconds(0.5);
    EXPECT_EQ(popup->gemCostLb->text(), HeroLook::Whole(200));
    Tap(*popup->resetButton);
    popup->Reset();  // a second tap before the popup is gone
    app.StepSeconds(0.5);
    EXPECT_EQ(H(HERO::LISA).Level, 1);
    // A second charge would take the reset price off again.
    EXPECT_EQ(Held(RESOURCE::GEM), 10'000 - config->HeroSystemCfg->ResetGemCostByRarity[1]);
    // Level 30 was reached from level 1 in 29 steps, and the gold for those steps comes back in
    // full, once.
    const HeroCosts::LevelCost levels =
        HeroCosts::LevelUp(*config->HeroSystemCfg->GetLevelUpConfigByRarity(RARITY::RARE), 1, 29);
    EXPECT_EQ(Held(RESOURCE::GOLD), gold + levels.gold);
    // Nothing left to reset: the popup does not open again.
    PopupReset::Show(HERO::LISA);
    app.StepSeconds(0.5);
    EXPECT_FALSE(popup->IsOpen());
}

// ---- the formation editor on the hero screen ----

class FormationTest : public ArrangeTest {
  protected:
    void SetUp() override {
        ArrangeTest::SetUp();
        // Four owned heroes against three places, so JOY is the one left over when the formation
        // is full.
        for (HERO h : {HERO::LISA, HERO::MIDORI, HERO::AKASHA, HERO::JOY}) Own(h, 4, {1}, 10);
        // The formation is stored before the screen opens, as the editor starts from what it finds
        // there.
        profile->Formation->CampaignFormation = {FormationUnit(HERO::LISA)};
        profile->Formation->Save(true);
        screen = ScreenHero::Show();
        ASSERT_NE(screen, nullptr);
        app.StepSeconds(0.5);
        editor = screen->formationGroup.get();
        ASSERT_NE(editor, nullptr);
        // Counts the stage restarts. The listener captures this fixture, so TearDown removes it
        // under the same key, 99, before the base clears up.
        if (auto* hub = EventGlobalManager::Instance())
            hub->ClearAndSpawnNewLevel.AddListener(this, 99, [this] { ++restarts; });
    }
    void TearDown() override {
        if (auto* hub = EventGlobalManager::Instance()) hub->ClearAndSpawnNewLevel.RemoveListener(this, 99);
        ArrangeTest::TearDown();
    }
    // Can be null when the list has no cell for the hero, so a test checks it before the first
    // tap.
    FormationSelectSlot* Cell(HERO h) { return editor->GetSlotItem(h); }
    // Keeps the order of the formation, so comparing with a list checks the order as well as the
    // members.
    std::vector<HERO> Saved() const {
        std::vector<HERO> out;
        for (const FormationUnit& u : profile->Formation->CampaignFormation) out.push_back(u.CodeName);
        return out;
    }
    ScreenHero* screen = nullptr;
    FormationGroup* editor = nullptr;
    int restarts = 0;
};

TEST_F(FormationTest, TapsAddRemoveAndRefuseWhatTheRulesRefuse) {
    // A locked slot names the level that opens it.
    FormationSlot& fourth = *editor->Slots[3];
    // Slots are indexed from 0 but the unlock level is asked for by slot number: index 3 is slot
    // 4.
    EXPECT_TRUE(fourth.lockObj->activeSelf());
    const std::string level = std::to_string(config->HeroSystemCfg->GetLevelRequireToUnlockFormationSlot(4));
    Tap(fourth);
    // Looks for the number inside the text, so the wording around it can change.
    EXPECT_NE(Warning().find(level), std::string::npos) << Warning();
    CloseWarning();

    // The cells are tapped after this, because the editor has to be in its selecting state to take
    // heroes.
    Tap(*editor->btnEdit);
    ASSERT_TRUE(editor->IsSelecting);
    ASSERT_NE(Cell(HERO::MIDORI), nullptr);
    EXPECT_TRUE(Cell(HERO::LISA)->toggle->isOn());
    Tap(*Cell(HERO::MIDORI));
    // The profile changes with the tap itself; the save button has not been pressed.
    EXPECT_EQ(Saved(), (std::vector<HERO>{HERO::LISA, HERO::MIDORI}));
    EXPECT_TRUE(Cell(HERO::MIDORI)->toggle->isOn());
    // Two of three places are taken, so the stage goes on.
    EXPECT_EQ(restarts, 0);
    // A duplicate is refused even below the cap.
    EXPECT_FALSE(editor->AddHeroToFormation(HERO::LISA));
    EXPECT_EQ(Warning(), Localization::Get(std::string_view("FormationFull")));
    CloseWarning();
    // Filling the last slot restarts the stage.
    Tap(*Cell(HERO::AKASHA));
    EXPECT_EQ(restarts, 1);
    Tap(*Cell(HERO::JOY));
    EXPECT_EQ(Saved().size(), 3u);
    // The toggle must fall back to off when the hero is refused, or the list would show a fourth
    // member.
    EXPECT_FALSE(Cell(HERO::JOY)->toggle->isOn());
    CloseWarning();
    // Removing down to one, then the last is refused and stays on.
    Tap(*Cell(HERO::LISA));
    Tap(*Cell(HERO::MIDORI));
    // Taking two of three away leaves the one added last.
    EXPECT_EQ(Saved(), (std::vector<HERO>{HERO::AKASHA}));
    Tap(*Cell(HERO::AKASHA));
    EXPECT_EQ(Warning(), Localization::Get(std::string_view("InvalidFormation")));
    EXPECT_TRUE(Cell(HERO::AKASHA)->toggle->isOn());
    EXPECT_EQ(Saved(), (std::vector<HERO>{HERO::AKASHA}));
}

TEST_F(FormationTest, ASaveResortsTheListWhereItStandsAndARestartReadsItBack) {
    // Room for all four heroes. The editor is initialised again so that it works with the new
    // limit.
    maxHeroes = 5;
    screen->formationGroup->Init(&profile->Formation->CampaignFormation);
    engine::ui::ScrollRect* scroll = screen->heroScrollView->scrollRect();
    scroll->SetScrollOffsetY(150);
    app.Step();
    // Read back after a frame instead of assuming 150, because the list may limit how far it
    // scrolls.
    const float before = scroll->scrollOffsetY();
    ASSERT_GT(before, 0.0f);
    Tap(*editor->btnEdit);
    for (HERO h : {HERO::MIDORI, HERO::AKASHA, HERO::JOY}) Tap(*Cell(h));
    Tap(*editor->btnSave);
    EXPECT_FALSE(editor->IsSelecting);
    EXPECT_TRUE(Context::isBlurNoviceBullet);
    // Saving sorts the list again, and that must not throw the player back to its top.
    EXPECT_NEAR(scroll->scrollOffsetY(), before, 0.5f);
    // The formation stands first in the list.
    EXPECT_EQ(screen->CurrentList.size(), 4u);
    // Reads the formation through a relaunch, so it must have been written to storage and not just
    // changed in memory.
    EXPECT_EQ(Relaunch().Formation->CampaignFormation.size(), 4u);
    // JOY was tapped last, so she stands last.
    EXPECT_EQ(profile->Formation->CampaignFormation[3].CodeName, HERO::JOY);
}

TEST_F(FormationTest, InTheElementModeARemoveAndSaveKeepsEveryPosition) {
    Context::modePlay = MODE_PLAY::ELEMENT_MODE;
    Context::selectedElementZone = ZONE::FIRE;
    // A reference into the profile; the editor later gets its address and changes this same
    // vector.
    auto& team = profile->ElementMode->ElementFormation[ZONE::FIRE];
    team = {FormationUnit(HERO::LISA), FormationUnit(HERO::MIDORI), FormationUnit(HERO::AKASHA)};
    // The x values are -1, -2 and -3, so a position that went to the wrong hero would be noticed.
    for (std::size_t i = 0; i < team.size(); ++i) team[i].Position = {-1.0f - static_cast<float>(i), 0.5f, 0};
    // Copied before the removal, because the elements behind LISA move up when she is taken out.
    const engine::Vector3 midori = team[1].Position, akasha = team[2].Position;
    editor->Init(&team);
    Tap(*editor->btnEdit);
    EXPECT_TRUE(editor->RemoveHeroFromFormation(HERO::LISA));
    Tap(*editor->btnSave);
    // The restart counted here belongs to the campaign stage, and a save in this mode must leave
    // it alone.
    EXPECT_EQ(restarts, 0);
    const auto& saved = Relaunch().ElementMode->ElementFormation[ZONE::FIRE];
    ASSERT_EQ(saved.size(), 2u);
    // MIDORI moves from index 1 to index 0 but stays where she stood, instead of taking over
    // LISA's position.
    EXPECT_EQ(saved[0].Position, midori);
    EXPECT_EQ(saved[1].Position, akasha);
}

// ---- team tactics ----

TEST_F(ArrangeTest, TheTacticListMarksTheTacticOfItsFormationByTableId) {
    const auto& tactics = config->HeroSystemCfg->TeamTacticCfgs;
    ASSERT_GE(tactics.size(), 3u);
    // The hook hands out copies, so a tactic cannot be found by comparing addresses with the
    // table.
    UserDataLinks::CurrentTeamTactic = [&](int type) -> std::optional<TeamTactic> {
        if (type == 0) return tactics[1];  // copies, as the aggregator holds them
        if (type == 2) return tactics[2];
        return std::nullopt;
    };
    // Pairs of formation type and expected row. Type 0 expects row 1, so the type cannot be
    // mistaken for the row; type 1 has no tactic and gives -1.
    for (const auto& [type, index] : std::vector<std::pair<int, int>>{{0, 1}, {2, 2}, {1, -1}}) {
        PopupTeamTactic* popup = PopupTeamTactic::Show(type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->CurrentIndex(), index) << type;
        popup->Close();
        app.StepSeconds(0.5);
    }
}

// ---- dismissal ----

class DismissTest : public ArrangeTest {
  protected:
    void SetUp() override {
        ArrangeTest::SetUp();
        // Three spare copies at star 4 and two at star 5; the later checks on Materials use the
        // same order.
        Own(HERO::AKASHA, 5, {3, 2});
        screen = ScreenDismiss::Show(HERO::AKASHA);
        ASSERT_NE(screen, nullptr);
        app.StepSeconds(0.5);
        // Looks through the rows that are visible now, since a recycling list has no row for a
        // hero out of view.
        for (const auto& [index, row] : screen->heroScrollView->visibleRows())
            if (auto* tab = row->GetComponentInChildren<HeroDetailTab>(); tab && tab->Code() == HERO::AKASHA)
                akasha = tab;
        ASSERT_NE(akasha, nullptr);
    }
    // Cards start at star 4: star 4 is index 0 and star 5 is index 1.
    HeroMaterialItem& Card(int star) { return *akasha->normalCards[static_cast<std::size_t>(star - 4)]; }
    // A picked entry carries its star in Param. This returns the first match without adding up, so
    // the test checks the number of entries separately.
    std::int64_t Picked(int star) const {
        for (const Reward& r : screen->heroesSelected.AllRewards())
            if (r.Param && *r.Param == star) return r.Quantity;
        return 0;
    }
    // Adds up all entries of the code, so a refund split into several entries still gives the full
    // amount.
    std::int64_t Refund(const std::string& code) const {
        std::int64_t n = 0;
        for (const Reward& r : screen->refund.AllRewards())
            if (r.CodeName() == code) n += r.Quantity;
        return n;
    }
    ScreenDismiss* screen = nullptr;
    HeroDetailTab* akasha = nullptr;
};

TEST_F(DismissTest, TwoPicksMakeOneEntryAndPuttingBackLeavesNothing) {
    const HeroDismissConfig& four = *config->HeroSystemCfg->GetDismissCfg(EVOLVE_LEVEL::STAR4);
    Tap(Card(4));
    Tap(Card(4));
    EXPECT_EQ(Picked(4), 2);
    EXPECT_EQ(screen->heroesSelected.Count(), 1u);
    // Two picks pay twice the amount for one copy; index 2 is the entry for this hero's rarity.
    EXPECT_EQ(Refund("WATER_POINT"), 2 * four.ElementPointByRarity[2]);
    EXPECT_TRUE(screen->buttonEnable->activeSelf());
    // Three copies less the two picked ones. The card counts down at once, though nothing has been
    // dismissed yet.
    EXPECT_EQ(Card(4).QuantityLb->text(), "x1");
    // One event puts back one copy, so the two picks need two of them.
    for (int i = 0; i < 2; ++i)
        if (auto* hub = EventGlobalManager::Instance()) hub->OnRemoveHeroFromDismiss.Raise(HERO::AKASHA, 4);
    EXPECT_EQ(Picked(4), 0);
    EXPECT_EQ(Refund("WATER_POINT"), 0);
    EXPECT_FALSE(screen->buttonEnable->activeSelf());
    // With nothing picked the button must change nothing: all copies stay and no points arrive.
    Tap(*screen->dismissButton);
    EXPECT_EQ(H(HERO::AKASHA).Materials, (std::vector<int>{3, 2}));
    EXPECT_EQ(Held(RESOURCE::WATER_POINT), 0);
}

TEST_F(DismissTest, ADoubleTapPaysOnceAndAnOwnCopyRaisedDirectlyIsRefused) {
    const HeroDismissConfig& five = *config->HeroSystemCfg->GetDismissCfg(EVOLVE_LEVEL::STAR5);
    Tap(Card(5));
    EXPECT_EQ(Picked(5), 1);
    EXPECT_EQ(Card(5).QuantityLb->text(), "x1");
    Tap(*screen->dismissButton);
    // The first tap has already cleared the selection, so this one finds nothing to dismiss.
    Tap(*screen->dismissButton);
    EXPECT_EQ(H(HERO::AKASHA).Materials, (std::vector<int>{3, 1}));
    EXPECT_EQ(Held(RESOURCE::WATER_POINT), five.ElementPointByRarity[2]);
    EXPECT_EQ(Picked(5), 0) << "the screen starts afresh";
    // The card offers no more copies at star 5; a pick raised directly is refused by the dismissal.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnAddHeroToDismiss.Raise(HERO::AKASHA, 5);
    Tap(*screen->dismissButton);
    // The copies are counted again at the dismissal itself, so a pick that got past the card takes
    // nothing.
    EXPECT_EQ(H(HERO::AKASHA).Materials, (std::vector<int>{3, 1}));
    EXPECT_EQ(Warning(), Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING));
}

// ---- channelling ----

TEST_F(ArrangeTest, AChannelStatAddsItsBonusRaisedByTheSlotLevel) {
    Own(HERO::AKASHA, 6, {1, 0, 1});
    Own(HERO::LISA, 5, {1, 1});
    const auto& bonus = config->HeroSystemCfg->UpgradeChannelBonus;
    // Finds the slot level whose bonus is 50 % instead of fixing its index; -1 remains if the
    // table has none, and the next check stops the test.
    int level = -1;
    for (std::size_t i = 0; i < bonus.size(); ++i)
        if (bonus[i] == 50.0f) level = static_cast<int>(i);
    ASSERT_GE(level, 0);
    // LISA gives 10 % of ATK and HP.
    const std::vector<ChannelStatItem::Line> lines = ChannelStatItem::Lines(HERO::LISA, level);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].bonus, 10.0f);
    // The slot raises the bonus by half of itself: 50 % of 10 % is 5 %, which makes 15 % in all
    // and gives the 0.15 below.
    EXPECT_EQ(lines[0].extra, 5.0f);
    // The percentage applies to the base layer of the stats, not to a total that already includes
    // other bonuses.
    const double base = HeroLinks::StatsOf(HERO::LISA)->Get(HeroStatLayers::Base, lines[0].stat);
    EXPECT_NEAR(lines[0].amount, base * 0.15, 1e-6);

    // Both slots start empty, and slot 0 already has the level found above, so the popup opens on
    // a free slot.
    H(HERO::AKASHA).ListChannel = {HERO::NONE, HERO::NONE};
    H(HERO::AKASHA).ListChannelLevel = {level, 0};
    PopupChannel* popup = PopupChannel::Show(H(HERO::AKASHA), 0);
    ASSERT_NE(popup, nullptr);
    app.StepSeconds(0.5);
    EXPECT_TRUE(popup->openGrp->activeSelf());
    // Placed through the action and not the popup, which must still switch from open to ready with
    // no frame stepped in between.
    ASSERT_TRUE(ChannelActions::Ok(ChannelActions::Place(*profile, HERO::AKASHA, 0, HERO::LISA)));
    EXPECT_TRUE(popup->readyGrp->activeSelf());
    EXPECT_EQ(popup->stats[0]->QuantityLb->text(), "10% + <color=#FFDC00>5%</color>");
    // A double OK on stop charges once; the slot keeps its level.
    Set(RESOURCE::GEM, 10'000);
    popup->ConfirmStopChannel();
    popup->ConfirmStopChannel();
    // A second charge would show as twice the removal cost.
    EXPECT_EQ(Held(RESOURCE::GEM), 10'000 - config->HeroSystemCfg->RemoveChannelCost);
    EXPECT_EQ(H(HERO::AKASHA).ListChannelLevel[0], level);
    EXPECT_TRUE(popup->openGrp->activeSelf());
}

// ---- collection ----

TEST_F(ArrangeTest, TheCollectionCountsOwnedHeroesOnly) {
    Own(HERO::LISA, 4, {1});
    Own(HERO::AKASHA, 4, {1});
    ScreenHeroCollection* collection = ScreenHeroCollection::Show();
    ASSERT_NE(collection, nullptr);
    int total = 0;
    // Adds 1 for each hero that is enabled and at least RARE, so disabled heroes and those of
    // lower rarity are missing from the total.
    for (const HeroConfig& cfg : config->HeroSystemCfg->ListHeroes)
        total += !cfg.Disable && static_cast<int>(cfg.RarityLevel) >= static_cast<int>(RARITY_LEVEL::RARE);
    // Two heroes are owned, and they are counted against the total just worked out.
    EXPECT_EQ(collection->unlockCountLb->text(), "<color=#fdcf61>2</color>/" + std::to_string(total));
    collection->TabNovice();
    // The filter belongs to the heroes tab; it is hidden on the novice tab and has to return on
    // the way back.
    EXPECT_FALSE(collection->filterGroup->activeSelf());
    collection->TabHeroes();
    EXPECT_TRUE(collection->filterGroup->activeSelf());
}

}  // namespace
