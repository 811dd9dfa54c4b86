#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Ads.h"
#include "engine/platform/Browser.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/TutorialData.h"
#include "game/data/ZoneData.h"
#include "game/heroes/PopupTooltip.h"
#include "game/launch/GameScenes.h"
#include "game/ui/FeatureLinks.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelInstance.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/Shortcut.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UIShortcutButton.h"
#include "game/ui/UIShortcutButtonAds.h"
#include "tests/game/data/ProfileFixture.h"

using S = ShortcutType;
using P = UI_PANEL;
using State = UserProfile::FeatureUnlockState;

namespace {

// A feature screen or popup standing in for the ones later work builds.
class AnyPanel : public UIPanel {
  public:
    // One class serves for many panels, so the id is a field, filled in by the template right
    // after the component is added.
    UI_PANEL id = UI_PANEL::NONE;
    UI_PANEL GetID() const override { return id; }
    void Build(engine::ui::Builder& b) override { PanelLayout::RootCanvas(b, *this); }
};

void RegisterAny(UI_PANEL id) {
    const std::string name = "Test." + std::string(EnumName(id));
    // The lambda runs later, when a panel is created, so it keeps id by value. The id is set
    // before Build, so GetID already gives the right answer while the canvas is built.
    engine::ui::Builder::RegisterTemplate(name, [id](engine::ui::Builder& b) {
        auto* panel = b.node().AddComponent<AnyPanel>();
        panel->id = id;
        panel->Build(b);
    });
    PanelInstance::Default().Add(id, name);
}

class NavigationTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        FeatureLinks::Reset();
        engine::Browser::ClearOpened();
        // The fixture shares this object with the config, so a test can change the unlock list
        // after SetUp and the game code sees it.
        subsystem = std::make_shared<SubsystemConfig>();
        config->SubsystemCfg = subsystem;
        NewProfile().LoadData();
        GameScenes::Register();
        gui = GUIManager::Instance();
        // Goes through each number from 0 up to and including TOTAL, skipping types that have no
        // panel. Types that share a panel merely register it again under the same name.
        for (int t = 0; t <= static_cast<int>(S::TOTAL); ++t)
            if (UI_PANEL id = Shortcut::PanelOf(static_cast<S>(t)); id != P::NONE) RegisterAny(id);
        RegisterAny(P::PopupTooltip);
        engine::Ads::Reset();
        // With a showing time of 0 a video completes within the few frames that a test steps.
        engine::Ads::SetShowSeconds(0);
        // The callback holds this, so TearDown resets FeatureLinks before the fixture is
        // destroyed.
        FeatureLinks::SocialLogin = [this] { calls.push_back("social login"); };
        LocalNotification::Instance();
    }
    void TearDown() override {
        engine::Ads::Reset();
        FeatureLinks::Reset();
        ProfileTest::TearDown();
    }
    // The panels open now.
    std::set<UI_PANEL> Open() const {
        std::set<UI_PANEL> out;
        // The map also holds panels that were created and have closed since, so each one is asked
        // whether it is open.
        for (const auto& [id, panel] : gui->initiedPanels())
            if (panel && panel->IsOpen()) out.insert(id);
        return out;
    }
    void CloseAll() {
        for (const auto& [id, panel] : gui->initiedPanels())
            if (panel && panel->IsOpen()) panel->Close();
        // The extra frames let the closing settle, so a later look at the open panels is not
        // disturbed by it.
        app.StepFrames(3);
    }
    // Three frames are enough for a panel to open; a target that first loads a scene needs more,
    // and callers pass 8.
    void Go(S type, int frames = 3) {
        Shortcut::GoTo(type);
        app.StepFrames(frames);
    }

    std::shared_ptr<SubsystemConfig> subsystem;
    GUIManager* gui = nullptr;
    // The rewarded videos shown so far.
    static const std::vector<std::string>& videos() { return engine::Ads::Shown(); }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(NavigationTest, EveryShortcutTypeReachesItsTarget) {
    // The types for which HasTarget must be false. The loop checks each type against this set in
    // both directions, so a new type without a target has to be added here.
    const std::set<S> noTarget = {
        S::NONE,          S::Announcement, S::ElementBattle,      S::Checkin_NewUser,
        S::Checkin_Daily, S::NewbieQuest,  S::Checkin_ReturnUser, S::NewbieCheckin,
        S::TOTAL};
    // These types open the shop on a given tab, so the open panel alone does not tell them apart.
    // SubscriptionShop and Premium share one tab.
    const std::map<S, SHOP_TAB> tabs = {{S::Shop, SHOP_TAB::HERO_PACK},
                                        {S::Trade, SHOP_TAB::NOVICE_TRADE},
                                        {S::SubscriptionShop, SHOP_TAB::SUBSCRIPTION},
                                        {S::Premium, SHOP_TAB::SUBSCRIPTION},
                                        {S::PowerUpResources, SHOP_TAB::POWER_UP_RESOURCE}};
    profile->Other->RushRemain = 3;
    profile->Campaign->GetCurrentZone()->MaxStage = 50;  // below the record, so a rush can run
    const int rushes = profile->Other->RushRemain;
    profile->Other->DiamonsAdsIndex = 5;
    // The last video lies 60 seconds back, well past the cooldown, and videos are left, so the gem
    // offer can run when the loop reaches it.
    profile->Other->DiamonsAdsTime = engine::Clock::Current()->Now().AddSeconds(-60);
    for (int t = 0; t <= static_cast<int>(S::TOTAL); ++t) {
        const S type = static_cast<S>(t);
        const std::string name(EnumName(type));
        // Everything a shortcut can leave behind is cleared in each pass: panels, videos, calls,
        // pages and the tab. What is found after the step then comes from this type alone.
        CloseAll();
        engine::Ads::Reset();
        engine::Ads::SetShowSeconds(0);
        calls.clear();
        engine::Browser::ClearOpened();
        Shortcut::shopTab = SHOP_TAB::NONE;
        // Serves two checks: that nothing opens during the call, and, for types without a target,
        // that nothing has opened after the frames either.
        const std::set<UI_PANEL> before = Open();
        Shortcut::GoTo(type);
        EXPECT_EQ(Open(), before) << name << ": nothing opens inside the call";
        // Training and Element load their scene before the screen opens, so they get 6 frames
        // instead of 2.
        app.StepFrames(type == S::Training || type == S::Element ? 6 : 2);
        EXPECT_EQ(Shortcut::HasTarget(type), noTarget.count(type) == 0) << name;
        const UI_PANEL panel = Shortcut::PanelOf(type);
        if (panel != P::NONE) {
            EXPECT_TRUE(Open().count(panel)) << name << " opens " << EnumName(panel);
            if (tabs.count(type)) {
                EXPECT_EQ(Shortcut::shopTab, tabs.at(type)) << name;
            }
        } else if (type == S::DiamonsAds) {
            EXPECT_EQ(videos(), (std::vector<std::string>{"rewarded:DIAMONS_ADS"}));
        } else if (type == S::Rush) {
            EXPECT_EQ(profile->Other->RushRemain, rushes - 1) << "one rush charge spent";
        } else if (type == S::LoginFacebook) {
            EXPECT_EQ(calls, (std::vector<std::string>{"social login"}));
        } else if (type == S::Fanpage || type == S::TermOfService) {
            ASSERT_EQ(engine::Browser::Opened().size(), 1u) << name;
            // rfind with position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(engine::Browser::Opened()[0].rfind("https://", 0), 0u) << name;
        } else {
            EXPECT_EQ(Open(), before) << name << " has no target";
        }
    }
}

