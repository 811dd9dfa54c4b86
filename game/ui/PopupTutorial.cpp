/*
 * Runs tutorials step by step: the config row of a step picks the layout to show, and completing
 * the step grants rewards, records progress and loads the next row. Show opens the panel, OnAppear
 * sets the tutorial and step, and ShowTut draws from them. The static NextStep, DelayNextStep and
 * Finish look the panel up again and act only while it is open. DoNextStep leads back to ShowTut
 * or on to DoFinish. TutorialHelper raises a step's targets, and they are put back when the panel
 * disappears.
 */
#include "game/ui/PopupTutorial.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/TutSystemConfig.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/StringExtensions.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/RewardList.h"
#include "game/data/TrainingTeamData.h"
#include "game/data/TutorialData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/ui/FeatureLinks.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/TutArrow.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIShortcutButton.h"
#include "game/ui/UITypeWriter.h"

using engine::ui::Builder;

namespace {

// Null when there is no config yet. MaxStep then becomes 0 and ShowTut, finding no row, finishes
// the tutorial.
const TutSystemConfig* Steps() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->TutSystemCfg.get() : nullptr;
}

TutorialData* Progress() {
    UserProfile* user = UserProfile::Peek();
    return user ? user->TutData.get() : nullptr;
}

// The panel is found even when it is closed, so callers test IsOpen as well. The cast also gives
// null for a missing panel.
PopupTutorial* Made() {
    GUIManager* gui = GUIManager::Peek();
    return gui ? dynamic_cast<PopupTutorial*>(gui->GetPanel(UI_PANEL::PopupTutorial)) : nullptr;
}

void CloseIfOpen(UI_PANEL id) {
    GUIManager* gui = GUIManager::Peek();
    UIPanel* panel = gui ? gui->GetPanel(id) : nullptr;
    if (panel && panel->IsOpen()) panel->Close();
}

void OpenPanel(UI_PANEL id) {
    GUIManager* gui = GUIManager::Instance();
    if (UIPanel* panel = gui ? gui->NewPanel(id) : nullptr) panel->OnAppear(0);
}

// The text widget of a guide: a label over rich text, typed out.
void Words(Builder& b, engine::Ref<UITypeWriter>* writer) {
    b.Text("Words").Stretch(28).FontSize(36).RichText(true).Align(engine::ui::Center);
    auto* label = b.node().AddComponent<UILabel>();
    auto* w = b.node().AddComponent<UITypeWriter>();
    w->Label = label;
    *writer = w;
}

}  // namespace

PopupTutorial* PopupTutorial::Open() {
    TutorialHelper::Instance();  // the targets' registry comes up with the first tutorial
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->NewPanel<PopupTutorial>(UI_PANEL::PopupTutorial) : nullptr;
}

PopupTutorial* PopupTutorial::Show(::Tutorial tut, int step) {
    PopupTutorial* p = Open();
    if (!p) return nullptr;
    if (step == 0) step = TutorialHelper::GetLastStep(tut);
    const TutSystemConfig* steps = Steps();
    const TutConfig* row = steps ? steps->GetTutCfg(tut, step) : nullptr;
    p->OnAppear(tut, step);
    // A NONE row has no text to tap, so it is passed at once. The checks matter because OnAppear
    // may have ended the tutorial already, or ignored the call since another one is running. A
    // NONE row reached later through DoNextStep waits for a NextStep call.
    if (row && row->Type == TutType::NONE && p->IsOpen() && p->CurrentTutorial == tut &&
        p->CurrentStep == step)
        NextStep();
    return p;
}

