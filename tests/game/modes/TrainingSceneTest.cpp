/*
 * Plays the training scene as a player would: taps and drags go in as pointer input, frames are
 * stepped, and the tests then read the units on the field, the stored formation and the screen's
 * widgets. The tests set the owned heroes and the team before opening the scene, because it builds
 * from them as it loads; the challenge tap then puts both sides on the field and the start tap
 * begins the battle. A changed formation goes through the profile and a rebuild of the player's
 * side, so a unit pointer taken before a change has to be looked up again. Relaunch shows whether
 * a change was also written out and not just held in memory.
 */
#include <gtest/gtest.h>

#include "TrainingFixture.h"
#include "engine/ui/Toggle.h"
#include "game/data/FormationData.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/PopupTeamTactic.h"
#include "game/heroes/PopupTypeEffectiveInfo.h"
#include "game/heroes/StarBar.h"
#include "game/launch/ScreenLinks.h"
#include "game/modes/training/PopupTrainingSelectSlotHero.h"
#include "game/modes/training/SlotHeroTraining.h"
#include "game/modes/training/TrainingGroup.h"
#include "game/modes/training/TrainingHeroCard.h"
#include "game/modes/training/TrainingSelectSlot.h"
#include "game/ui/PanelInstance.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {

// Adds what these tests share on top of the training fixture: drags given in world units, and
// lookups for a unit, its badge and the team in slot order.
class TrainingSceneTest : public TrainingTest {
  protected:
    // Pointer input is given in screen pixels, so the world point goes through the scene's camera
    // and its depth is dropped.
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Press at one world point, drag to another, release there.
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        // A frame is stepped after the press, the move and the release, so the scene sees them in
        // three separate frames as a real drag and can pick the hero up before the pointer leaves
        // it.
        engine::ui::Input::InjectPointerDown(ScreenOf(from));
        app.Step();
        engine::ui::Input::InjectPointerMove(ScreenOf(to));
        app.Step();
        engine::ui::Input::InjectPointerUp(ScreenOf(to));
        app.Step();
    }
    // Gives the first unit of the player's side with this code name, or null when it is not on the
    // field. The pointer holds good until the side is next rebuilt.
    AbsPlayerController* Unit(HERO h) const {
        for (AbsPlayerController* u : Player()->lsPlayer)
            if (u->codeName == h) return u;
        return nullptr;
    }
    static engine::Vector3 At(const AbsPlayerController* u) { return u->transform()->position(); }
    // Reads the profile in memory, in slot order: element 0 is the hero of slot 0. Whether the
    // team was also written out is a separate check through Relaunch.
    std::vector<HERO> SavedTeam() const {
        std::vector<HERO> out;
        for (const FormationUnit& u : profile->Training->TrainingFormation) out.push_back(u.CodeName);
        return out;
    }
    // Looks through the unit's direct children, where the badge hangs, and gives null when none of
    // them has one.
    SlotHeroTraining* Badge(const AbsPlayerController* u) const {
        for (engine::Transform* child : u->transform()->children())
            if (auto* badge = child->gameObject()->GetComponent<SlotHeroTraining>()) return badge;
        return nullptr;
    }
};