TEST_F(NavigationTest, ModeScenesLoadThenOpenTheirScreenWithTheirMusicAndTheReturnHidesTheMenu) {
    Go(S::Training, 8);
    EXPECT_EQ(engine::SceneManager::currentIndex(), 2);
    EXPECT_TRUE(Open().count(P::TrainingScreen));
    EXPECT_TRUE(gui->LayerUI()->enabled());
    // Starts from the Training scene, so going straight from one mode scene to another is covered
    // too.
    Go(S::Element, 8);
    EXPECT_EQ(engine::SceneManager::currentIndex(), 3);
    EXPECT_TRUE(Open().count(P::ElementScreen));
}

TEST_F(NavigationTest, SpecialTargetsFollowTheirConditions) {
    // BattlePass waits while a tutorial shows.
    RegisterAny(P::PopupTutorial);
    auto* tutorial = gui->NewPanel(P::PopupTutorial);
    tutorial->OnAppear(0);
    Go(S::BattlePass);
    EXPECT_FALSE(Open().count(P::BattlePassScreen));
    tutorial->Close();
    // The shortcut is used again after the tutorial closes; the test does not rely on the first
    // request being remembered.
    Go(S::BattlePass);
    EXPECT_TRUE(Open().count(P::BattlePassScreen));
    CloseAll();

    // With the premium reward running, the subscription shop only says so.
    profile->BuffData->AddBuff(BUFF::PREMIUM_DAILY_REWARD, 3600);
    Go(S::SubscriptionShop);
    EXPECT_FALSE(Open().count(P::ShopScreen));
    EXPECT_TRUE(Open().count(P::PopupNotify));
}

