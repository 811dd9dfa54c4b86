/*
 * Builds the canvas layers and opens, tracks and closes the panels on them. NewPanel reuses or
 * instantiates a panel, enters it in the list its type calls for and returns it active; running
 * OnAppear is left to the caller. The popup list and screen stack then decide what the back key
 * closes, which screen comes next and when a queued popup may open. Panels are held through
 * references that can go dead, so lists are pruned or checked before use. OnCreated has to build
 * the layers before Init fills them.
 */
#include "game/ui/GUIManager.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberFormat.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "game/config/enums/SCENE_INDEX.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/ui/IMainMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/ProfileNotices.h"
#include "game/ui/ScreenSplash.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIPanel.h"

using engine::GameObject;
using engine::Ref;

namespace {

template <typename T>
void EraseRef(std::vector<Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return r.get() == item; });
}

template <typename T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; });
}

// Walks from the last child down, so a child leaving the list cannot shift the indices still to be
// visited.
void DestroyChildren(engine::ui::Canvas* layer) {
    if (!layer) return;
    engine::Transform* t = layer->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

}  // namespace

void GUIManager::OnCreated() {
    // A splash reload brings a second manager; the first one stays.
    GUIManager* first = Peek();
    // The extra manager leaves before it builds layers or registers itself, so the panels and
    // lists of the first one stay in use.
    if (Context::isInit && first && first != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (!root_) BuildLayers();
    EmptyLayers();
    Singleton<GUIManager>::OnCreated();
    ProfileNotices::Connect();
    if (ballObj_) ballObj_->SetActive(false);
    if (supplyObj_) supplyObj_->SetActive(false);
}

// The gaps of ten between the sorting orders leave room to put a canvas between two layers without
// renumbering the others.
void GUIManager::BuildLayers() {
    // The layers draw in this order, each above the one before.
    engine::ui::Builder b(*gameObject());
    b.AddCanvas(0, &root_).AddRaycaster();
    b.Canvas("layerUI_", 10, &layerUI_);
    b.Canvas("layerScreen_", 20, &layerScreen_);
    b.Canvas("layerPopup_", 30, &layerPopup_);
    b.Canvas("layerNotify_", 40, &layerNotify_);
    b.Canvas("layerTutorial_", 50, &layerTutorial_);
    b.Canvas("layerLoading_", 60, &layerLoading_);
    engine::ui::EventSystem::Ensure();
}

// Leaves layerUI_ and layerLoading_ alone; only layers whose content is opened anew are emptied.
void GUIManager::EmptyLayers() {
    DestroyChildren(layerScreen_.get());
    DestroyChildren(layerPopup_.get());
    DestroyChildren(layerNotify_.get());
    DestroyChildren(layerTutorial_.get());
}

void GUIManager::Init() {
    EmptyLayers();
    ReloadCamera();
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnStartLoadScene.AddListener(this, &GUIManager::StartLoading);
        hub->OnFinishLoadScene.AddListener(this, &GUIManager::ReloadCamera);
    }
    ScreenSplash::Show();
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnActiveClickHero.AddListener(this, &GUIManager::ActiveBgHoldHero);
        hub->OnDeactiveClickHero.AddListener(this, &GUIManager::DeactiveBgHoldHero);
        hub->OnReloadData.AddListener(this, &GUIManager::ReloadScene);
    }
}

// Passes false to ClearGUI because the splash scene is being loaded, so a jump to the main menu
// would be out of place. The splash is shown after the clear, which closes active panels this
// manager has built.
void GUIManager::ReloadScene() {
    StartRoutine(Context::LoadSceneAsync(EnumToInt(SCENE_INDEX::SPLASH)));
    if (layerUI_) layerUI_->SetEnabled(false);
    ClearGUI(false);
    ScreenSplash::Show();
}

// This manager's own table wins over the shared default one, so an entry in prefabs_ replaces the
// template for that panel.
const std::string* GUIManager::GetPrefab(UI_PANEL id) const {
    if (const std::string* name = prefabs_.Find(id)) return name;
    return PanelInstance::Default().Find(id);
}

