/*
 * Asks the player to confirm a return into one zone and then carries it out. Show creates the
 * panel and hands it the zone; OnAppear copies it, works out the restart stage and fills the
 * labels. Confirming passes the stored stage and the reward list that PopupReturn left in its
 * static member to ReturnAction, and the clean-up and events follow only if that applies. The
 * other buttons just close the panel.
 */
#include "game/modes/return/PopupConfirmSelectMap.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/ReturnAction.h"
#include "game/data/UserProfile.h"
#include "game/features/MainScreenStyle.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/return/PopupReturn.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILocalize.h"

namespace {
using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;
}  // namespace

PopupConfirmSelectMap* PopupConfirmSelectMap::Show(const ZoneData& zone) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupConfirmSelectMap>(UI_PANEL::PopupConfirmSelectMap) : nullptr;
    if (popup) popup->OnAppear(zone);
    return popup;
}

// The share is cut to a whole stage before the fixed bonus is added. With a best stage of 250, a
// fixed 10 and 15 percent, 37.5 becomes 37 and the result is 47. The inner limit keeps the restart
// from passing the best stage; the outer one gives stage 1 when the best stage is 0.
int PopupConfirmSelectMap::StageAfterReturn(int maxStage, int startingStage, float startingPercent) {
    const int share = static_cast<int>(std::trunc(startingPercent / 100.0f * static_cast<float>(maxStage)));
    return std::max(1, std::min(maxStage, startingStage + share));
}

void PopupConfirmSelectMap::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.25f;
    // The order must follow the ZONE values, because OnAppear uses the value minus one as the
    // index.
    sprElement = {"THUNDER", "WOOD", "FIRE", "WATER"};
    b.Button("Background", &btnClose2).Stretch().Color(0x000000B4);
    b.Image("Box").Size(900, 600).Color(0x1B2438F5).Children([&] {
        b.Button("Close", &btnClose).Size(90, 90).Pos(395, 245).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        b.Image("Element", &imgElement).Size(160, 160).Pos(0, 150).RaycastTarget(false);
        S::Caption(b, "StartFrom", &txtStartFrom, {800, 80}, Align::Center, {0, 20}, 50, Align::Center,
                   0xFFFFFFFF, true);
        S::Caption(b, "Starting", &txtStarting, {800, 70}, Align::Center, {0, -60}, 42, Align::Center,
                   S::kYellow);
        b.Button("SelectAgain", &btnSelectAgain).Size(320, 110).Pos(-190, -200).Color(0x3D5A80FF);
        S::LocalizedLabel(b, K::Back, 44);
        b.Button("Confirm", &btnConfirm).Size(320, 110).Pos(190, -200).Color(0x27AE60FF);
        S::LocalizedLabel(b, K::ConfirmLb, 44);
    });
}

void PopupConfirmSelectMap::OnAppear(const ZoneData& zone) {
    // Once the panel is initialised a further call changes nothing, so the zone and stage on
    // display remain the ones that Confirm sends.
    if (isInited) return;
    UIPanel::OnAppear(0);
    zoneData = zone;
    const int index = EnumToInt(zone.CodeName) - 1;
    // A zone value outside the list leaves the picture as it was built.
    if (imgElement && index >= 0 && index < static_cast<int>(sprElement.size()))
        imgElement->SetSprite(sprElement[static_cast<std::size_t>(index)]);
    S::SetText(txtStartFrom, S::Fill(K::StartFromRegion, Localization::Get(EnumName(zone.CodeName))));
    // Without a BuffManager both bonuses are 0, so the return restarts at stage 1.
    const BuffManager* buffs = BuffManager::Peek();
    stageReturn = StageAfterReturn(zone.MaxStage, buffs ? buffs->StartingStageAfterReturn : 0,
                                   buffs ? buffs->StartingPercentAfterReturn : 0.0f);
    S::SetText(txtStarting, S::Fill(K::StartStage, std::to_string(stageReturn)));
    // Showing this popup completes tutorial step 6; step 7 waits for the confirm button, which
    // finishes the tutorial.
    if (TutorialHelper::ShowingTut() == Tutorial::FirstReturn && TutorialHelper::ShowingStep() == 6)
        PopupTutorial::NextStep();
}

void PopupConfirmSelectMap::RegisterEvent() {
    // Close is overloaded, so the cast picks the version without arguments for the click listener.
    for (engine::ui::Button* button : {btnClose.get(), btnClose2.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnSelectAgain) btnSelectAgain->onClick.AddListener(this, &PopupConfirmSelectMap::OnClickSelectAgain);
    if (btnConfirm) btnConfirm->onClick.AddListener(this, &PopupConfirmSelectMap::OnClickConfirm);
}

void PopupConfirmSelectMap::UnregisterEvent() {
    for (engine::ui::Button* button :
         {btnClose.get(), btnClose2.get(), btnSelectAgain.get(), btnConfirm.get()})
        if (button) button->onClick.RemoveAllListeners();
}

void PopupConfirmSelectMap::OnClickSelectAgain() {
    Close();
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
}

void PopupConfirmSelectMap::OnClickConfirm() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = UserProfile::Instance();
    // If the return isn't applied, the popup stays open and the reward list stays intact, so the
    // player can press again.
    if (!user ||
        !Applied(ReturnAction::Confirm(*user, zoneData.CodeName, stageReturn, PopupReturn::listRewardReturn)))
        return;
    // Emptied after the payout, so the static list doesn't carry the paid rewards into a later
    // confirm.
    PopupReturn::listRewardReturn.AllRewards().clear();
    // Raised after the action has been applied, so listeners run against the profile as the return
    // left it.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnStartReturn.Raise();
    if (GUIManager* gui = GUIManager::Instance()) {
        gui->DismissPanelByID(UI_PANEL::PopupReturn);
        gui->DismissPanelByID(UI_PANEL::PopupSelectMap);
    }
    LocalNotification::RefreshBadge(ShortcutType::Return);
    if (TutorialHelper::ShowingTut() == Tutorial::FirstReturn && TutorialHelper::ShowingStep() == 7)
        PopupTutorial::Finish();
    Close();
}