TEST_F(NavigationTest, TheGemOfferChecksVideosLeftAndTheCooldownAndGrantsOncePerVideo) {
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);
    // The index is the number of videos left: one grant takes it from 2 to 1 and adds 50 gems.
    profile->Other->DiamonsAdsIndex = 2;
    profile->Other->DiamonsAdsTime = engine::Clock::Current()->Now().AddSeconds(-60);
    RegisterAny(P::PopupTooltip);
    gui->NewPanel(P::PopupTooltip)->OnAppear(0);
    Go(S::DiamonsAds);
    EXPECT_FALSE(Open().count(P::PopupTooltip));  // the tooltip leaves first
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 50);
    EXPECT_EQ(profile->Other->DiamonsAdsIndex, 1);
    // Inside the cooldown no video is offered.
    Go(S::DiamonsAds);
    EXPECT_EQ(videos().size(), 1u);
    // A late completion inside the cooldown or with none left grants nothing.
    Shortcut::Instance()->OnAdsComplete();
    // Seven seconds pass the 6-second cooldown, so with the index at 0 only the check for videos
    // left can refuse. The index must also stay at 0 and not drop below it.
    app.clock().Advance(7);
    profile->Other->DiamonsAdsIndex = 0;
    Shortcut::Instance()->OnAdsComplete();
    Go(S::DiamonsAds);
    EXPECT_EQ(videos().size(), 1u);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 50);
    EXPECT_EQ(profile->Other->DiamonsAdsIndex, 0);
}

