#pragma once

#include <set>
#include <string>
#include <utility>

#include "engine/objects/Ref.h"
#include "game/config/TutConfig.h"
#include "game/config/enums/Tutorial.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
class TutArrow;
class UITypeWriter;

// The tutorial panel: shows one step at a time (a full-screen guide, a
// small guide panel or just an arrow), raises the step's targets, grants the
// step's rewards, saves checkpoints and moves on when the player does what
// the step asks (features call NextStep), then finishes, chains or skips.
// The panel is kept after closing and still reports its last tutorial and
// step; only an open panel can be advanced, and a step's rewards are
// granted once, ever (never again once its progress is saved).
//
//   PopupTutorial::Show(Tutorial::DispatchAndMerge, 0);   // 0: resume where saved
//   if (TutorialHelper::ShowingTut() == Tutorial::FirstUpgrade && TutorialHelper::ShowingStep() == 3)
//       PopupTutorial::NextStep();
class PopupTutorial : public UIPanel {
  public:
    engine::Ref<engine::GameObject> fullGroup;
    engine::Ref<engine::GameObject> popupGroup;
    engine::Ref<engine::GameObject> arrowGroup;
    engine::Ref<UITypeWriter> typeWriterFull;
    engine::Ref<UITypeWriter> typeWriterPopup;
    // The guide character of each guide (its sprite shows the step's emotion).
    engine::Ref<engine::ui::Image> Commander;
    engine::Ref<engine::ui::Image> CommanderPopup;
    engine::Ref<TutArrow> Arrow;
    engine::Ref<engine::GameObject> PopupBlock;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Button> TextButtonFull;  // Skip: a tap on the guide text
    engine::Ref<engine::ui::Button> TextButtonPopup;
    engine::Ref<engine::ui::Button> ExpandButton;
    engine::Ref<engine::ui::Button> CollapseButton;
    engine::Ref<engine::GameObject> expandGrp;
    engine::Ref<engine::GameObject> smallGrp;

    ::Tutorial CurrentTutorial = ::Tutorial::NONE;
    int CurrentStep = 0;
    int MaxStep = 0;
    const TutConfig* CurrentCfg = nullptr;
    std::string shownText;  // the step's whole text
    static inline engine::Ref<PopupTutorial> instance;

    // Opens the panel at a step (0: resume at the saved step + 1).
    static PopupTutorial* Show(::Tutorial tut, int step);
    static void NextStep();
    static void DelayNextStep(float seconds);
    static void Finish();

    // Controls.
    void Skip();
    void ExpandPopup();
    void HidePopup();
    void ConfirmSkip();

    UI_PANEL GetID() const override { return UI_PANEL::PopupTutorial; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(::Tutorial tut, int step);
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

  private:
    static PopupTutorial* Open();
    void ShowTut();
    void StepSideEffects();
    std::string StepText(bool withName) const;
    void AimArrow();
    void DoNextStep();
    void DoFinish();
    void FinishAllTut();
    void CancelSkip();
    void SetRootVisible(bool on);
    engine::Routine Delayed(float seconds);

    std::set<std::pair<::Tutorial, int>> granted_;  // steps granted in this run
};
