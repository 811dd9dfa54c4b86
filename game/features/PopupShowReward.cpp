/*
 * Displays granted rewards in a small box, or hands longer lists to the full-screen variant, and
 * moves waiting tutorials on when it goes away. Both Show overloads end in Open, which passes the
 * list to OnAppear; that fills the title and the reward cells. Build and the full-screen subclass
 * share BuildLayout and differ in the sizes they pass. Taps on the box or the backdrop close the
 * panel, and OnDisappear then checks the running tutorial and its step. The rewards are not
 * granted here.
 */
#include "game/features/PopupShowReward.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/RewardList.h"
#include "game/features/PopupShowRewardFull.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/RewardItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UIScrollview.h"

namespace {
// A new panel of the small kind, or null without a GUI manager; Open accepts that null.
PopupShowReward* Panel() {
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->NewPanel<PopupShowReward>(UI_PANEL::PopupShowReward) : nullptr;
}

bool StepIn(int step, std::initializer_list<int> steps) {
    for (int s : steps)
        if (s == step) return true;
    return false;
}
}  // namespace

PopupShowReward* PopupShowReward::Show(const RewardList& rewards, const std::string& content,
                                       float duration) {
    // Three entries stay here and a fourth switches to the full variant. That class opens through
    // Open and not through this overload, so the hand-over cannot loop.
    if (static_cast<int>(rewards.Count()) > kMaxSmallEntries)
        return PopupShowRewardFull::Show(rewards, content, duration);
    return Open(Panel(), rewards, content, duration);
}

PopupShowReward* PopupShowReward::Show(const Reward& reward, const std::string& content, float duration) {
    // The temporary list lives until Open returns, so OnAppear and the list setup can read it by
    // reference.
    RewardList rewards;
    rewards.Add(reward);
    return Open(Panel(), rewards, content, duration);
}

PopupShowReward* PopupShowReward::Open(PopupShowReward* popup, const RewardList& rewards,
                                       const std::string& content, float duration) {
    if (popup) popup->OnAppear(content, rewards, duration);
    return popup;
}

void PopupShowReward::Build(engine::ui::Builder& b) {
    BuildLayout(b, 1100, 640, 200, 3);
}

// Expects columns of at least 1. Positions follow from the height: for 640 the title sits at y =
// 250 and the close hint at -270.
void PopupShowReward::BuildLayout(engine::ui::Builder& b, float width, float height, float cellSize,
                                  int columns) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    // The template has to be registered before b.Instance asks for it by name further down.
    RewardItem::RegisterTemplate();
    const float spacing = 24.0f;
    // Gaps lie between cells, one fewer than the columns: 3 cells of 200 with 2 gaps of 24 give
    // 648.
    const float listWidth = columns * cellSize + (columns - 1) * spacing;
    b.Button("Background", &BGInteract).Stretch().Color(0x000000B4);
    // The box is a button as well, so a tap on it closes the popup just like one on the backdrop.
    // The title and hint ignore raycasts to let such taps through.
    b.Button("Box", &Interact).Size(width, height).Color(0x23304AF0).Children([&] {
        b.Text("Title")
            .Size(width - 80, 90)
            .Pos(0, height / 2 - 70)
            .FontSize(54)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&ContentLb);
        UIScrollview* scroll = nullptr;
        b.Node("List")
            .Size(listWidth, height - 240)
            .Pos(0, -10)
            .AddTo<UIListReward>(&ListItem)
            .AddTo<UIScrollview>(&scroll)
            .Children([&] {
                engine::ui::RectTransform* content = nullptr;
                engine::GameObject* row = nullptr;
                b.Node("Content", &content).Stretch().Grid({cellSize, cellSize}, {spacing, spacing});
                if (auto* grid = b.Get<engine::ui::LayoutGroup>())
                    grid->SetChildAlignment(engine::ui::Center);
                // This inactive cell serves as the pattern for the scroll view's Prefab and is not
                // meant to be seen itself.
                b.Children(
                    [&] { b.Instance(RewardItem::kTemplate, &row).Size(cellSize, cellSize).Active(false); });
                scroll->Root = content;
                scroll->Prefab = row ? row->GetComponent<UIItem>() : nullptr;
            });
        // The list must know its scroll view before OnAppear calls ListItem->Init.
        ListItem->ScrollView = scroll;
        b.Text("Close")
            .Size(400, 60)
            .Pos(0, -height / 2 + 50)
            .FontSize(34)
            .Align(engine::ui::Center)
            .TextColor(0xC8D2E6FF)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Close); });
    });
}

