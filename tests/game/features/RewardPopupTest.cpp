/*
 * Drives the reward popups, single reward cells and the choose-one cell, then checks their texts,
 * pictures, visibility and the calls they send out. Popup cases run from Show through a tap, a
 * Close or elapsed app time; cell cases build a bare cell and feed it a Reward through Init. The
 * fixture resets the ProgressionLinks hooks on both sides of a test, so a case fills in just the
 * hooks it needs. Panels are looked up by id and used again after closing, so a pointer from an
 * earlier Show can be checked after a later one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/RewardList.h"
#include "game/data/TutorialData.h"
#include "game/features/PopupShowReward.h"
#include "game/features/PopupShowRewardFull.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/RewardItem.h"
#include "game/features/SelectRewardItem.h"
#include "game/heroes/StarBar.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UIScrollview.h"
#include "game/ui/UISprite.h"
#include "game/ui/UiServices.h"
#include "support/LogCapture.h"
#include "tests/game/features/FeatureFixture.h"

using engine::ui::EventSystem;

namespace {

// The choose-one popup as the cells see it.
class SelectPopupProbe : public UIPanel {
  public:
    // The choose-one cell searches for its popup while it comes up, so the probe has to answer to
    // this id for the cell to find it.
    UI_PANEL GetID() const override { return UI_PANEL::PopupSelectReward; }
    void Build(engine::ui::Builder& b) override { PanelLayout::RootCanvas(b, *this); }
};

// The shipped tables and texts, a loaded profile, the panel manager.
class RewardPopupTest : public FeatureTest {
  protected:
    void SetUp() override {
        FeatureTest::SetUp();
        // Every tutorial done, so that only the one a case shows can show.
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        gui = GUIManager::Instance();
        ProgressionLinks::Reset();
    }
    void TearDown() override {
        // The hooks may hold lambdas that captured a test's locals by reference. Those locals are
        // gone once the body returns, so the hooks are dropped before the base class tears down
        // the rest.
        ProgressionLinks::Reset();
        FeatureTest::TearDown();
    }
    // Passes entries to Add in the given order, zero quantities included. Several cases rely on
    // this: an entry of quantity 0 still counts as stored although no cell is drawn for it.
    static RewardList List(std::vector<std::pair<std::string, std::int64_t>> entries) {
        RewardList list;
        for (auto& [code, qty] : entries) list.Add(code, qty);
        return list;
    }
    // Collects the rows that are active now. The list can hold null or switched-off rows, so its
    // raw size would not tell how many rewards are visible. A row of another type would come back
    // as a null pointer and still be counted.
    static std::vector<RewardItem*> ShownCells(PopupShowReward* popup) {
        std::vector<RewardItem*> cells;
        for (auto& row : popup->ListItem->ScrollView->ListObjects)
            if (row && row->gameObject()->activeSelf()) cells.push_back(dynamic_cast<RewardItem*>(row.get()));
        return cells;
    }
    static void Tap(engine::Component* c) {
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(EventSystem::Tap(c->gameObject()).clicked) << c->gameObject()->name();
    }
    // A cell drawn outside any popup.
    RewardItem* Cell() {
        // The template is registered first because the next call instantiates it by its key. The
        // result is null when nothing could be instantiated.
        RewardItem::RegisterTemplate();
        auto* go = engine::Object::Instantiate(RewardItem::kTemplate);
        return go ? go->GetComponent<RewardItem>() : nullptr;
    }
    const HeroSystemConfig& Heroes() const { return *config->HeroSystemCfg; }

    GUIManager* gui = nullptr;
};

}  // namespace

// The limit lies between three and four stored entries, and it is the stored count that decides,
// not the number of cells drawn. Three entries open the small popup; four with one at quantity 0
// open the full one, which then draws 4 - 1 = 3 cells.
TEST_F(RewardPopupTest, TheStoredEntryCountChoosesTheSmallOrTheFullPopup) {
    PopupShowReward* small =
        PopupShowReward::Show(List({{"GOLD", 10}, {"GEM", 2}, {"MOJO", 3}}), "Won", 5.0f);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->GetID(), UI_PANEL::PopupShowReward);
    EXPECT_TRUE(small->IsOpen());
    EXPECT_EQ(ShownCells(small).size(), 3u);
    small->Close();

    // Four stored entries, one of them empty: the full popup, three cells.
    PopupShowReward* full =
        PopupShowReward::Show(List({{"GOLD", 10}, {"GEM", 0}, {"MOJO", 3}, {"LISA", 1}}), "Won", 5.0f);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->GetID(), UI_PANEL::PopupShowRewardFull);
    EXPECT_NE(full, small);
    EXPECT_EQ(full->ContentLb->text(), "Won");
    EXPECT_EQ(ShownCells(full).size(), 3u);
    // With a duration of 5 seconds the popup must still stand at 4.9 and be gone at 4.9 + 0.3 =
    // 5.2.
    app.StepSeconds(4.9);
    EXPECT_TRUE(full->IsOpen());
    app.StepSeconds(0.3);
    EXPECT_FALSE(full->IsOpen());

    // A single reward never goes full screen; the full popup's own single overload does.
    EXPECT_EQ(PopupShowReward::Show(Reward("LISA", 1), "", 5.0f)->GetID(), UI_PANEL::PopupShowReward);
    PopupShowReward* one = PopupShowRewardFull::Show(Reward("GOLD", 7), "", 5.0f);
    EXPECT_EQ(one->GetID(), UI_PANEL::PopupShowRewardFull);
    EXPECT_EQ(ShownCells(one).size(), 1u);
}

// Two special arguments are covered: an empty title falls back to the localized default, and a
// duration of 0 means no automatic close, so that 30 seconds later only a tap ends the popup.
TEST_F(RewardPopupTest, DefaultTitleNoTimerAndTapsClose) {
    PopupShowReward* popup = PopupShowReward::Show(List({{"GOLD", 10}}), "", 0.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ContentLb->text(), Localization::Get(KEY_LOCALIZATION::DefaultRewardTitle));
    // The check above ties the title to its localization key; this one also pins the shipped text,
    // which would otherwise be free to change or go missing for both sides alike.
    EXPECT_EQ(popup->ContentLb->text(), "Rewards");
    app.StepSeconds(30.0);
    EXPECT_TRUE(popup->IsOpen());
    // The box beside the cells (a cell's own button takes taps on it).
    EXPECT_EQ(EventSystem::TapAt({440.0f, 540.0f}).clickHandler, popup->Interact->gameObject());
    EXPECT_FALSE(popup->IsOpen());
    // The returned pointer is ignored on purpose of the next check: popup, closed by the first
    // tap, must be open again, which holds because Show brings back the same panel.
    PopupShowReward::Show(List({{"GOLD", 10}}), "", 0.0f);
    EXPECT_TRUE(popup->IsOpen());
    // This point lies outside the box, so the background button has to take the tap and close the
    // popup as well.
    EXPECT_EQ(EventSystem::TapAt({100.0f, 100.0f}).clickHandler, popup->BGInteract->gameObject());
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(RewardPopupTest, AnEmptyListShowsNothingAndAnAllEmptyListShowsNoCell) {
    // With no stored entry Show still returns the panel, but closed and inactive. A caller
    // therefore can't take a non-null result as proof that something is on screen.
    PopupShowReward* popup = PopupShowReward::Show(RewardList(), "Nothing", 5.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // One stored entry of quantity 0 is not an empty list: the popup opens, and its cell list
    // stays bare.
    popup = PopupShowReward::Show(List({{"GOLD", 0}}), "Zero", 5.0f);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(ShownCells(popup).empty());
}

TEST_F(RewardPopupTest, GrantsShowThroughTheRegisteredRewardLink) {
    UiServices::Register();
    // Calling an empty std::function throws, so the test stops here if registration left the link
    // unset.
    ASSERT_TRUE(UserDataLinks::ShowReward);
    UserDataLinks::ShowReward(List({{"GOLD", 5}, {"GEM", 1}, {"MOJO", 1}, {"LISA", 1}}), "Granted", 5.0f);
    // The link hands back no popup, so the panel is fetched by id. Four stored entries lead to the
    // full popup on this route too.
    auto* full = dynamic_cast<PopupShowReward*>(gui->GetPanel(UI_PANEL::PopupShowRewardFull));
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->IsOpen());
    EXPECT_EQ(full->ContentLb->text(), "Granted");
}

// Each row starts a tutorial at a step, opens and closes a reward popup, and checks where the
// tutorial stands. Only certain steps wait for that close: DispatchAndMerge moves from 12 to 13
// and from 15 to 16 but stays at 11, while DoubleTapMerge at 19 has no further step and finishes.
TEST_F(RewardPopupTest, ClosingAdvancesOrFinishesTheTutorialThatWaitsForIt) {
    struct Case {
        Tutorial tut;
        int step;
        int after;  // the step showing after the close; -1: the tutorial finished
    };
    for (Case c : {Case{Tutorial::DispatchAndMerge, 12, 13},
                   {Tutorial::DispatchAndMerge, 15, 16},
                   {Tutorial::DispatchAndMerge, 11, 11},
                   {Tutorial::LevelUpAcademy, 4, 5},
                   {Tutorial::LevelUpAcademy, 3, 3},
                   {Tutorial::DoubleTapMerge, 16, 17},
                   {Tutorial::DoubleTapMerge, 2, 3},
                   {Tutorial::DoubleTapMerge, 19, -1},
                   {Tutorial::DoubleTapMerge, 18, 18},
                   {Tutorial::FirstHero, 4, 5},
                   {Tutorial::FirstEvo, 6, 7},
                   {Tutorial::FirstEvo, 5, 5},
                   {Tutorial::DroneTut, 6, 7}}) {
        // SetUp stored 1000, which marks the tutorial as done; 0 opens it again for this row.
        profile->TutData->Data[c.tut] = 0;
        ASSERT_NE(PopupTutorial::Show(c.tut, c.step), nullptr);
        PopupShowReward* popup = PopupShowReward::Show(List({{"GOLD", 1}}), "", 5.0f);
        popup->Close();
        // One frame runs before the checks, so a move made on the frame after the close is seen
        // too.
        app.Step();
        const std::string label = std::string(EnumName(c.tut)) + " " + std::to_string(c.step);
        if (c.after < 0) {
            EXPECT_TRUE(TutorialHelper::IsDone(c.tut)) << label;
            EXPECT_FALSE(TutorialHelper::IsShowingTut()) << label;
        } else {
            EXPECT_EQ(TutorialHelper::ShowingTut(), c.tut) << label;
            EXPECT_EQ(TutorialHelper::ShowingStep(), c.after) << label;
        }
        // Later rows reuse the same tutorials. Finishing this one and storing 1000 again keeps a
        // row that stayed on its step from leaking into the next.
        PopupTutorial::Finish();
        profile->TutData->Data[c.tut] = 1000;
        app.Step();
    }
}

TEST_F(RewardPopupTest, TheTrainingTutorialGoesOnOnlyOnceTheMainSceneStands) {
    std::function<void()> loaded;
    // The hook keeps the completion callback instead of running it, which lets the test hold the
    // scene change open and look at the state in between.
    ProgressionLinks::BackToMainScene = [&](std::function<void()> done) { loaded = std::move(done); };
    // Declared before link and so destroyed after it: the listener is disconnected while the
    // vector it writes to still exists.
    std::vector<ShortcutType> jumps;
    // The signal outlives the test: the listener (holding jumps) must go with it.
    struct Link {
        engine::Connection id;
        ~Link() { Shortcut::onGoTo().Disconnect(id); }
    } link{Shortcut::onGoTo().Connect([&](ShortcutType t) { jumps.push_back(t); })};
    profile->TutData->Data[Tutorial::TrainingTut] = 0;
    PopupTutorial::Show(Tutorial::TrainingTut, 14);
    PopupShowReward::Show(List({{"GOLD", 1}}), "", 5.0f)->Close();
    app.Step();
    ASSERT_TRUE(loaded);
    // Closing the popup has only asked for the main scene. Until the callback runs the tutorial
    // stays on 14 and no shortcut fires.
    EXPECT_EQ(TutorialHelper::ShowingStep(), 14);
    EXPECT_TRUE(jumps.empty());
    loaded();
    app.Step();
    // Exactly one jump, to the main menu, comes with the callback, and the tutorial then moves
    // from 14 to 15.
    EXPECT_EQ(jumps, (std::vector<ShortcutType>{ShortcutType::MainMenu}));
    EXPECT_EQ(TutorialHelper::ShowingStep(), 15);
}

TEST_F(RewardPopupTest, AResourceCellShowsItsGroupedQuantityWithOrWithoutThePrefix) {
    RewardItem* cell = Cell();
    ASSERT_NE(cell, nullptr);
    cell->OverrideXCharacter = true;
    cell->Init(Reward("GOLD", 1234567));
    EXPECT_EQ(cell->QuantityLb->text(), "x1,234,567");
    EXPECT_FALSE(cell->starBar->gameObject()->activeSelf());
    EXPECT_EQ(cell->ItemIcon->image->sprite(), "GOLD");  // the generated picture of "items/GOLD"
    // A resource has no rarity, so the hero backdrop must be off in both ways: mask disabled and
    // background fully transparent.
    EXPECT_FALSE(cell->heroColorMask->enabled());
    EXPECT_FLOAT_EQ(cell->heroColorBg->color().a, 0.0f);

    cell->OverrideXCharacter = false;
    // Red has a green part of 0. Reading 1 after Init shows that a refill overwrites a colour left
    // on the label by earlier use.
    cell->QuantityLb->SetColor(engine::Color(1, 0, 0, 1));
    cell->Init(Reward("GOLD", 1234567));
    EXPECT_EQ(cell->QuantityLb->text(), "1,234,567");
    EXPECT_FLOAT_EQ(cell->QuantityLb->GetComponent<engine::ui::Text>()->color().g, 1.0f);
}

TEST_F(RewardPopupTest, AHeroCellShowsItsStarsOnItsRarityBackdrop) {
    RewardItem* cell = Cell();
    const HeroConfig* lisa = Heroes().GetHeroByName(HERO::LISA);
    ASSERT_NE(lisa, nullptr);
    // The third Reward argument is Param, which a hero cell reads as the star count: quantity 2
    // gives "x2" and Param 6 gives six stars. The prefix appears without touching
    // OverrideXCharacter, so it is on by default.
    cell->Init(Reward("LISA", 2, 6));
    EXPECT_TRUE(cell->starBar->gameObject()->activeSelf());
    EXPECT_EQ(cell->starBar->Star, 6);
    EXPECT_EQ(cell->starBar->Rarity, lisa->Rarity);
    EXPECT_EQ(cell->QuantityLb->text(), "x2");
    EXPECT_EQ(cell->ItemIcon->image->sprite(), "LISA");  // the generated portrait
    EXPECT_TRUE(cell->heroColorMask->enabled());
    const ConfigColor bg = Heroes().GetBGColor(static_cast<int>(lisa->Rarity));
    EXPECT_FLOAT_EQ(cell->heroColorBg->color().r, bg.r);

    // No Param: an empty star bar.
    cell->Init(Reward("LISA", 1));
    EXPECT_TRUE(cell->starBar->gameObject()->activeSelf());
    EXPECT_EQ(cell->starBar->Star, 0);
    // The same cell has just shown six stars, so the refill must also remove the old star objects,
    // not merely set the number to 0.
    EXPECT_TRUE(cell->starBar->ListObjects.empty());

    // A novice shows no star bar and no backdrop; neither does a hero when the cell hides stars.
    cell->Init(Reward("NOVICE3", 1, 4));
    EXPECT_FALSE(cell->starBar->gameObject()->activeSelf());
    EXPECT_FALSE(cell->heroColorMask->enabled());
    // The flag outranks the reward: LISA comes with five stars here and the bar still stays
    // hidden.
    cell->ShowStarBarForHero = false;
    cell->Init(Reward("LISA", 1, 5));
    EXPECT_FALSE(cell->starBar->gameObject()->activeSelf());
}

TEST_F(RewardPopupTest, AHeroRewardWithoutAConfigurationDrawsAFallbackAndWarns) {
    RewardItem* cell = Cell();
    Reward orphan("NO_SUCH_HERO", 3, 5);
    // Forcing the type sends the unknown name down the hero path, where the configuration lookup
    // finds nothing.
    orphan.Type = REWARD_TYPE::HERO;
    testing_support::LogCapture log;
    cell->Init(orphan);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NO_SUCH_HERO"));
    EXPECT_FALSE(cell->starBar->gameObject()->activeSelf());
    EXPECT_EQ(cell->QuantityLb->text(), "x3");
    EXPECT_FALSE(cell->heroColorMask->enabled());
    // Without a configuration there is no portrait name to resolve, so the sprite keeps the plain
    // "heroes/" path. The quantity is still drawn, but stars and backdrop are left out although
    // Param is 5.
    EXPECT_EQ(cell->ItemIcon->image->sprite(), "heroes/NO_SUCH_HERO");
}

// A click is announced only while IsDismissItem is set, and it carries the hero with its star
// count. LISA keeps the 6 from her Param; GON arrives without one and goes out as 4, a value the
// cell also writes back into its Data.
TEST_F(RewardPopupTest, TappingADismissCellRemovesItsCopyWithItsStar) {
    std::vector<std::pair<HERO, int>> removed;
    EventGlobalManager::Instance()->OnRemoveHeroFromDismiss.AddListener(
        this, 1, [&](HERO h, int star) { removed.emplace_back(h, star); });
    RewardItem* cell = Cell();
    cell->Init(Reward("LISA", 1, 6));
    cell->Interaction->onClick.Invoke();
    EXPECT_TRUE(removed.empty());  // not a dismiss cell
    // The flag is read at click time: LISA was filled in before it was set, and her next click
    // already counts.
    cell->IsDismissItem = true;
    cell->Interaction->onClick.Invoke();
    cell->Init(Reward("GON", 1));
    cell->Interaction->onClick.Invoke();
    EXPECT_EQ(removed, (std::vector<std::pair<HERO, int>>{{HERO::LISA, 6}, {HERO::GON, 4}}));
    EXPECT_EQ(cell->Data.Param, 4);
}

// Dimming works through the alpha of an overlay image: 0.5 for an inactive cell, 0 for an active
// one.
TEST_F(RewardPopupTest, TheFadeOverlayDimsAndRestoresTheCell) {
    RewardItem* cell = Cell();
    cell->SetActiveItem(false);
    EXPECT_FLOAT_EQ(cell->imgFade->color().a, 0.5f);
    cell->SetActiveItem(true);
    EXPECT_FLOAT_EQ(cell->imgFade->color().a, 0.0f);
}

TEST_F(RewardPopupTest, AChooseOneCellPicksItsRowWhenSwitchedOn) {
    // The popup must exist before the first frame of the cell, since that is when the cell looks
    // it up.
    auto* popup = gui->NewPanel<SelectPopupProbe>(UI_PANEL::PopupSelectReward);
    ASSERT_NE(popup, nullptr);
    std::vector<std::pair<UIPanel*, int>> picks;
    ProgressionLinks::SelectReward = [&](UIPanel& p, int index) { picks.emplace_back(&p, index); };
    auto* go = engine::GameObject::Create("Choice");
    auto* toggle = go->AddComponent<engine::ui::Toggle>();
    auto* nameGo = engine::GameObject::Create("Name");
    nameGo->AddComponent<engine::ui::Text>();
    auto* cell = go->AddComponent<SelectRewardItem>();
    // The cell is assembled by hand, so its label and toggle are wired here, ahead of the frame
    // that starts it and of the first Init.
    cell->rewardName = nameGo->AddComponent<UILabel>();
    cell->Toggle = toggle;
    app.Step();  // the cell comes up and finds the popup
    EXPECT_EQ(cell->popup.get(), popup);

    // Switched on silently, so the checks below can tell that Init turns the toggle off and that
    // doing so reports no pick.
    toggle->SetIsOnWithoutNotify(true);
    cell->ItemIndex = 2;
    cell->Init(Reward("GOLD", 5));
    EXPECT_EQ(cell->rewardName->text(), Localization::Get("GOLD"));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(picks.empty());
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    cell->Init(Reward("GEM", 1));  // a refill keeps one listener
    toggle->SetIsOn(true);
    // Two switches to on give two picks, and switching off gives none. Had the second Init added
    // another listener, the last switch would have reported twice and left three entries. The row
    // index 2 also survives the refill.
    EXPECT_EQ(picks, (std::vector<std::pair<UIPanel*, int>>{{popup, 2}, {popup, 2}}));
}