engine::ui::Canvas* GUIManager::GetRootByType(PANEL_TYPE type) const {
    switch (type) {
        case PANEL_TYPE::UI:
            return layerUI_.get();
        case PANEL_TYPE::SCREEN:
            return layerScreen_.get();
        case PANEL_TYPE::POPUP:
            return layerPopup_.get();
        case PANEL_TYPE::NOTIFICATION:
            return layerNotify_.get();
        case PANEL_TYPE::TUTORIAL:
            return layerTutorial_.get();
        case PANEL_TYPE::LOADING:
            return layerLoading_.get();
        default:
            return root_.get();
    }
}

// Null both for a panel never built and for one destroyed since; NewPanel then builds it again and
// overwrites the old entry.
UIPanel* GUIManager::GetPanel(UI_PANEL id) const {
    auto it = initiedPanels_.find(id);
    return it == initiedPanels_.end() ? nullptr : it->second.get();
}

// Dead entries must go before a list is tested for being empty: a destroyed popup left in
// showingPopups_ would hold back the popup queue.
void GUIManager::Prune() {
    auto dead = [](const Ref<UIPanel>& r) { return !r; };
    std::erase_if(showingPopups_, dead);
    std::erase_if(showingNotifications_, dead);
    std::erase_if(screenStack_, dead);
}