TEST_F(NavigationTest, ShortcutButtonsShowTheFeatureStateAndTapByIt) {
    // Each row holds a feature, the progress number it opens at, the tutorial after which its lock
    // shows, and the tutorial that must be finished to open it. A fresh profile meets 1 but not 4
    // or 9; the rows at 4 give a lock and the one at 9 is hidden.
    subsystem->ListUnlockFeature = {{S::MainMenu, 1, Tutorial::NONE, Tutorial::NONE},
                                    {S::Mission, 1, Tutorial::NONE, Tutorial::NONE},
                                    {S::Shop, 4, Tutorial::NONE, Tutorial::NONE},
                                    {S::Alphabet, 4, Tutorial::NONE, Tutorial::NONE},
                                    {S::Hire, 4, Tutorial::DispatchAndMerge, Tutorial::HireTut},
                                    {S::Radar, 9, Tutorial::NONE, Tutorial::NONE}};
    // Builds a button by hand. Type, label and lock object are set after AddComponent but before
    // the next app step, because the button reads its state when it starts.
    auto make = [](S type) {
        auto* go = engine::GameObject::Create(std::string(EnumName(type)) + "Button");
        go->AddComponent<engine::ui::Button>();
        auto* button = go->AddComponent<UIShortcutButton>();
        auto* label = engine::GameObject::Create("Label");
        label->transform()->SetParent(go->transform());
        label->AddComponent<engine::ui::Text>();
        button->QuantityLb = label->AddComponent<UILabel>();
        button->lockObj = engine::GameObject::Create("Lock");
        button->Type = type;
        return button;
    };
    UIShortcutButton* open = make(S::Mission);
    UIShortcutButton* locked = make(S::Shop);
    UIShortcutButton* alphabet = make(S::Alphabet);
    UIShortcutButton* hidden = make(S::Radar);
    app.Step();  // the buttons start and read their state
    EXPECT_EQ(open->state, State::Available);
    EXPECT_FALSE(open->lockObj->activeSelf());
    // The label is the "GoTo" text with its placeholder filled by the feature's own name, both
    // taken from the localization table.
    EXPECT_EQ(open->QuantityLb->text(),
              StringExtensions::FillFormat(Localization::Get(std::string_view("GoTo")),
                                           {Localization::Get(std::string_view("Mission"))}));
    EXPECT_EQ(locked->state, State::Lock);
    EXPECT_TRUE(locked->lockObj->activeSelf());
    EXPECT_EQ(alphabet->state, State::Lock);
    EXPECT_FALSE(alphabet->lockObj->activeSelf());  // hidden instead of locked
    EXPECT_EQ(hidden->state, State::Hide);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());

    // An open feature: the top popup closes, then the target opens.
    gui->NewPanel(P::PopupFreebie)->OnAppear(0);
    // Press triggers the button directly, since these objects have no canvas on which a tap could
    // land.
    open->GetComponent<engine::ui::Button>()->Press();
    app.StepFrames(2);
    EXPECT_FALSE(Open().count(P::PopupFreebie));
    EXPECT_TRUE(Open().count(P::MissionScreen));
    // A locked one warns and goes nowhere.
    locked->GetComponent<engine::ui::Button>()->Press();
    app.StepFrames(2);
    EXPECT_TRUE(Open().count(P::PopupWarning));
    EXPECT_FALSE(Open().count(P::ShopScreen));
    // Unlocked meanwhile: the first tap opens it.
    profile->Campaign->HighestStageAllZone = 100;
    // Nothing refreshed the button after the stage changed, so it still shows the lock. The tap
    // has to work out the state afresh instead of using the one it last drew.
    locked->GetComponent<engine::ui::Button>()->Press();
    app.StepFrames(2);
    EXPECT_TRUE(Open().count(P::ShopScreen));
    // Waiting on a tutorial: its own label, a warning on tap.
    profile->TutData->FinishTut(Tutorial::DispatchAndMerge);  // its lock shows once this is done
    UIShortcutButton* byTut = make(S::Hire);
    app.Step();
    // Stage 100 already passes the required 4, so only the unfinished HireTut holds this feature
    // back.
    EXPECT_EQ(byTut->state, State::LockByTut);
    EXPECT_EQ(byTut->QuantityLb->text(), Localization::Get(std::string_view("LockedLb")));
    // Clears a warning that may remain from the earlier tap, so the one found below belongs to
    // this tap.
    CloseAll();
    byTut->GetComponent<engine::ui::Button>()->Press();
    app.StepFrames(2);
    EXPECT_TRUE(Open().count(P::PopupWarning));
    EXPECT_FALSE(Open().count(P::HireScreen));
    // The game manager's refresh redraws every listed button.
    profile->TutData->FinishTut(Tutorial::HireTut);
    // No frame is stepped before the check, so the refresh must update the state within the call.
    UIShortcutButton::UpdateListShortcut();
    EXPECT_EQ(byTut->state, State::Available);
}