TEST_F(TrainingSceneTest, AChallengeSetsBothTeamsFacingEachOther) {
    Own({HERO::LISA, HERO::GON, HERO::JOY});
    Team({HERO::LISA, HERO::GON, HERO::JOY});
    TrainingData& row = Floor(0, 100.0f, 5000.0f);
    row.CodeName = {HERO::PIKA, HERO::SAKURA, HERO::IRIS};
    row.Star = {5, 6, 7};
    // Slots count along rows of five, so these three cover a corner, an inner place and the
    // opposite corner of the grid.
    row.Slot = {0, 7, 24};
    OpenScene();
    EXPECT_TRUE(Player()->lsPlayer.empty());  // nothing stands before the challenge
    Tap(screen->btnChallenge.get());
    EXPECT_TRUE(spawner->bgVS->activeSelf());
    ASSERT_EQ(Competitor()->lsPlayer.size(), 3u);
    // The world place of a slot is x = 1 + slot % 5 and y = 2 - slot / 5. Slot 7 gives x = 1 + 2 =
    // 3 and y = 2 - 1 = 1; slot 24 gives x = 1 + 4 = 5 and y = 2 - 4 = -2.
    const engine::Vector3 slots[3] = {{1, 2, 0}, {3, 1, 0}, {5, -2, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        const AbsPlayerController* u = Competitor()->lsPlayer[i];
        EXPECT_EQ(u->codeName, row.CodeName[i]);
        EXPECT_EQ(u->IdGroup, 1);
        EXPECT_FLOAT_EQ(At(u).x, slots[i].x);
        EXPECT_FLOAT_EQ(At(u).y, slots[i].y);
        EXPECT_LT(u->transform()->localScale().x, 0.0f);  // turned to face left
        EXPECT_EQ(u->Star(), row.Star[i]);
        EXPECT_DOUBLE_EQ(u->HpMax(), 5000.0);  // the floor's stats
        ASSERT_NE(Badge(u), nullptr);
        EXPECT_EQ(Badge(u)->type, 1);
        // The label counts from one in the order of the row's list, not by grid slot: the hero in
        // slot 24 is third in the list and reads 3.
        EXPECT_EQ(Badge(u)->txtLevel->text(), std::to_string(i + 1));
    }
    ASSERT_EQ(Player()->lsPlayer.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const AbsPlayerController* u = Player()->lsPlayer[i];
        EXPECT_EQ(u->IdGroup, 0);
        EXPECT_GT(u->transform()->localScale().x, 0.0f);
        // The player's places come from the formation's own slot table, so the expected values
        // follow that table if it changes.
        EXPECT_FLOAT_EQ(At(u).x, TrainingFormation::SlotPosition(i).x);
        EXPECT_FLOAT_EQ(At(u).y, TrainingFormation::SlotPosition(i).y);
    }
    // Each side aims at the other; the tallies start empty, one per unit.
    EXPECT_EQ(Player()->lsPlayer[0]->Competitor, Competitor()->lsObject);
    EXPECT_EQ(Competitor()->lsPlayer[0]->Competitor, Player()->lsObject);
    EXPECT_EQ(Context::listDmgPlayer.size(), 3u);
    ASSERT_EQ(Context::listDmgCompetitor.size(), 3u);
    // A tally is tied to its unit by the game object's instance id, and the tallies stand in the
    // same order as the units. Reading entry 2 for unit 2 rests on that order.
    EXPECT_EQ(Context::listDmgCompetitor[2].id, Competitor()->lsPlayer[2]->gameObject()->GetInstanceID());
    EXPECT_NE(screen->txtCPPlayer->text(), "");
    Tap(screen->btnStartFight.get());
    EXPECT_FALSE(spawner->bgVS->activeSelf());
    EXPECT_FALSE(Badge(Player()->lsPlayer[0])->starBar->gameObject()->activeSelf());  // hidden for the battle
}

TEST_F(TrainingSceneTest, HeroesAreDraggedInsideTheBandAndTheFirstStaysPut) {
    Own({HERO::LISA, HERO::GON, HERO::JOY});
    Team({HERO::LISA, HERO::GON, HERO::JOY});
    OpenScene();
    Tap(screen->btnChallenge.get());
    AbsPlayerController* gon = Unit(HERO::GON);
    AbsPlayerController* lisa = Unit(HERO::LISA);
    // The target lies past both limits, so one drag checks both: x = -10 is held at -5 and y = 5
    // is held at 2.
    Drag(At(gon), {-10, 5, 0});
    EXPECT_FLOAT_EQ(At(gon).x, -5.0f);
    EXPECT_FLOAT_EQ(At(gon).y, 2.0f);
    // The release saved the place; the next rebuild puts the hero there.
    EXPECT_FLOAT_EQ(profile->Training->TrainingFormation[1].Position.x, -5.0f);
    EXPECT_FLOAT_EQ(Relaunch().Training->TrainingFormation[1].Position.y, 2.0f);
    // Raising the event by hand rebuilds the side from the stored formation without another drag.
    // The units taken earlier may be gone after it, so the lines below ask Unit again.
    hub->OnTrainingChangeFormation.Raise();
    app.Step();
    EXPECT_FLOAT_EQ(At(Unit(HERO::GON)).x, -5.0f);
    // The first hero cannot be dragged.
    lisa = Unit(HERO::LISA);
    const engine::Vector3 front = At(lisa);
    // This target is within the limits that held the second hero (x above -5, y below 2), so a
    // hero that stays put was refused and not merely clamped.
    Drag(front, {-3, -1.5f, 0});
    EXPECT_EQ(Player()->cacheSelectHero, nullptr);
    EXPECT_FLOAT_EQ(At(lisa).x, front.x);
    // Nor anyone once the battle runs.
    Tap(screen->btnStartFight.get());
    AbsPlayerController* joy = Unit(HERO::JOY);
    const engine::Vector3 joyAt = At(joy);
    // Again a place inside those limits, and a hero that is not the first, so the running battle
    // is what keeps it in place.
    Drag(joyAt, {-4, 0, 0});
    EXPECT_FLOAT_EQ(At(joy).x, joyAt.x);
}

TEST_F(TrainingSceneTest, AFirstVisitBuildsTheTeamFromTheCampaignAndSavesIt) {
    Own({HERO::LISA, HERO::GON, HERO::JOY, HERO::MAKI, HERO::PIKA});
    FormationUnit a(HERO::JOY), b(HERO::PIKA);
    // The campaign names two of the five owned heroes. They take the first two slots in campaign
    // order, and the other three owned heroes fill the slots after them.
    profile->Formation->CampaignFormation = {a, b};
    // An empty training formation is what marks a first visit; with a team in it the scene would
    // keep that team.
    profile->Training->TrainingFormation.clear();
    OpenScene();
    const std::vector<HERO> team = SavedTeam();
    ASSERT_EQ(team.size(), 5u);
    EXPECT_EQ(team[0], HERO::JOY);
    EXPECT_EQ(team[1], HERO::PIKA);
    EXPECT_EQ(Relaunch().Training->TrainingFormation.size(), 5u);
}

TEST_F(TrainingSceneTest, TheResetControlRebuildsTheDefaultTeamAndKeepsFloorAndSpeed) {
    Own({HERO::LISA, HERO::GON, HERO::JOY});
    Team({HERO::JOY});
    profile->Training->Floor = 3;
    profile->Training->Speed = 2;
    FormationUnit g(HERO::GON);
    // The campaign hero leads the default team and the other owned heroes follow without repeating
    // it: GON from the campaign, then LISA and JOY. The old team of JOY alone has no say in the
    // order.
    profile->Formation->CampaignFormation = {g};
    OpenScene();
    Tap(screen->btnChallenge.get());
    ASSERT_EQ(Player()->lsPlayer.size(), 1u);
    Tap(screen->btnRestartDeck.get());
    EXPECT_EQ(SavedTeam(), (std::vector<HERO>{HERO::GON, HERO::LISA, HERO::JOY}));
    EXPECT_EQ(Player()->lsPlayer.size(), 3u);
    EXPECT_EQ(profile->Training->Floor, 3);
    EXPECT_EQ(profile->Training->Speed, 2);
    EXPECT_EQ(Relaunch().Training->TrainingFormation.size(), 3u);
}

TEST_F(TrainingSceneTest, TheEditorAddsRemovesKeepsTheLastAndSavesBySlot) {
    Own({HERO::LISA, HERO::GON, HERO::JOY, HERO::MAKI, HERO::PIKA, HERO::KLARA, HERO::LEE});
    Team({HERO::LISA, HERO::GON, HERO::JOY});
    OpenScene();
    Tap(screen->btnChallenge.get());
    // Copied before the editor opens, because saving replaces the heroes of the formation while
    // this place has to stay with slot 2.
    const engine::Vector3 slot2 = profile->Training->TrainingFormation[2].Position;
    Tap(screen->btnEditDeck.get());
    TrainingGroup* editor = screen->trainingSelectHero.get();
    ASSERT_TRUE(editor->gameObject()->activeSelf());
    // One row for each owned hero, in the team or not.
    ASSERT_EQ(editor->listSlots.size(), 7u);
    // Finds the row afresh on each use, so no row pointer is kept while the editor is closed and
    // opened again.
    auto row = [&](HERO h) { return editor->GetSlotItem(h); };
    EXPECT_TRUE(row(HERO::JOY)->toggle->isOn());
    EXPECT_FALSE(row(HERO::MAKI)->toggle->isOn());
    // Slot 2's hero out, another in: it goes last.
    Tap(row(HERO::JOY)->Interaction.get());
    Tap(row(HERO::MAKI)->Interaction.get());
    EXPECT_FALSE(row(HERO::JOY)->toggle->isOn());
    EXPECT_TRUE(row(HERO::MAKI)->toggle->isOn());
    // The button's count follows the edit before anything is saved: three heroes, less JOY, plus
    // MAKI, is three again.
    EXPECT_EQ(editor->txtSave->text(), "Save (3)");
    // Full at six: the seventh is refused with the warning.
    Tap(row(HERO::PIKA)->Interaction.get());
    Tap(row(HERO::KLARA)->Interaction.get());
    Tap(row(HERO::LEE)->Interaction.get());
    // LISA, GON and MAKI were in; PIKA, KLARA and LEE bring the team to the limit of six. JOY,
    // taken out above, now serves as the seventh.
    EXPECT_TRUE(editor->IsFull());
    Tap(row(HERO::JOY)->Interaction.get());
    EXPECT_FALSE(row(HERO::JOY)->toggle->isOn());
    EXPECT_NE(gui->GetPanel(UI_PANEL::PopupWarning), nullptr);
    // Save: by slot, positions stay with the slots, the side is rebuilt.
    Tap(editor->btnSave.get());
    EXPECT_FALSE(editor->gameObject()->activeSelf());
    EXPECT_EQ(SavedTeam(),
              (std::vector<HERO>{HERO::LISA, HERO::GON, HERO::MAKI, HERO::PIKA, HERO::KLARA, HERO::LEE}));
    EXPECT_FLOAT_EQ(profile->Training->TrainingFormation[2].Position.y, slot2.y);
    EXPECT_EQ(Player()->lsPlayer.size(), 6u);
    // MAKI was added last while two heroes were left, so it holds slot 2 and stands where JOY
    // stood.
    EXPECT_FLOAT_EQ(At(Unit(HERO::MAKI)).y, slot2.y);
    EXPECT_EQ(Relaunch().Training->TrainingFormation.size(), 6u);

    // Down to one: the last hero cannot leave.
    Tap(screen->btnEditDeck.get());
    // Taps go in team order, so the first five heroes leave one by one and LEE is the only one
    // left when its own row is tapped. That tap is refused and the toggle stays on.
    for (HERO h : {HERO::LISA, HERO::GON, HERO::MAKI, HERO::PIKA, HERO::KLARA, HERO::LEE})
        Tap(row(h)->Interaction.get());
    EXPECT_EQ(editor->Data.size(), 1u);
    EXPECT_TRUE(row(HERO::LEE)->toggle->isOn());
    Tap(editor->btnClose.get());
    // No save tap came before this: the close button also puts the edited team into the profile.
    EXPECT_EQ(SavedTeam(), std::vector<HERO>{HERO::LEE});
}

TEST_F(TrainingSceneTest, TheBadgePopupSwapsTwoSlots) {
    Own({HERO::LISA, HERO::GON, HERO::JOY, HERO::MAKI, HERO::PIKA});
    Team({HERO::LISA, HERO::GON, HERO::JOY, HERO::MAKI, HERO::PIKA});
    OpenScene();
    Tap(screen->btnChallenge.get());
    SlotHeroTraining* badge = Badge(Unit(HERO::PIKA));
    ASSERT_NE(badge, nullptr);
    // The badge keeps its slot counted from zero, so the fifth hero has 4.
    EXPECT_EQ(badge->stt, 4);
    // Calls the button's handler directly, so no pointer press goes in that the hero under the
    // badge could take as the start of a drag.
    badge->button->onClick.Invoke();
    auto* popup = Top<PopupTrainingSelectSlotHero>(UI_PANEL::PopupTrainingSelectSlotHero);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->codeName, HERO::PIKA);
    EXPECT_FALSE(popup->listButton[5]->gameObject()->activeSelf());  // no sixth hero
    Tap(popup->listButton[0].get());
    // The two heroes trade places and the rest stay: PIKA goes from slot 4 to slot 0 and LISA from
    // slot 0 to slot 4. Nobody is shifted along.
    EXPECT_EQ(SavedTeam(), (std::vector<HERO>{HERO::PIKA, HERO::GON, HERO::JOY, HERO::MAKI, HERO::LISA}));
    // The hero now in slot 0 stands at slot 0's place and is the one that cannot be dragged.
    AbsPlayerController* pika = Unit(HERO::PIKA);
    EXPECT_FLOAT_EQ(At(pika).x, TrainingFormation::SlotPosition(0).x);
    EXPECT_EQ(Player()->lsPlayer.front(), pika);
    // Its own slot: saved and rebuilt, nothing changes.
    app.StepSeconds(0.5);
    Badge(Unit(HERO::GON))->button->onClick.Invoke();
    Tap(Top<PopupTrainingSelectSlotHero>(UI_PANEL::PopupTrainingSelectSlotHero)->listButton[1].get());
    EXPECT_EQ(SavedTeam()[1], HERO::GON);
    // During the battle a badge does nothing.
    app.StepSeconds(0.5);
    Tap(screen->btnStartFight.get());
    Badge(Unit(HERO::GON))->button->onClick.Invoke();
    // The popup from the slot change above has had half a second to leave, so null here means that
    // this press opened none.
    EXPECT_EQ(Top<PopupTrainingSelectSlotHero>(UI_PANEL::PopupTrainingSelectSlotHero), nullptr);
}

