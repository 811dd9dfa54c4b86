/*
 * Exchanges the hero of one training slot with that of another. Show hands the badge's slot to
 * OnAppear, which keeps it in index, shows a button for each slot the saved team has and binds
 * every button to its own slot number. A tap reaches OnClickButton, which swaps inside the
 * profile's team, saves, raises OnTrainingChangeFormation and closes the popup.
 */
#include "game/modes/training/PopupTrainingSelectSlotHero.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/TrainingTeamData.h"
#include "game/data/UserProfile.h"
#include "game/modes/training/TrainingFormation.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"

namespace {
// Points at the profile's own vector, so a swap through it changes the stored team. Null without a
// profile or its training part.
std::vector<FormationUnit>* Team() {
    UserProfile* p = UserProfile::Peek();
    return p && p->Training ? &p->Training->TrainingFormation : nullptr;
}
}  // namespace

PopupTrainingSelectSlotHero* PopupTrainingSelectSlotHero::Show(int slot) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup =
        gui ? gui->NewPanel<PopupTrainingSelectSlotHero>(UI_PANEL::PopupTrainingSelectSlotHero) : nullptr;
    if (popup) popup->OnAppear(slot);
    return popup;
}

void PopupTrainingSelectSlotHero::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.2f;
    sprButton = {engine::Color::FromRGBA(0xF2B33DFF), engine::Color::FromRGBA(0x3A4A66FF)};
    b.Image("Dim").Stretch().Color(0x00000099);
    b.Image("Box").Size(760, 520).Color(0x141B2BF5).Children([&] {
        b.Button("Close", &btnClose)
            .Size(72, 72)
            .Anchor(engine::ui::TopRight)
            .Pos(-16, -16)
            .Color(0xC0392BFF);
        b.Label("X").FontSize(36).Bold();
        // The six slots as they stand on the field: front on the right.
        for (std::size_t i = 0; i < listButton.size(); ++i) {
            const engine::Vector3 at = TrainingFormation::SlotPosition(i);
            // Maps field units to the box: x is shifted by 3 and scaled by 110, y scaled by 80 and
            // lowered by 20, so a slot at (-3, 0) lands at (0, -20).
            b.Button("Slot" + std::to_string(i), &listButton[i])
                .Size(110, 110)
                .Pos((at.x + 3.0f) * 110.0f, at.y * 80.0f - 20.0f);
            b.Label(std::to_string(i + 1)).FontSize(48).Bold();
        }
    });
}

void PopupTrainingSelectSlotHero::OnAppear(int slot) {
    if (IsOpen()) return;
    UIPanel::OnAppear(0.0f);
    index = slot;
    std::vector<FormationUnit>* team = Team();
    const std::size_t n = team ? team->size() : 0;
    // A negative slot turns into a huge unsigned value, so it fails the same bound as one past the
    // end and gives HERO::NONE.
    codeName =
        static_cast<std::size_t>(slot) < n ? (*team)[static_cast<std::size_t>(slot)].CodeName : HERO::NONE;
    for (std::size_t i = 0; i < listButton.size(); ++i) {
        engine::ui::Button* button = listButton[i].get();
        if (!button) continue;
        button->gameObject()->SetActive(i < n);
        if (i >= n) continue;
        button->onClick.RemoveAllListeners();
        // i is captured by value, so each button keeps its own slot after the loop ends.
        button->onClick.AddListener([this, i] { OnClickButton(static_cast<int>(i)); });
        if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>())
            image->SetColor(sprButton[static_cast<int>(i) == index ? 0 : 1]);
    }
}

void PopupTrainingSelectSlotHero::OnClickButton(int x) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* p = UserProfile::Peek();
    if (std::vector<FormationUnit>* team = Team()) {
        TrainingFormation::Swap(*team, static_cast<std::size_t>(x), static_cast<std::size_t>(index));
        // p cannot be null here: Team returned a vector, which needs both the profile and its
        // training part.
        p->Training->Save(true);
    }
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnTrainingChangeFormation.Raise();
    Close();
}

void PopupTrainingSelectSlotHero::RegisterEvent() {
    if (btnClose) {
        btnClose->onClick.RemoveAllListeners();
        btnClose->onClick.AddListener([this] { Close(); });
    }
}

void PopupTrainingSelectSlotHero::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
}