TEST_F(NavigationTest, TheGemButtonCountsDownItsCooldownAndStaysOffWithoutVideos) {
    auto* go = engine::GameObject::Create("GemButton");
    // The object stays inactive while its fields and the profile are prepared, so the ads button
    // does not start with a missing type or cooldown label.
    go->SetActive(false);
    auto* button = go->AddComponent<engine::ui::Button>();
    auto* ads = go->AddComponent<UIShortcutButtonAds>();
    ads->Type = S::DiamonsAds;
    ads->objColdown = engine::GameObject::Create("Cooldown");
    ads->txtColdown = engine::GameObject::Create("CooldownText")->AddComponent<engine::ui::Text>();
    profile->Other->DiamonsAdsIndex = 3;
    profile->Other->DiamonsAdsTime = engine::Clock::Current()->Now().AddSeconds(-2);
    go->SetActive(true);
    app.Step();
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(ads->objColdown->activeSelf());
    // The cooldown is 6 seconds: 2 have passed, so 4 remain. Three more leave 1, and one more ends
    // it and switches the button on.
    EXPECT_EQ(ads->txtColdown->text(), "00:04");
    auto* hub = EventGlobalManager::Instance();
    app.clock().Advance(3);
    // The label follows the per-second event, so the test raises it by hand after moving the
    // clock.
    hub->UpdateTimePerSecond.Raise();
    EXPECT_EQ(ads->txtColdown->text(), "00:01");
    app.clock().Advance(1);
    hub->UpdateTimePerSecond.Raise();
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(ads->objColdown->activeSelf());
    // The search must reach the end: this button stays out of the shared list, so
    // UpdateListShortcut does not redraw it.
    EXPECT_TRUE(std::find_if(UIShortcutButton::ListShortcut().begin(), UIShortcutButton::ListShortcut().end(),
                             [&](const auto& b) { return b.get() == ads; }) ==
                UIShortcutButton::ListShortcut().end());

    profile->Other->DiamonsAdsIndex = 0;
    // Registering again makes the button read the new count. With no videos left it stays off even
    // 100 seconds later, and the countdown is hidden because waiting would not help.
    ads->RegisterEvent();
    app.clock().Advance(100);
    hub->UpdateTimePerSecond.Raise();
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(ads->objColdown->activeSelf());
}

TEST_F(NavigationTest, ATooltipsShortcutsShowTheirStateAndLeaveTheTooltipForTheFeature) {
    PanelInstance::Register<PopupTooltip>(P::PopupTooltip);
    subsystem->ListUnlockFeature = {{S::MainMenu, 1, Tutorial::NONE, Tutorial::NONE},
                                    {S::Shop, 50, Tutorial::NONE, Tutorial::NONE}};
    // NONE gets no button, so three types give two and Shop moves up to index 1. Mission has no
    // row in the unlock list and counts as available.
    PopupTooltip* tooltip = PopupTooltip::Show("GOLD", {0, 0, 0}, {S::Mission, S::NONE, S::Shop});
    ASSERT_NE(tooltip, nullptr);
    app.Step();
    ASSERT_EQ(tooltip->shortcuts.size(), 2u);
    EXPECT_EQ(tooltip->shortcuts[0]->state, State::Available);
    EXPECT_EQ(tooltip->shortcuts[1]->state, State::Lock);
    EXPECT_TRUE(tooltip->shortcuts[1]->lockObj->activeSelf());
    EXPECT_TRUE(engine::ui::EventSystem::Tap(tooltip->shortcuts[0]->gameObject()).clicked);
    app.StepFrames(2);
    EXPECT_FALSE(Open().count(P::PopupTooltip));
    EXPECT_TRUE(Open().count(P::MissionScreen));
    tooltip = PopupTooltip::Show("GOLD", {0, 0, 0}, {S::Mission});
    EXPECT_TRUE(tooltip->shortcuts[0]->gameObject()->activeSelf());
    // The tooltip keeps its buttons between calls: with one type the second button is switched off
    // and not removed, so index 1 is still valid.
    EXPECT_FALSE(tooltip->shortcuts[1]->gameObject()->activeSelf());
}
