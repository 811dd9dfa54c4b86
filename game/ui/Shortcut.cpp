/*
 * Carries out navigation requests. GoTo plays the click and defers the work; Run then picks the
 * target, where types that need more than an opened panel have their own case and the rest are
 * looked up in the Panels table. Training and Element load a scene before their screen opens, and
 * the gem offer goes through the rewarded video and back into OnAdsComplete, which checks the
 * offer again before granting.
 */
#include "game/ui/Shortcut.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Browser.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/ui/Canvas.h"
#include "game/config/enums/BUFF.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/Context.h"
#include "game/core/GameClock.h"
#include "game/data/BuffData.h"
#include "game/data/ClaimActions.h"
#include "game/data/OtherData.h"
#include "game/data/RewardList.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/FeatureLinks.h"
#include "game/ui/GUIManager.h"
#include "game/ui/IMainMenu.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/MusicController.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UIPanel.h"

namespace {

using S = ShortcutType;
using P = UI_PANEL;

// The panel each type opens; the types with other targets are handled in Run.
const std::map<ShortcutType, UI_PANEL>& Panels() {
    // Types with their own case in Run, such as Shop or Training, are listed as well, because
    // HasTarget and PanelOf read this table. A new type that merely opens a panel needs just a row
    // here: Run's default case finds it.
    static const std::map<ShortcutType, UI_PANEL> panels = {
        {S::MainMenu, P::MainScreen},
        {S::Academy, P::AcademyScreen},
        {S::HeroList, P::HeroScreen},
        {S::Inventory, P::InventoryScreen},
        {S::ProductionBoost, P::PopupProductionBoost},
        {S::AutoPlay, P::PopupAutoPlay},
        {S::PlayerProfile, P::PlayerProfileScreen},
        {S::Return, P::PopupReturn},
        {S::Commander, P::CommanderScreen},
        {S::Checkin, P::PopupCheckIn},
        {S::Shop, P::ShopScreen},
        {S::Freebie, P::PopupFreebie},
        {S::Trade, P::TradeCenterScreen},
        {S::Radar, P::DroneSearchScreen},
        {S::DailyQuest, P::PopupDailyQuest},
        {S::WeeklyQuest, P::PopupWeeklyQuest},
        {S::Achievement, P::PopupAchievement},
        {S::ChainQuest, P::PopupChainQuest},
        {S::Alphabet, P::PopupAlphabet},
        {S::SubscriptionShop, P::ShopScreen},
        {S::Premium, P::ShopScreen},
        {S::PowerUpResources, P::ShopScreen},
        {S::Hire, P::HireScreen},
        {S::Mission, P::MissionScreen},
        {S::HeroCollection, P::HeroCollectionScreen},
        {S::BattlePass, P::BattlePassScreen},
        {S::Training, P::TrainingScreen},
        {S::Element, P::ElementScreen},
        {S::LocalInvite, P::PopupLocalInviteFriend},
        {S::BlackMarket, P::BlackMarketScreen},
        {S::BatteryMode, P::ScreenBatterySaveMode},
        {S::NewbieEvent, P::PopupNewbieEvent},
        {S::Setting, P::PopupSetting},
        {S::Mail, P::PopupMail},
        {S::Recruitment, P::RecruitmentScreen},
    };
    return panels;
}

// Types whose target opens no panel.
bool OtherTarget(ShortcutType t) {
    // These have a case in Run but no row in Panels; left out here, HasTarget would answer false
    // for them although GoTo acts on them.
    return t == S::Rush || t == S::DiamonsAds || t == S::LoginFacebook || t == S::Fanpage ||
           t == S::TermOfService;
}

}  // namespace

void Shortcut::OnCreated() {
    Singleton<Shortcut>::OnCreated();
    Gui = GUIManager::Instance();
    // The profile may not exist yet, so User can stay null here; Run and OnAdsComplete look it up
    // again.
    User = UserProfile::Peek();
}

engine::Signal<ShortcutType>& Shortcut::onGoTo() {
    // A function-local static is built on first use, so a listener can connect before the
    // navigator exists.
    static engine::Signal<ShortcutType> signal;
    return signal;
}

bool Shortcut::HasTarget(ShortcutType type) {
    return Panels().count(type) > 0 || OtherTarget(type);
}