void PopupTutorial::Build(Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    isUseCloseSound = false;
    typeOpenSound = TYPE_SOUND::NONE;
    // Lies outside both guide groups so that ShowTut can switch it on for Popup steps alone.
    b.Image("Block").Stretch().Color(0x00000090).Bind(&PopupBlock);
    b.Node("Full").Stretch().Bind(&fullGroup).Children([&] {
        b.Image("Dim").Stretch().Color(0x000000B0);
        b.Image("Guide", &Commander).Size(440, 640).Pos(-660, -140).Color(0x7FA7D9FF);
        b.Button("Text", &TextButtonFull).Size(1160, 300).Pos(250, -320).Color(0x1B2436F0).Children([&] {
            Words(b, &typeWriterFull);
        });
    });
    b.Node("Popup").Size(1000, 260).Pos(300, 330).Bind(&popupGroup).Children([&] {
        b.Node("Expanded").Stretch().Bind(&expandGrp).Children([&] {
            b.Image("GuideSmall", &CommanderPopup).Size(220, 260).Pos(-600, 0).Color(0x7FA7D9FF);
            b.Button("Text", &TextButtonPopup).Stretch().Color(0x1B2436F0).Children([&] {
                Words(b, &typeWriterPopup);
            });
            b.Button("Collapse", &CollapseButton).Size(70, 70).Pos(470, 100).Color(0x7F8C8DFF);
            PanelLayout::LabelOf(b, "-");
        });
        b.Node("Collapsed").Size(140, 140).Pos(-430, 0).Bind(&smallGrp).Children([&] {
            b.Button("Expand", &ExpandButton).Stretch().Color(0x7FA7D9FF);
            PanelLayout::LabelOf(b, "?");
        });
    });
    b.Node("Arrows").Stretch().Bind(&arrowGroup).Children([&] {
        b.Image("Arrow").Size(90, 120).Color(0xF1C40FFF).AddTo<TutArrow>(&Arrow);
    });
    b.Button("Skip", &CloseButton).Size(200, 80).Pos(820, 470).Color(0x7F8C8DFF);
    PanelLayout::LabelOf(b, "Skip");
    // Added once, together with the widgets. Adding these in RegisterEvent as well would make one
    // tap count twice.
    if (TextButtonFull) TextButtonFull->onClick.AddListener(this, &PopupTutorial::Skip);
    if (TextButtonPopup) TextButtonPopup->onClick.AddListener(this, &PopupTutorial::Skip);
    if (ExpandButton) ExpandButton->onClick.AddListener(this, &PopupTutorial::ExpandPopup);
    if (CollapseButton) CollapseButton->onClick.AddListener(this, &PopupTutorial::HidePopup);
}

void PopupTutorial::RegisterEvent() {
    if (CloseButton) CloseButton->onClick.AddListener(this, &PopupTutorial::ConfirmSkip);
}

void PopupTutorial::UnregisterEvent() {
    if (CloseButton) CloseButton->onClick.RemoveListener(this, &PopupTutorial::ConfirmSkip);
}

void PopupTutorial::OnAppear(::Tutorial tut, int step) {
    // While the panel is in use, a second opening changes nothing and the running tutorial keeps
    // its step.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    isInited = true;
    instance = this;
    CurrentStep = step;
    const TutSystemConfig* steps = Steps();
    MaxStep = steps ? steps->GetTutMaxStep(tut) : 0;
    CurrentTutorial = tut;
    // Comes last because it reads the fields set above. It may finish the tutorial and close the
    // panel within this call.
    ShowTut();
}

void PopupTutorial::OnDisappear() {
    UIPanel::OnDisappear();
    // Cleared only if it still points here, so a different panel's entry is left alone.
    if (instance.get() == this) instance = nullptr;
    if (TutorialHelper* helper = TutorialHelper::Peek()) helper->ReverseAllCurrentObj();
}

// Switches Root without closing the panel, so the tutorial stays open while the skip question is
// up.
void PopupTutorial::SetRootVisible(bool on) {
    if (Root) Root->SetEnabled(on);
}

std::string PopupTutorial::StepText(bool withName) const {
    // SetupName at step 2 gives "SetupName_2", which must be the name of a KEY_LOCALIZATION
    // member; otherwise the sample text is shown.
    const std::string key = std::string(EnumName(CurrentTutorial)) + "_" + std::to_string(CurrentStep);
    KEY_LOCALIZATION member = KEY_LOCALIZATION::NONE;
    if (!EnumTryParse(key, member) || member == KEY_LOCALIZATION::NONE) return "Tutorial Text Sample!";
    std::string text = Localization::Get(member);
    // Only the full-screen guide asks for the name. A missing profile gives an empty name rather
    // than no text.
    if (withName && CurrentTutorial == ::Tutorial::SetupName && CurrentStep == 2) {
        const UserProfile* user = UserProfile::Peek();
        const std::string name = user && user->Other ? user->Other->Nickname : std::string();
        text = StringExtensions::FillFormat(text, {"<color=yellow>" + name + "</color>"});
    }
    return text;
}