TEST_F(TrainingSceneTest, TheFloorListAroundTheCurrentFloorAndPastTheLast) {
    Own({HERO::LISA});
    Team({HERO::LISA});
    OpenScene();
    // Floor 0: no row below it, floor 1 active, then floors 2 to 5.
    EXPECT_FALSE(screen->listFloor[0]->gameObject()->activeSelf());
    EXPECT_EQ(screen->listFloor[1]->txtFloor->text(), "Floor 1");
    EXPECT_TRUE(screen->listFloor[1]->objActive->activeSelf());
    EXPECT_EQ(screen->listFloor[5]->txtFloor->text(), "Floor 5");
    EXPECT_FALSE(screen->listFloor[5]->objActive->activeSelf());
    EXPECT_TRUE(screen->objInfoFloor->activeSelf());
    EXPECT_EQ(screen->txtFloorCP->text(), screen->txtCPCompetitor->text());
    // Past the last floor: coming soon, no rewards, no challenge.
    profile->Training->Floor = static_cast<int>(config->configTraining->listData.size());
    screen->LoadUIFloor();
    EXPECT_FALSE(screen->objInfoFloor->activeSelf());
    EXPECT_TRUE(screen->objComingSoon->activeSelf());
    EXPECT_TRUE(screen->listFloor[1]->objCommingSoon->activeSelf());
    // Called directly instead of tapped, so the refusal is checked in the handler itself and does
    // not rest on the button being out of reach.
    screen->OnClickChallenge();
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::CHOOSE_LEVEL);
}