UI_PANEL Shortcut::PanelOf(ShortcutType type) {
    auto it = Panels().find(type);
    return it != Panels().end() ? it->second : UI_PANEL::NONE;
}

void Shortcut::GoTo(ShortcutType type) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // The signal goes out after Run even when there is no navigator or the type has no target, so
    // a listener can't take it as proof that a panel opened. For Training and Element it may also
    // come before the scene has loaded.
    engine::Application::CallLater([type] {
        if (Shortcut* nav = Instance()) nav->Run(type);
        onGoTo().Emit(type);
    });
}

void Shortcut::Open(UI_PANEL id) {
    GUIManager* gui = Gui ? Gui.get() : GUIManager::Instance();
    if (!gui) return;
    if (UIPanel* panel = gui->NewPanel(id)) panel->OnAppear(0);
}

void Shortcut::OpenShop(UI_PANEL id, SHOP_TAB tab) {
    // Set before Open, because the panel reads shopTab while it appears; the other way round it
    // would open at the tab of the previous request.
    shopTab = tab;
    Open(id);
}

void Shortcut::Run(ShortcutType type) {
    if (!User) User = UserProfile::Peek();
    GUIManager* gui = Gui ? Gui.get() : GUIManager::Instance();
    switch (type) {
        case S::MainMenu:
            Open(P::MainScreen);
            // LoadModeScene switches the UI layer off; going to the main menu makes sure it is on
            // again.
            if (gui && gui->LayerUI()) gui->LayerUI()->SetEnabled(true);
            return;
        case S::Academy:
            Open(P::AcademyScreen);
            // Opening the academy is itself what step 2 of the LevelUpAcademy tutorial waits for,
            // so the tutorial moves on here, after the screen is open.
            if (TutorialHelper::ShowingTut() == Tutorial::LevelUpAcademy &&
                TutorialHelper::ShowingStep() == 2)
                PopupTutorial::NextStep();
            return;
        case S::Return:
            if (gui) {
                // The cast gives null when the main screen is absent or is no IMainMenu, and then
                // only the return popup opens.
                if (auto* menu = dynamic_cast<IMainMenu*>(gui->GetPanel(P::MainScreen))) menu->HideMenu();
            }
            Open(P::PopupReturn);
            return;
        case S::Rush:
            if (User) User->CheckRushCondition();
            return;
        case S::Shop:
            OpenShop(P::ShopScreen, SHOP_TAB::HERO_PACK);
            return;
        case S::Trade:
            OpenShop(P::TradeCenterScreen, SHOP_TAB::NOVICE_TRADE);
            return;
        case S::SubscriptionShop:
            // With the PREMIUM_DAILY_REWARD buff active the player gets a notice instead of the
            // shop. Premium leads to the same tab without this check.
            if (User && User->BuffData && User->BuffData->BuffAvailable(BUFF::PREMIUM_DAILY_REWARD)) {
                PopupNotify::Show(Localization::Get(std::string_view("PremiumContent")));
                return;
            }
            OpenShop(P::ShopScreen, SHOP_TAB::SUBSCRIPTION);
            return;
        case S::Premium:
            OpenShop(P::ShopScreen, SHOP_TAB::SUBSCRIPTION);
            return;
        case S::PowerUpResources:
            OpenShop(P::ShopScreen, SHOP_TAB::POWER_UP_RESOURCE);
            return;
        case S::BattlePass:
            // The battle pass stays closed while a tutorial is showing, and the request is
            // dropped, not postponed.
            if (!TutorialHelper::IsShowingTut()) Open(P::BattlePassScreen);
            return;
        case S::Training:
            LoadModeScene(2, P::TrainingScreen, true);
            return;
        case S::Element:
            LoadModeScene(3, P::ElementScreen, false);
            return;
        case S::DiamonsAds:
            GoToDiamonsAds();
            return;
        case S::LoginFacebook:
            if (FeatureLinks::SocialLogin)
                FeatureLinks::SocialLogin();
            else
                engine::LogWarning("[Shortcut] no social login service in this build");
            return;
        case S::Fanpage:
            OpenLink("Fanpage");
            return;
        case S::TermOfService:
            OpenLink("TermOfService");
            return;
        default:
            // Types without a row, such as Announcement, yield NONE and do nothing.
            if (UI_PANEL id = PanelOf(type); id != P::NONE) Open(id);
            return;
    }
}