// Runs each time a step is shown, before anything is drawn, so resuming at such a step applies the
// effect again.
void PopupTutorial::StepSideEffects() {
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    const bool freeBoost =
        (CurrentTutorial == ::Tutorial::SetupName && CurrentStep == 2) ||
        (CurrentTutorial == ::Tutorial::DoubleTapMerge && (CurrentStep == 1 || CurrentStep == 15));
    if (freeBoost && user->Production) {
        user->Production->BoostType = PRODUCT_BOOST_TYPE::ADS;
        // The end is set to now plus 900 seconds (15 minutes), not added to time still left on a
        // boost.
        user->Production->ProductionBoostEndTime = engine::Clock::Current()->Now().AddSeconds(900);
        user->Production->Save(true);
    }
    // The step starts from an empty formation, and the cleared state is saved at once.
    if (CurrentTutorial == ::Tutorial::TrainingTut && CurrentStep == 7 && user->Training) {
        user->Training->TrainingFormation.clear();
        user->Training->Save(true);
    }
}

void PopupTutorial::ShowTut() {
    const TutSystemConfig* steps = Steps();
    CurrentCfg = steps ? steps->GetTutCfg(CurrentTutorial, CurrentStep) : nullptr;
    // No row for this step means that the tutorial is over. Beyond this test the lambdas below can
    // use CurrentCfg without checking it.
    if (!CurrentCfg) {
        DoFinish();
        return;
    }
    StepSideEffects();
    TutorialHelper* helper = TutorialHelper::Instance();
    auto setActive = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    auto type = [](engine::Ref<UITypeWriter>& w, const std::string& text) {
        if (!w) return;
        // Typing takes 0.03 s per byte, at most 3 s: 40 bytes take 1.2 s, 100 or more take 3 s.
        // Since size() counts bytes, colour tags and multi-byte letters lengthen it.
        w->Init(text, std::min(3.0f, 0.03f * static_cast<float>(text.size())));
        w->StartEffect();
    };
    auto emotion = [this](engine::ui::Image* guide) {
        if (guide) guide->SetSprite("guide_" + std::string(EnumName(CurrentCfg->Emotion)));
    };
    // A battle-field target that cannot be built ends the tutorial.
    auto raise = [&] {
        if (helper && helper->UpdateObjects()) return true;
        // After a false result the caller must return at once, because DoFinish has run and may
        // have closed the panel. Without a helper the result is true and the step shows with no
        // targets raised.
        if (helper) DoFinish();
        return !helper;
    };
    const TutType kind = CurrentCfg->Type;
    switch (kind) {
        case TutType::NONE:
            setActive(fullGroup, false);
            setActive(popupGroup, false);
            if (!raise()) return;
            setActive(arrowGroup, false);
            if (Arrow) Arrow->gameObject()->SetActive(false);
            break;
        case TutType::Full:
            setActive(fullGroup, true);
            setActive(popupGroup, false);
            setActive(arrowGroup, false);
            emotion(Commander.get());
            shownText = StepText(true);
            type(typeWriterFull, shownText);
            if (Arrow) Arrow->gameObject()->SetActive(false);
            // A full-screen guide points at nothing, so targets raised by the step before are put
            // back.
            if (helper) helper->ReverseAllCurrentObj();
            break;
        case TutType::Popup:
        case TutType::PopupNoBlock: {
            setActive(fullGroup, false);
            setActive(popupGroup, true);
            // A popup step starts expanded, even if the player had collapsed the one before.
            ExpandPopup();
            emotion(CommanderPopup.get());
            shownText = StepText(false);
            type(typeWriterPopup, shownText);
            if (!raise()) return;
            // The first entry alone decides: an empty list, or one that begins with NONE, shows
            // the text without an arrow.
            const bool pointed =
                !CurrentCfg->ListObject.empty() && CurrentCfg->ListObject.front() != TutObj::NONE;
            setActive(arrowGroup, pointed);
            if (Arrow) Arrow->gameObject()->SetActive(pointed);
            if (pointed) AimArrow();
            break;
        }
        case TutType::Arrow:
            setActive(fullGroup, false);
            setActive(popupGroup, false);
            setActive(arrowGroup, true);
            if (!raise()) return;
            if (Arrow) Arrow->gameObject()->SetActive(true);
            AimArrow();
            break;
    }
    // PopupNoBlock differs from Popup only here: without the block, taps can reach what lies under
    // the panel. Full steps have their own dim layer.
    setActive(PopupBlock, kind == TutType::Popup);
}