void PopupShowReward::OnAppear(const std::string& content, const RewardList& rewards, float duration) {
    // While isInited holds, a later call leaves the shown rewards and the running timer alone.
    if (isInited) return;
    // Tested before the base OnAppear, so an empty list starts no timer and sets no texts.
    if (rewards.Count() == 0) {
        Close();
        return;
    }
    UIPanel::OnAppear(duration);
    if (ContentLb)
        ContentLb->SetText(content.empty() ? Localization::Get(KEY_LOCALIZATION::DefaultRewardTitle)
                                           : content);
    if (ListItem) ListItem->Init(rewards, "", true);
}

void PopupShowReward::RegisterEvent() {
    for (engine::ui::Button* button : {BGInteract.get(), Interact.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupShowReward::UnregisterEvent() {
    for (engine::ui::Button* button : {BGInteract.get(), Interact.get()})
        if (button) button->onClick.RemoveAllListeners();
}

void PopupShowReward::OnDisappear() {
    UIPanel::OnDisappear();
    AdvanceTutorial();
}

// Each case lists the steps during which a reward popup is expected. On other steps, closing it
// leaves the tutorial where it is, so inserting or removing tutorial steps means renumbering here.
void PopupShowReward::AdvanceTutorial() {
    const Tutorial tut = TutorialHelper::ShowingTut();
    const int step = TutorialHelper::ShowingStep();
    switch (tut) {
        case Tutorial::DispatchAndMerge:
            if (StepIn(step, {12, 15})) PopupTutorial::NextStep();
            break;
        case Tutorial::LevelUpAcademy:
            if (step == 4) PopupTutorial::NextStep();
            break;
        case Tutorial::DoubleTapMerge:
            // NextStep may change what is showing, so the test for step 19 asks TutorialHelper
            // again and does not use tut and step, which were read before the advance.
            if (StepIn(step, {2, 5, 8, 10, 16})) PopupTutorial::NextStep();
            // The finishing row is tested after the advancing one.
            if (TutorialHelper::ShowingTut() == Tutorial::DoubleTapMerge &&
                TutorialHelper::ShowingStep() == 19)
                PopupTutorial::Finish();
            break;
        case Tutorial::FirstHero:
            if (step == 4) PopupTutorial::NextStep();
            break;
        case Tutorial::FirstEvo:
            if (step == 6) PopupTutorial::NextStep();
            break;
        case Tutorial::TrainingTut:
            if (step == 14)
                ProgressionLinks::GoBackToMainScene([] {
                    Shortcut::GoTo(ShortcutType::MainMenu);
                    PopupTutorial::NextStep();
                });
            break;
        case Tutorial::DroneTut:
            if (step == 6) {
                // Looks up the existing drone panel and does not create one. The reload is skipped
                // if the panel or the hook is missing, but the tutorial advances either way.
                GUIManager* gui = GUIManager::Instance();
                UIPanel* drone = gui ? gui->GetPanel(UI_PANEL::DroneSearchScreen) : nullptr;
                if (drone && ProgressionLinks::LoadDroneSearch) ProgressionLinks::LoadDroneSearch(*drone);
                PopupTutorial::NextStep();
            }
            break;
        default:
            break;
    }
}
