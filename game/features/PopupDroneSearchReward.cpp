/*
 * Shows a list of drone rewards in a grid and moves the drone tutorial on when the popup opens and
 * when its confirm button is clicked. OnAppear reuses the cells it already has, makes the missing
 * ones from the RewardItem template and hides the surplus. The confirm button has two listeners,
 * Close and OnClickButton, so the latter handles just the sound and the tutorial.
 */
#include "game/features/PopupDroneSearchReward.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/PopupFrame.h"
#include "game/features/RewardItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutObjective.h"
#include "game/ui/TutorialHelper.h"

namespace {

// Both the tutorial and the step must match, so the popup leaves any other tutorial where it is.
bool DroneTutAt(int step) {
    return TutorialHelper::ShowingTut() == Tutorial::DroneTut && TutorialHelper::ShowingStep() == step;
}

}  // namespace

PopupDroneSearchReward* PopupDroneSearchReward::Show(const std::vector<DroneRewardData>& rewards) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupDroneSearchReward>(UI_PANEL::PopupDroneSearchReward) : nullptr;
    if (popup) popup->OnAppear(rewards);
    return popup;
}

void PopupDroneSearchReward::Build(engine::ui::Builder& b) {
    RewardItem::RegisterTemplate();
    PopupFrame::Build(b, *this, 1000, 640, &txtTitle, &btnClose, &btnClose2, [&] {
        b.Node("List", &tfListItem).Size(900, 360).Pos(0, 30).Grid({160, 160}, {16, 16});
        if (auto* grid = b.Get<engine::ui::LayoutGroup>()) grid->SetChildAlignment(engine::ui::Center);
        PopupFrame::CaptionButton(b, "Confirm", &btnConfirm, 300, 100, 0, -240, 0x3A8F4BFF,
                                  static_cast<int>(KEY_LOCALIZATION::Ok));
        b.With<TutObjective>([](TutObjective& t) { t.Type = TutObj::SearchConfirmBtn; });
    });
}

void PopupDroneSearchReward::OnAppear(const std::vector<DroneRewardData>& rewards) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    if (txtTitle) txtTitle->SetText(Localization::Get(KEY_LOCALIZATION::DefaultRewardTitle));
    std::size_t i = 0;
    for (; i < rewards.size(); ++i) {
        // With 3 cells and 5 rewards, the passes for i = 3 and i = 4 add one cell each. An entry
        // is added even when the cell could not be made, so this loop ends and the null check
        // below stops the filling.
        while (cells.size() <= i && tfListItem) {
            engine::GameObject* made = nullptr;
            engine::ui::Builder(*tfListItem->gameObject()).Instance(RewardItem::kTemplate, &made);
            cells.emplace_back(made ? made->GetComponent<RewardItem>() : nullptr);
        }
        if (i >= cells.size() || !cells[i]) break;
        cells[i]->gameObject()->SetActive(true);
        cells[i]->Init(rewards[i].reward);
        cells[i]->SetActiveItem(!rewards[i].isClaimed);
    }
    // Goes on from where the filling stopped: 2 rewards on 5 cells hide cells 2 to 4.
    for (; i < cells.size(); ++i)
        if (cells[i]) cells[i]->gameObject()->SetActive(false);
    if (DroneTutAt(8)) PopupTutorial::NextStep();
}

void PopupDroneSearchReward::RegisterEvent() {
    // UnregisterEvent leaves the confirm button alone, so it is cleared here. Without this, each
    // further registration would add another Close and OnClickButton to it.
    if (btnConfirm) btnConfirm->onClick.RemoveAllListeners();
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get(), btnConfirm.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnConfirm) btnConfirm->onClick.AddListener(this, &PopupDroneSearchReward::OnClickButton);
}

void PopupDroneSearchReward::UnregisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.RemoveAllListeners();
}

void PopupDroneSearchReward::OnClickButton() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (DroneTutAt(9)) PopupTutorial::NextStep();
}
