/*
 * Gives panel tests a headless app, a profile whose tutorials are done, a fixed text table and
 * probe panels in place of real ones. The probes write their register, unregister and hide calls
 * to one shared journal, so a test can check the order of events across panels. For each test the
 * default panel list is emptied first, then the main probe is registered and the panel manager
 * fetched; Open creates a panel through that manager and makes it appear.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/data/TutorialData.h"
#include "game/data/UserProfile.h"
#include "game/ui/GUIManager.h"
#include "game/ui/IMainMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelInstance.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UIPanel.h"
#include "support/HeadlessApp.h"
#include "support/PrefsFixture.h"

namespace panel_test {

// What the probe panels did, in order.
inline std::vector<std::string>& Journal() {
    // One log for the whole program that lives on between tests, which is why SetUp clears it.
    static std::vector<std::string> log;
    return log;
}

// A panel with one close button that writes its listener changes to the journal.
template <UI_PANEL Id>
class Probe : public UIPanel {
  public:
    engine::ui::Button* closeButton = nullptr;
    // Goes up on register and down on unregister: 1 while wired, 0 after a balanced pair, 2 after
    // a double registration.
    int registered = 0;

    UI_PANEL GetID() const override { return Id; }
    void Build(engine::ui::Builder& b) override {
        PanelLayout::RootCanvas(b, *this);
        b.Button("Close", &closeButton).Size(200, 100);
    }
    void RegisterEvent() override {
        ++registered;
        // Build fills in closeButton, so it must have run before this. UnregisterEvent has to name
        // the same object and method to take the listener off again.
        closeButton->onClick.AddListener(this, &UIPanel::Close);
        Journal().push_back(std::string(EnumName(Id)) + " register");
    }
    void UnregisterEvent() override {
        --registered;
        closeButton->onClick.RemoveListener(this, &UIPanel::Close);
        Journal().push_back(std::string(EnumName(Id)) + " unregister");
    }
    void Hide() override {
        // Written before the base call, so whatever that call journals in turn comes after it.
        Journal().push_back(std::string(EnumName(Id)) + " hide");
        UIPanel::Hide();
    }
};

// The main screen with a menu.
class MainProbe : public Probe<UI_PANEL::MainScreen>, public IMainMenu {
  public:
    bool menuOpen = false;
    bool IsShowingMenu() const override { return menuOpen; }
    void HideMenu() override { menuOpen = false; }
};

using ScreenA = Probe<UI_PANEL::HeroScreen>;
using ScreenB = Probe<UI_PANEL::AcademyScreen>;
using PopupA = Probe<UI_PANEL::PopupWin>;
using PopupB = Probe<UI_PANEL::PopupLose>;
using TutorialProbe = Probe<UI_PANEL::PopupTutorial>;
using BarProbe = Probe<UI_PANEL::BottomNotification>;

// Empties the default panel list for one test and puts it back afterwards:
// the list outlives the test, so a template an earlier test registered (the
// real panel, or another probe) would otherwise build under a probe's id and
// NewPanel<Probe> would come back null.
class FreshPanelList {
  public:
    FreshPanelList() : saved_(std::move(PanelInstance::Default().Instances)) {
        // A moved-from vector is only promised to be valid, not empty, hence the explicit clear.
        PanelInstance::Default().Instances.clear();
    }
    ~FreshPanelList() { PanelInstance::Default().Instances = std::move(saved_); }
    FreshPanelList(const FreshPanelList&) = delete;
    FreshPanelList& operator=(const FreshPanelList&) = delete;

  private:
    std::vector<PanelInstance::Entry> saved_;
};

inline constexpr const char* kTable =
    "KEY,English,Vietnamese\n"
    "QuitGameTitle,Quit game,Thoát\n"
    "QuitGameContent,Leave now?,Rời đi?\n"
    "Quit,Quit,Thoát\n"
    "ConfirmLb,Confirm,Xác nhận\n"
    "CancelLb,Cancel,Hủy\n"
    "Start,Start,Bắt đầu\n"
    "ShopLb,Shop,Cửa hàng\n"
    "Help_DailyBoss_FIRE,Fire boss,\n"
    "Help_DailyBoss_FIRE_des,Use Water heroes here,\n";

class PanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ui::Input::Reset();
        Localization::Reset();
        // The requested name is ignored: whatever is asked for, the same table comes back.
        Localization::loadFunction = [](std::string_view) { return std::optional<std::string>(kTable); };
        Journal().clear();
        // Every tutorial done, so nothing holds the popup queue.
        profile = engine::GameObject::Create("UserProfile")->AddComponent<UserProfile>();
        profile->TutData = std::make_shared<TutorialData>();
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        // The panels member was built before SetUp runs, so the list is already empty here and no
        // earlier template competes for this id.
        PanelInstance::Register<MainProbe>(UI_PANEL::MainScreen);
        gui = GUIManager::Instance();
        ASSERT_NE(gui, nullptr);
    }
    void TearDown() override {
        Localization::Reset();
        engine::ui::Input::Reset();
    }

    template <typename T>
    T* Open(UI_PANEL id, float dismissTimer = 0.0f) {
        T* panel = gui->NewPanel<T>(id);
        if (panel) panel->OnAppear(dismissTimer);
        return panel;
    }
    void PressBack() {
        engine::ui::Input::InjectKeyPress(engine::ui::KeyCode::Escape);
        app.Step();
        app.Step();
    }
    // Also false for null, and for an object that is itself active under an inactive parent.
    static bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    // Declared first so that it is destroyed last: the saved list returns only after app and prefs
    // are gone.
    FreshPanelList panels;
    testing_support::PrefsFixture prefs;
    testing_support::HeadlessApp app;
    GUIManager* gui = nullptr;
    UserProfile* profile = nullptr;
};

}  // namespace panel_test