// Rebuilds the arrow's target list from the step's objects. Ids that are NONE, unregistered or
// without a live object are skipped, so the list can end up empty.
void PopupTutorial::AimArrow() {
    if (!Arrow || !CurrentCfg) return;
    TutorialHelper* helper = TutorialHelper::Peek();
    Arrow->ListTargets.clear();
    for (TutObj id : CurrentCfg->ListObject) {
        if (id == TutObj::NONE || !helper) continue;
        auto it = helper->TutObjs.find(id);
        if (it != helper->TutObjs.end() && it->second)
            Arrow->ListTargets.emplace_back(it->second->transform());
    }
    // The arrow gets its own copy of the row, and both the row and the targets are in place before
    // Snap.
    Arrow->Cfg = *CurrentCfg;
    Arrow->Snap();
}

void PopupTutorial::NextStep() {
    // Only an open panel advances: a closed (finished or skipped) tutorial cannot.
    PopupTutorial* p = Made();
    if (p && p->IsOpen()) p->DoNextStep();
}

void PopupTutorial::DoNextStep() {
    TutorialData* progress = Progress();
    if (CurrentCfg) {
        RewardList reward(CurrentCfg->GetAllReward());
        // A step's rewards are granted once, ever: never again once its progress is saved.
        const int saved =
            progress && progress->Data.count(CurrentTutorial) ? progress->Data[CurrentTutorial] : 0;
        // With 3 saved, steps 1 to 3 count as passed and 4 does not. A saved value of 0 means no
        // progress, so then no step is passed.
        const bool passed = saved > 0 && saved >= CurrentStep;
        // Covers steps after the last checkpoint: they are not in the saved progress, yet may be
        // played again in this run.
        const bool again = granted_.count({CurrentTutorial, CurrentStep}) > 0;
        UserProfile* user = UserProfile::Peek();
        if (!reward.Empty() && !passed && !again && user) {
            // Marked before the grant, so nothing that AddReward sets off can grant the same step
            // again.
            granted_.insert({CurrentTutorial, CurrentStep});
            if (user->AddReward(reward, AnalyticEnum::Action::Tutorial) && UserDataLinks::ShowReward)
                UserDataLinks::ShowReward(reward, "", 5.0f);
        }
        // Steps of other progress types save nothing here, so a later resume starts after the last
        // checkpoint.
        if (progress && CurrentCfg->ProgressType == TutProgressType::Checkpoint)
            progress->CheckpointTut(CurrentTutorial, CurrentStep);
        else if (progress && CurrentCfg->ProgressType == TutProgressType::Done)
            progress->FinishTut(CurrentTutorial);
        if (FeatureLinks::LogTutProgress) FeatureLinks::LogTutProgress(CurrentTutorial, CurrentStep);
    }
    const int finished = CurrentStep;
    ++CurrentStep;
    // With MaxStep 5, completing step 4 shows step 5 and completing step 5 finishes. The counter
    // is raised first because ShowTut reads it.
    if (finished < MaxStep) {
        ShowTut();
        UIShortcutButton::UpdateListShortcut();
        // CurrentStep is already the new step here. IsOpen is tested because ShowTut may have
        // ended the tutorial.
        if (CurrentTutorial == ::Tutorial::SetupName && CurrentStep == 1 && IsOpen())
            OpenPanel(UI_PANEL::PopupChangeNickName);
    } else {
        DoFinish();
    }
}

engine::Routine PopupTutorial::Delayed(float seconds) {
    co_await engine::Wait(seconds);
    NextStep();
}

void PopupTutorial::DelayNextStep(float seconds) {
    PopupTutorial* p = Made();
    if (!p || !p->IsOpen()) return;
    // Drops a delay still pending, so two quick calls advance one step, timed from the second
    // call. Other routines running on this panel stop too.
    p->StopAllRoutines();
    p->StartRoutine(p->Delayed(seconds));
}