TEST_F(TrainingSceneTest, WhenABackRowHeroDiesTheFirstMovesToTheFront) {
    Own({HERO::LISA, HERO::GON});
    Team({HERO::LISA, HERO::GON});
    // The opponent gets so many hit points that it cannot fall in the few seconds played, which
    // keeps the battle from ending before the move is seen.
    Floor(0, 1.0f, 1.0e12f, 1.0e9f);
    // The first hero stands back from the front.
    profile->Training->TrainingFormation[0].Position = {-2, 1, 0};
    OpenScene();
    Fight();
    Unit(HERO::GON)->AutoDie();
    // The move takes time, so the battle runs on for 2.5 s before the place is read. The first
    // hero goes from (-2, 1) to (-1, 0), compared with a small tolerance because it gets there by
    // moving.
    app.StepSeconds(2.5);
    ASSERT_EQ(Player()->lsPlayer.size(), 1u);
    EXPECT_NEAR(At(Player()->lsPlayer.front()).x, -1.0f, 1e-3f);
    EXPECT_NEAR(At(Player()->lsPlayer.front()).y, 0.0f, 1e-3f);
    EXPECT_GT(Context::listDmgPlayer[1].time, 0.0f);  // its fight ended at its death
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::START_BATTLE);
}

}  // namespace