void Shortcut::LoadModeScene(int sceneIndex, UI_PANEL screen, bool training) {
    GUIManager* gui = Gui ? Gui.get() : GUIManager::Instance();
    // The UI layer is off while the scene loads and comes back on just before the new screen
    // opens.
    if (gui && gui->LayerUI()) gui->LayerUI()->SetEnabled(false);
    if (auto* player = AudioAssistant::instance.get()) {
        if (auto* music = player->GetComponent<MusicController>()) {
            if (training)
                music->OnGoToTraining();
            else
                music->OnGoToElement();
        }
    }
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneIndex);
    if (!load) return;
    // The lambda captures only the screen id, not this, and fetches the panel manager anew, since
    // completion can come after the caller has returned. The screen is opened from here so that
    // its scene is already loaded.
    load->OnCompleted([screen](engine::AsyncOperation& op) {
        if (op.failed()) return;
        GUIManager* g = GUIManager::Instance();
        if (!g) return;
        if (g->LayerUI()) g->LayerUI()->SetEnabled(true);
        if (UIPanel* panel = g->NewPanel(screen)) panel->OnAppear(0);
    });
}

bool Shortcut::CanWatchGemAds() {
    const UserProfile* user = UserProfile::Peek();
    const OtherData* other = user ? user->Other.get() : nullptr;
    // DiamonsAdsIndex counts the videos left, so 0 ends the offer. The cooldown bound is
    // inclusive: with kAdsCooldown at 6, a video taken at 12:00:00 allows the next from 12:00:06
    // on. Without a profile or its Other data the answer is false.
    return other && other->DiamonsAdsIndex > 0 &&
           other->DiamonsAdsTime.AddSeconds(kAdsCooldown) <= GameClock::Now();
}

void Shortcut::GoToDiamonsAds() {
    GUIManager* gui = Gui ? Gui.get() : GUIManager::Instance();
    // An open tooltip is dismissed first, whether or not a video can be offered.
    if (gui && gui->GetPanel(P::PopupTooltip)) gui->DismissPanelByID(P::PopupTooltip);
    // No video is offered without one left today or during the cooldown.
    if (CanWatchGemAds()) {
        // The callback runs later, so it holds a Ref and tests it before use instead of capturing
        // this.
        engine::Ref<Shortcut> self(this);
        Context::ShowVideoAds("DIAMONS_ADS", [self] {
            if (self) self->OnAdsComplete();
        });
    }
    // Runs right after the request without waiting for the video; OnAdsComplete refreshes the
    // badge again once the reward is handled.
    LocalNotification::RefreshBadge(S::DiamonsAds);
}

void Shortcut::OnAdsComplete() {
    if (!User) User = UserProfile::Peek();
    if (!User || !User->Other) return;
    // A completion that arrives when no video is left or too soon grants nothing.
    if (!CanWatchGemAds()) {
        engine::LogWarning(
            "[Shortcut] gem video completed without a video left or inside the cooldown: no reward");
        return;
    }
    RewardList reward;
    reward.Add(Reward("GEM", kAdsReward));
    // The reward, 50 gems by kAdsReward, is displayed only if the claim was applied and the UI has
    // set ShowReward.
    if (Applied(ClaimActions::VideoReward(*User, reward, GameClock::Now())) && UserDataLinks::ShowReward)
        UserDataLinks::ShowReward(reward, "", 5.0f);
    LocalNotification::RefreshBadge(S::DiamonsAds);
}

void Shortcut::OpenLink(const char* key) {
    std::optional<std::string> text = engine::Resources::LoadText("links.json");
    // The false argument turns parse exceptions off: broken JSON gives a discarded value and a
    // missing file gives null. Neither is an object, so both end in the warning below.
    nlohmann::json links = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!links.is_object() || !links.contains(key)) {
        engine::LogWarning(std::string("[Shortcut] links.json has no link '") + key + "'");
        return;
    }
    if (!links[key].is_string()) {
        // The wrong value is cut to 60 so that a large one can't flood the log.
        engine::LogWarning(std::string("[Shortcut] links.json: ") + key +
                           ": expected a text (an address), got " +
                           engine::Logger::Cut(links[key].dump(), 60) + "; nothing is opened");
        return;
    }
    engine::Browser::OpenURL(links[key].get<std::string>());
}