void PopupTutorial::Finish() {
    PopupTutorial* p = Made();
    if (p && p->IsOpen()) p->DoFinish();
}

// Ends the current tutorial whether its last step was done, its row was missing or its targets
// could not be raised.
void PopupTutorial::DoFinish() {
    SetRootVisible(true);
    if (CurrentTutorial == ::Tutorial::FirstAutoPlay) CloseIfOpen(UI_PANEL::PopupAutoPlay);
    if (TutorialData* progress = Progress()) progress->FinishTut(CurrentTutorial);
    TutorialHelper* helper = TutorialHelper::Instance();
    // FinishTut has to come before this, so that the choice of a next tutorial sees this one as
    // done.
    if (helper) helper->CheckNextTut();
    if (helper) helper->ReverseAllCurrentObj();
    LocalNotification::RefreshBadge(ShortcutType::TOTAL);
    UIShortcutButton::UpdateListShortcut();
    // The rating panel is queued rather than opened here, where this panel may still be open.
    if (CurrentTutorial == ::Tutorial::FirstEvo)
        if (GUIManager* gui = GUIManager::Instance())
            gui->AddPopupQueue([] { OpenPanel(UI_PANEL::PopupRating); });
    if (IsOpen()) Close();
}

// The first tap completes text that is still being typed; a tap on finished text moves on. A
// missing typewriter counts as finished, so a tap cannot get stuck.
void PopupTutorial::Skip() {
    UITypeWriter* shown = fullGroup && fullGroup->activeSelf() ? typeWriterFull.get() : typeWriterPopup.get();
    if (!shown || shown->IsFinished) {
        NextStep();
        return;
    }
    for (UITypeWriter* w : {typeWriterFull.get(), typeWriterPopup.get()})
        if (w) w->FinishEffect();
}

void PopupTutorial::ExpandPopup() {
    if (expandGrp) expandGrp->SetActive(true);
    if (smallGrp) smallGrp->SetActive(false);
}

void PopupTutorial::HidePopup() {
    if (expandGrp) expandGrp->SetActive(false);
    if (smallGrp) smallGrp->SetActive(true);
}

void PopupTutorial::ConfirmSkip() {
    // The panel is hidden and the targets are put back while the question is shown. Both answers
    // make Root visible again.
    SetRootVisible(false);
    if (TutorialHelper* helper = TutorialHelper::Peek()) helper->ReverseAllCurrentObj();
    // The callbacks hold a Ref instead of a bare this, since the panel may be gone by the time the
    // box is answered.
    engine::Ref<PopupTutorial> self(this);
    PopupConfirm::Show(
        Localization::Get(KEY_LOCALIZATION::SkipTutConfirmTitle),
        Localization::Get(KEY_LOCALIZATION::SkipTutConfirmContent), "",
        [self] {
            if (self) self->FinishAllTut();
        },
        true, "",
        [self] {
            if (self) self->CancelSkip();
        });
}

void PopupTutorial::FinishAllTut() {
    if (TutorialHelper* helper = TutorialHelper::Peek()) helper->ReverseAllCurrentObj();
    if (TutorialData* progress = Progress())
        for (int t = static_cast<int>(::Tutorial::DispatchAndMerge);
             t <= static_cast<int>(::Tutorial::AlphabetTut); ++t)
            progress->FinishTut(static_cast<::Tutorial>(t));
    LocalNotification::RefreshBadge(ShortcutType::TOTAL);
    UIShortcutButton::UpdateListShortcut();
    SetRootVisible(true);
    if (CurrentTutorial == ::Tutorial::FirstAutoPlay) CloseIfOpen(UI_PANEL::PopupAutoPlay);
    // Unlike DoFinish, this does not look for a next tutorial.
    if (IsOpen()) Close();
}

// Undoes what ConfirmSkip did: shows the panel and raises the targets again. Step, text and
// rewards stay as they were.
void PopupTutorial::CancelSkip() {
    SetRootVisible(true);
    if (TutorialHelper* helper = TutorialHelper::Peek()) helper->UpdateObjects();
}