namespace {

// The training tutorial's arrow steps point at the screen's controls, and
// each control moves the tutorial on as the player taps it.
TEST_F(TrainingSceneTest, TheTrainingTutorialWalksThroughChallengeEditSaveAndFight) {
    Own({HERO::LISA, HERO::GON});
    Team({HERO::LISA});
    OpenScene();
    PanelInstance::Register<PopupTutorial>(UI_PANEL::PopupTutorial);
    // Takes out any record of this tutorial, so that it counts as not yet played and can be shown.
    profile->TutData->Data.erase(Tutorial::TrainingTut);
    // Starts at step 5. Taps lead from 5 to 6, 7 to 8, 9 to 10, 10 to 11 and 11 to 12; the talking
    // steps 6 and 8 have no control to tap and are moved on by NextStep.
    ASSERT_NE(PopupTutorial::Show(Tutorial::TrainingTut, 5), nullptr);
    app.StepFrames(3);
    auto step = [] { return TutorialHelper::ShowingStep(); };
    ASSERT_EQ(step(), 5);
    EXPECT_EQ(TutorialHelper::Instance()->Target(TutObj::ChallengeBtn), screen->btnChallenge->gameObject());
    Tap(screen->btnChallenge.get());
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::BEGIN_BATTLE);
    EXPECT_EQ(step(), 6);
    PopupTutorial::NextStep();  // a talking step
    app.StepFrames(3);
    Tap(screen->btnEditDeck.get());
    EXPECT_EQ(step(), 8);
    PopupTutorial::NextStep();
    app.StepFrames(3);
    // The first row of the editor is the step's target.
    TrainingGroup* editor = screen->trainingSelectHero.get();
    EXPECT_EQ(TutorialHelper::Instance()->Target(TutObj::FirstHeroInFormation),
              editor->listSlots[0]->gameObject());
    // GON is owned but not in the team, so this tap adds it and the save that follows has a real
    // change to store.
    Tap(editor->GetSlotItem(HERO::GON)->Interaction.get());
    EXPECT_EQ(step(), 10);
    Tap(editor->btnSave.get());
    EXPECT_EQ(step(), 11);
    Tap(screen->btnStartFight.get());
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::START_BATTLE);
    EXPECT_EQ(step(), 12);
}

}  // namespace

