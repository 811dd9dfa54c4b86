/*
 * Runs the zone choice of a return. OnAppear derives the player level from the campaign, fills one
 * tile per zone with its lock state and rewards, and then claims the unlock rewards due at that
 * level. A click on a tile leads to the confirmation, while its reward button opens a shared list
 * together with a click catcher that closes it again. Build has to run first, since the later
 * steps work on the tiles it puts into listMap.
 */
#include "game/modes/return/PopupSelectMap.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/data/CampaignData.h"
#include "game/data/ReturnAction.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/features/MainScreenStyle.h"
#include "game/modes/return/ItemSelectMap.h"
#include "game/modes/return/PopupConfirmSelectMap.h"
#include "game/modes/return/PopupRewardSelectMap.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILocalize.h"

namespace {
using engine::ui::Align;
using S = MainScreenStyle;
// This order is the shared index of the tiles in listMap and of the entries in
// ZoneRequirePlayerLevel, so changing it here alone would pair zones with the wrong levels.
constexpr ZONE kZones[] = {ZONE::THUNDER, ZONE::WOOD, ZONE::FIRE, ZONE::WATER};
}  // namespace

PopupSelectMap* PopupSelectMap::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupSelectMap>(UI_PANEL::PopupSelectMap) : nullptr;
    if (popup) popup->OnAppear(0);
    return popup;
}

// Integer division makes ten stages one level: stages 0 to 9 give level 1, and stage 57 gives 57 /
// 10 + 1 = 6.
int PopupSelectMap::PlayerLevel(int highestStageAllZone) {
    return highestStageAllZone / 10 + 1;
}

void PopupSelectMap::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.25f;
    b.Image("Background").Stretch().Color(0x000000C8);
    b.Image("Box").Size(1720, 820).Color(0x1B2438F5).Children([&] {
        b.Text("Title")
            .Size(1200, 90)
            .Pos(0, 350)
            .FontSize(58)
            .Bold()
            .Align(Align::Center)
            .TextColor(S::kYellow)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Return); });
        b.Button("Close", &btnClose).Size(90, 90).Pos(805, 355).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        for (int i = 0; i < 4; ++i) {
            // The tiles are centred at x = -630, -210, 210 and 630, which leaves 40 between
            // neighbours of width 380.
            b.Node(std::string("Zone") + std::to_string(i)).Size(380, 520).Pos(-630.0f + 420.0f * i, -20);
            b.Children([&] { listMap.push_back(ItemSelectMap::Build(b, kZones[i])); });
        }
        // An almost transparent button across the whole box, created after the tiles and before
        // the reward list. That order puts it over the tiles but under the list, so a click beside
        // the list reaches CloseReward instead of a zone.
        b.Button("CloseReward", &btnCloseReward).Stretch().Color(0x00000001);
        popupReward = PopupRewardSelectMap::Build(b);
    });
}

void PopupSelectMap::OnAppear(float dismissTimer) {
    // An appearance already under way is not repeated, which keeps the reward claim and the
    // tutorial step below from running again.
    if (isInited) return;
    UIPanel::OnAppear(dismissTimer);
    // The list and its click catcher start hidden; OnClickViewReward is what brings them up.
    CloseReward();
    UserProfile* user = UserProfile::Instance();
    const ConfigManager* cfg = ConfigManager::Peek();
    const CampaignConfig* campaign = cfg ? cfg->CampaignCfg.get() : nullptr;
    CampaignData* data = user ? user->Campaign.get() : nullptr;
    // Without a config or campaign data the popup still opens, but its tiles are not initialised
    // and nothing is claimed.
    if (!campaign || !data) return;
    const int level = PlayerLevel(data->HighestStageAllZone);
    const auto& require = campaign->ZoneRequirePlayerLevel;
    for (int i = 0; i < 4 && i < static_cast<int>(listMap.size()); ++i) {
        ItemSelectMap* item = listMap[static_cast<std::size_t>(i)].get();
        if (!item) continue;
        // A zone with no entry in the config requires level 0 and so counts as open. With an entry
        // of 6, level 5 is locked and level 6 is open.
        const int unlock = i < static_cast<int>(require.size()) ? require[static_cast<std::size_t>(i)] : 0;
        std::vector<Reward> rewards;
        // A zone without configured rewards passes an empty list to its tile.
        if (auto list = campaign->GetReward(kZones[i]))
            for (const ConfigReward& r : *list) rewards.emplace_back(r);
        item->Init(level < unlock, data->GetZoneByCodeName(kZones[i]), data->CurrentZone == kZones[i], unlock,
                   rewards);
    }
    // The claim uses the same level as the tiles above, so what is paid agrees with what they show
    // as unlocked. The reward display is skipped when nothing was granted or no ShowReward handler
    // is set.
    const RewardList granted = ReturnAction::ClaimZoneUnlocks(*user, level, *campaign);
    if (granted.Count() > 0 && UserDataLinks::ShowReward) UserDataLinks::ShowReward(granted, "", 5.0f);
    if (TutorialHelper::ShowingTut() == Tutorial::FirstReturn && TutorialHelper::ShowingStep() == 5)
        PopupTutorial::NextStep();
}

void PopupSelectMap::RegisterEvent() {
    if (btnClose) btnClose->onClick.AddListener(this, &PopupSelectMap::OnClickClose);
    if (btnCloseReward) btnCloseReward->onClick.AddListener(this, &PopupSelectMap::CloseReward);
    for (const auto& ref : listMap) {
        ItemSelectMap* item = ref.get();
        if (!item) continue;
        if (item->btn) {
            // UnregisterEvent leaves the tiles' buttons alone, so they are emptied here before the
            // listener is added; otherwise registering again would make one click fire twice.
            item->btn->onClick.RemoveAllListeners();
            item->btn->onClick.AddListener([this, item] { OnClickZone(item); });
        }
        if (item->btnViewReward) {
            item->btnViewReward->onClick.RemoveAllListeners();
            item->btnViewReward->onClick.AddListener([this, item] { OnClickViewReward(item); });
        }
    }
}

void PopupSelectMap::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    if (btnCloseReward) btnCloseReward->onClick.RemoveAllListeners();
}

void PopupSelectMap::CloseReward() {
    if (btnCloseReward) btnCloseReward->gameObject()->SetActive(false);
    if (popupReward) popupReward->gameObject()->SetActive(false);
}

// Closing leads back to the return's first popup, which is opened before this one goes away.
void PopupSelectMap::OnClickClose() {
    if (GUIManager* gui = GUIManager::Instance())
        if (UIPanel* back = gui->NewPanel(UI_PANEL::PopupReturn)) back->OnAppear(0);
    Close();
}

// The zone is looked up at the moment of the click, and the click does nothing when there is no
// user, campaign or matching zone.
void PopupSelectMap::OnClickZone(ItemSelectMap* item) {
    UserProfile* user = UserProfile::Instance();
    ZoneData* zone = user && user->Campaign ? user->Campaign->GetZoneByCodeName(item->zone) : nullptr;
    if (zone) PopupConfirmSelectMap::Show(*zone);
}

void PopupSelectMap::OnClickViewReward(ItemSelectMap* item) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (btnCloseReward) btnCloseReward->gameObject()->SetActive(true);
    // The rewards are those the tile was given in OnAppear. The zone travels as its integer code,
    // which Init casts back to pick the position.
    if (popupReward) popupReward->Init(item->rewards, EnumToInt(item->zone));
}
