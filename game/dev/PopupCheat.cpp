/*
 * Builds a panel of test controls and carries out their actions on the player's profile, the
 * engine clock and the GUI. Show gets the panel from the GUI manager and makes it appear; Build
 * wires the four action buttons, while the close button is wired and unwired in RegisterEvent and
 * UnregisterEvent. The novice actions go through the saved formation and the normal reward path,
 * so they change the player's real data.
 */
#include "game/dev/PopupCheat.h"

#include <charconv>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/data/FormationData.h"
#include "game/data/UserProfile.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"

PopupCheat* PopupCheat::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupCheat>(UI_PANEL::PopupCheat) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupCheat::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    b.Image("Box").Size(700, 640).Color(0x202A3CF0).Children([&] {
        b.Button("Close", &CloseButton).Size(80, 80).Pos(300, 260).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        b.InputField("NoviceTier", &inputNovice).Size(300, 80).Pos(-150, 150);
        b.Button("SpawnNovice", &btnSpawnNovice).Size(280, 80).Pos(170, 150).Color(0x27AE60FF);
        PanelLayout::LabelOf(b, "Spawn novice");
        b.Button("ClearNovice", &btnClearNovice).Size(580, 80).Pos(0, 40).Color(0x8E44ADFF);
        PanelLayout::LabelOf(b, "Clear novices");
        b.Button("ResetGameSpeed", &btnResetGameSpeed).Size(580, 80).Pos(0, -70).Color(0x2980B9FF);
        PanelLayout::LabelOf(b, "Game speed x1");
        b.Button("HideGui", &btnHideGui).Size(580, 80).Pos(0, -180).Color(0x7F8C8DFF);
        PanelLayout::LabelOf(b, "Hide interface");
    });
    if (btnSpawnNovice) btnSpawnNovice->onClick.AddListener(this, &PopupCheat::SpawnNovice);
    if (btnClearNovice) btnClearNovice->onClick.AddListener(this, &PopupCheat::ClearNovice);
    if (btnResetGameSpeed) btnResetGameSpeed->onClick.AddListener(this, &PopupCheat::ResetGameSpeed);
    if (btnHideGui) btnHideGui->onClick.AddListener(this, &PopupCheat::HideGui);
}

void PopupCheat::OnAppear(float dismissTimer) {
    // Once isInited is set a further call does nothing, so the base opening is not run twice.
    if (isInited) return;
    UIPanel::OnAppear(dismissTimer);
}

void PopupCheat::RegisterEvent() {
    if (CloseButton) CloseButton->onClick.AddListener(this, &UIPanel::Close);
}

void PopupCheat::UnregisterEvent() {
    if (CloseButton) CloseButton->onClick.RemoveListener(this, &UIPanel::Close);
}

void PopupCheat::ResetGameSpeed() {
    engine::Time::SetTimeScale(1.0f);
}

void PopupCheat::ClearNovice() {
    UserProfile* user = User();
    if (user && user->Formation) {
        user->Formation->CampaignNovices.clear();
        user->Formation->Save(true);
    }
    // Runs even when no formation is loaded: the units on the field are separate from the saved
    // list cleared above.
    if (DespawnFieldNovices) DespawnFieldNovices();
}

void PopupCheat::SpawnNovice() {
    if (!inputNovice) return;
    const std::string& text = inputNovice->text();
    int tier = 0;
    // from_chars skips no leading spaces and reports an overflow through ec, and the end test
    // refuses trailing text: "3" gives tier 3 and asks for "NOVICE3", while "", " 3" and "3a" do
    // nothing. The tier's range is not tested here; AddReward refuses a code name that names no
    // reward.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), tier);
    if (ec != std::errc() || end != text.data() + text.size()) return;  // not a whole number
    if (UserProfile* user = User())
        user->AddReward("NOVICE" + std::to_string(tier), 1, AnalyticEnum::Action::Other);
}

void PopupCheat::HideGui() {
    if (GUIManager* gui = Gui()) gui->HideGUI();
    Close();
}