TEST_F(TrainingSceneTest, TheLaunchsLinksDrawTheHeroCardsAndOpenTheTacticAndElementPopups) {
    // Has to come before the scene opens: the floor's cards are drawn during opening, and they
    // take the hero screens' card only if the links are already in place.
    ScreenLinks::Connect();
    Own({HERO::LISA, HERO::GON});
    Team({HERO::LISA});
    OpenScene();
    // The floor's competitors are drawn by the hero screens' card.
    TrainingHeroCard& competitor = *screen->listFloorCompetitor[0];
    auto* drawn = competitor.GetComponentInChildren<HeroItem>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Code(), competitor.codeName);
    EXPECT_FALSE(competitor.uiAvatar->gameObject()->activeSelf()) << "the stand-in gives way";

    Tap(screen->btnChallenge.get());  // the team's view holds both buttons
    // A card in the editor still leaves the tap to its row.
    Tap(screen->btnEditDeck.get());
    TrainingSelectSlot* gon = screen->trainingSelectHero->GetSlotItem(HERO::GON);
    ASSERT_NE(gon->MyHero->GetComponentInChildren<HeroItem>(), nullptr);
    // The tap lands on the row's own control although a card is now drawn in it; if the card took
    // the tap, the toggle would stay off.
    Tap(gon->Interaction.get());
    EXPECT_TRUE(gon->toggle->isOn());
    Tap(screen->trainingSelectHero->btnClose.get());

    Tap(screen->btnTactic.get());
    app.StepFrames(3);
    // The panel comes back as a base type, so the cast gives null both when none is open and when
    // it is of another type.
    auto* tactic = dynamic_cast<PopupTeamTactic*>(GUIManager::Peek()->GetPanel(UI_PANEL::PopupTeamTactic));
    ASSERT_NE(tactic, nullptr);
    EXPECT_TRUE(tactic->IsOpen());
    EXPECT_EQ(tactic->typeTeamtatic, 1) << "the training team's tactic is the one marked";
    tactic->Close();
    // Gives the closed popup time to leave the screen before the next button is tapped.
    app.StepSeconds(0.6);
    Tap(screen->btnElement.get());
    app.StepFrames(3);
    auto* chart =
        dynamic_cast<PopupTypeEffectiveInfo*>(GUIManager::Peek()->GetPanel(UI_PANEL::PopupTypeEffectiveInfo));
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->IsOpen());
}