UIPanel* GUIManager::GetCurrentScreen() const {
    for (auto it = screenStack_.rbegin(); it != screenStack_.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

UIPanel* GUIManager::GetTopPopup() const {
    for (auto it = showingPopups_.rbegin(); it != showingPopups_.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

bool GUIManager::IsMainScreenFree() const {
    const UIPanel* screen = GetCurrentScreen();
    return screen && screen->GetID() == UI_PANEL::MainScreen && !GetTopPopup();
}

void GUIManager::ShowBallAndScreen(bool on) {
    if (ballObj_) ballObj_->SetActive(on);
    if (screen_) screen_->SetActive(on);
}

void GUIManager::SetPopupLoading(PopupLoading* popup) {
    popupLoading_ = popup;
}

// Returns null, with an error logged, when there is no template or the template holds no UIPanel;
// no list has been changed for the panel by then.
UIPanel* GUIManager::NewPanel(UI_PANEL id) {
    Prune();
    const PANEL_TYPE type = GetPanelType(id);
    UIPanel* panel = GetPanel(id);
    if (!panel) {
        const std::string* name = GetPrefab(id);
        if (!name) {
            engine::LogError(fmt::format("GUIManager: no template for the panel {}", EnumName(id)));
            return nullptr;
        }
        engine::ui::Canvas* layer = GetRootByType(type);
        GameObject* go = engine::Object::Instantiate(*name, layer ? layer->transform() : transform());
        panel = go ? go->GetComponent<UIPanel>() : nullptr;
        if (!panel) {
            engine::LogError(fmt::format("GUIManager: the template {} builds no panel", *name));
            if (go) engine::Object::Destroy(go);
            return nullptr;
        }
        // A mismatch is only warned about. The panel is still stored under the requested id, so
        // later lookups must use that id and not the panel's own.
        if (panel->GetID() != id)
            engine::LogWarning(fmt::format("GUIManager: the template {} builds the panel {}", *name,
                                           EnumName(panel->GetID())));
        go->SetName(std::string(EnumName(id)));
        initiedPanels_[id] = panel;
    }

    switch (type) {
        case PANEL_TYPE::POPUP:
            // Erasing before adding keeps a reopened popup in the list once and moves it to the
            // end, where GetTopPopup looks first.
            EraseRef(showingPopups_, panel);
            showingPopups_.emplace_back(panel);
            break;
        case PANEL_TYPE::TUTORIAL:
            EraseRef(showingPopups_, panel);
            break;
        case PANEL_TYPE::NOTIFICATION:
            if (!Contains(showingNotifications_, panel)) showingNotifications_.emplace_back(panel);
            break;
        // UI and LOADING panels land here along with SCREEN ones, so they also close the current
        // screen and join the stack. Reopening A with the stack at A, B, C gives B, C, A: a screen
        // is in the stack at most once.
        default: {
            UIPanel* current = GetCurrentScreen();
            if (current && current->gameObject()->activeSelf()) current->Close(false);
            if (Contains(screenStack_, panel))
                MakeElementToTopStack(panel);
            else
                screenStack_.emplace_back(panel);
            break;
        }
    }
    // Drawing order within a layer follows sibling order, so a reused panel must be moved last to
    // appear above its neighbours.
    panel->transform()->SetAsLastSibling();
    panel->gameObject()->SetActive(true);
    return panel;
}

void GUIManager::MakeElementToTopStack(UIPanel* panel) {
    EraseRef(screenStack_, panel);
    screenStack_.emplace_back(panel);
}

// Drops the top screen and reopens the one below. With MainScreen, A, B the first call closes B
// and reopens A; the next closes A and goes to the main menu through Shortcut, as it also does
// when nothing is left below.
void GUIManager::GoBackLastScreen() {
    Prune();
    if (!screenStack_.empty()) {
        Ref<UIPanel> top = screenStack_.back();
        screenStack_.pop_back();
        top->Close(false);
    }
    UIPanel* below = GetCurrentScreen();
    if (!below || below->GetID() == UI_PANEL::MainScreen) {
        Shortcut::GoTo(ShortcutType::MainMenu);
        return;
    }
    // NewPanel only activates the panel, so OnAppear has to be run here as for a first opening.
    if (UIPanel* panel = NewPanel(below->GetID())) panel->OnAppear(0.0f);
}

// Updates the lists without closing the panel; callers that want it closed do that first.
// Dismissing the current screen leads to the main menu, except for MainScreen itself, which would
// otherwise be sent to where it already is.
void GUIManager::Dismiss(UIPanel* panel) {
    if (!panel) return;
    EraseRef(showingPopups_, panel);
    EraseRef(showingNotifications_, panel);
    if (panel == GetCurrentScreen() && panel->GetID() != UI_PANEL::MainScreen)
        Shortcut::GoTo(ShortcutType::MainMenu);
}

void GUIManager::DismissTopPopup() {
    UIPanel* top = GetTopPopup();
    if (!top) return;
    top->Close();
    Dismiss(top);
}

void GUIManager::DismissPanelByID(UI_PANEL id) {
    UIPanel* panel = GetPanel(id);
    if (!panel) return;
    panel->Close();
    Dismiss(panel);
}

void GUIManager::AddPopupQueue(std::function<void()> opener) {
    if (!opener) return;
    queuePopup_.push_back(std::move(opener));
    CheckPopupQueue();
}

// Opens at most one popup per call. While a popup or tutorial is showing, or the SetupName
// tutorial is not done, the queue stays as it is until a later call.
void GUIManager::CheckPopupQueue() {
    Prune();
    if (queuePopup_.empty() || !showingPopups_.empty()) return;
    if (TutorialHelper::IsShowingTut() || !TutorialHelper::IsDone(Tutorial::SetupName)) return;
    // The opener is taken off the queue before it runs, so a nested AddPopupQueue or
    // CheckPopupQueue cannot start it a second time.
    std::function<void()> opener = std::move(queuePopup_.front());
    queuePopup_.pop_front();
    opener();
}

void GUIManager::ClearGUI(bool gotoMain) {
    // Copy first: closing may open queued popups and so add panels.
    std::vector<Ref<UIPanel>> panels;
    for (auto& [id, panel] : initiedPanels_)
        if (panel) panels.push_back(panel);
    for (Ref<UIPanel>& panel : panels) {
        // The reference is checked again at its turn, since closing an earlier panel may have
        // destroyed or hidden this one.
        if (!panel || !panel->gameObject()->activeSelf()) continue;
        // What is taken down is no longer open: its listeners go and the
        // lists follow, so the popup queue and the bars start afresh.
        panel->ReleaseListeners();
        panel->CloseImmediately();
        EraseRef(showingPopups_, panel.get());
        EraseRef(showingNotifications_, panel.get());
    }
    if (gotoMain) Shortcut::GoTo(ShortcutType::MainMenu);
}

void GUIManager::ShowGUI() {
    if (layerPopup_) layerPopup_->SetEnabled(true);
    if (layerScreen_) layerScreen_->SetEnabled(true);
    if (backgroundRoot_) backgroundRoot_->SetActive(true);
}

void GUIManager::HideGUI() {
    if (layerPopup_) layerPopup_->SetEnabled(false);
    if (layerScreen_) layerScreen_->SetEnabled(false);
    if (backgroundRoot_) backgroundRoot_->SetActive(false);
}

void GUIManager::StartGamePlay() {
    if (ballObj_) ballObj_->SetActive(true);
    if (supplyObj_) supplyObj_->SetActive(true);
}

void GUIManager::ReloadCamera() {
    if (root_ && mainCamera_) root_->SetWorldCamera(mainCamera_.get());
}

void GUIManager::StartLoading() {
    if (loadingUI_) loadingUI_->SetActive(true);
}

// Hits on objects outside the "UI" layer do not count, so a raycast target elsewhere does not make
// the pointer seem to be over the interface.
bool GUIManager::HasElementAtMousePos() const {
    for (const engine::ui::RaycastResult& hit :
         engine::ui::EventSystem::RaycastAll(engine::ui::Input::mousePosition()))
        if (hit.gameObject && hit.gameObject->layerName() == "UI") return true;
    return false;
}

void GUIManager::ActiveBgHoldHero(HERO code) {
    if (EnumToInt(code) > 11 && bgHoldHero_) bgHoldHero_->SetActive(true);
}

void GUIManager::DeactiveBgHoldHero() {
    if (bgHoldHero_) bgHoldHero_->SetActive(false);
}

void GUIManager::Update() {
    if (engine::ui::Input::backKeyDown()) OnBackKey();
}

// Handles one thing per press: the top popup, else the current screen. On MainScreen an open menu
// is hidden first, and only a further press asks whether to quit. A showing tutorial swallows the
// key.
void GUIManager::OnBackKey() {
    if (TutorialHelper::IsShowingTut()) return;
    UIPanel* target = GetTopPopup();
    if (!target) target = GetCurrentScreen();
    if (!target) return;
    if (target->GetID() != UI_PANEL::MainScreen) {
        target->Close();
        return;
    }
    auto* menu = dynamic_cast<IMainMenu*>(target);
    if (menu && menu->IsShowingMenu()) {
        menu->HideMenu();
        return;
    }
    PopupConfirm::Show(
        Localization::Get("QuitGameTitle"), Localization::Get("QuitGameContent"), Localization::Get("Quit"),
        [] { Context::ExitGame(); }, true, "", nullptr);
}

engine::Routine GUIManager::TextAnim(UILabel* label, std::int64_t oldValue, std::int64_t newValue) {
    if (!label) co_return;
    // The label may be destroyed while the routine waits, so the loop goes through a reference it
    // can test and not the raw pointer.
    engine::Ref<UILabel> target(label);
    const double step = engine::Time::fixedDeltaTime();
    const double increment = step * (static_cast<double>(newValue - oldValue) / 0.3) * 0.5;
    // Each step is cut to a whole number, so an increment below 1 would never move the count;
    // small changes are written at once instead.
    if (std::abs(increment) <= 1.0) {
        label->SetText(engine::NumberFormat::Grouped(static_cast<long long>(newValue)));
        co_return;
    }
    co_await engine::WaitFixed();
    double elapsed = 0.0;
    std::int64_t shown = oldValue;
    for (;;) {
        if (!target) co_return;
        elapsed += engine::Time::fixedDeltaTime();
        shown += static_cast<std::int64_t>(increment);
        if (elapsed >= 0.3) {
            target->SetText(engine::NumberFormat::Grouped(static_cast<long long>(newValue)));
            co_return;
        }
        target->SetText(engine::NumberFormat::Grouped(static_cast<long long>(shown)));
        co_await engine::WaitFixed();
    }
}

// Moves the fill at an even rate for one second: from 0.2 to 0.7 with a 0.02 s step it grows by
// 0.01 each time. The value is not clamped here.
engine::Routine GUIManager::ProgressAnim(engine::ui::Image* image, float oldValue, float newValue) {
    if (!image) co_return;
    engine::Ref<engine::ui::Image> target(image);
    float value = oldValue;
    const float increment = (newValue - oldValue) * engine::Time::fixedDeltaTime();
    double elapsed = 0.0;
    for (;;) {
        co_await engine::WaitFixed();
        if (!target) co_return;
        elapsed += engine::Time::fixedDeltaTime();
        value += increment;
        target->SetFillAmount(value);
        if (elapsed >= 1.0) {
            // Setting newValue outright removes the rounding built up by the repeated additions
            // and any overshoot of the last step.
            target->SetFillAmount(newValue);
            co_return;
        }
    }
}
