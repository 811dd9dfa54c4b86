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

void DestroyChildren(engine::ui::Canvas* layer) {
    if (!layer) return;
    engine::Transform* t = layer->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

}  // namespace

void GUIManager::OnCreated() {
    // A splash reload brings a second manager; the first one stays.
    GUIManager* first = Peek();
    if (Context::isInit && first && first != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (!Root) BuildLayers();
    EmptyLayers();
    Singleton<GUIManager>::OnCreated();
    ProfileNotices::Connect();
    if (ballObj) ballObj->SetActive(false);
    if (supplyObj) supplyObj->SetActive(false);
}

void GUIManager::BuildLayers() {
    // The layers draw in this order, each above the one before.
    engine::ui::Builder b(*gameObject());
    b.AddCanvas(0, &Root).AddRaycaster();
    b.Canvas("LayerUI", 10, &LayerUI);
    b.Canvas("LayerScreen", 20, &LayerScreen);
    b.Canvas("LayerPopup", 30, &LayerPopup);
    b.Canvas("LayerNotify", 40, &LayerNotify);
    b.Canvas("LayerTutorial", 50, &LayerTutorial);
    b.Canvas("LayerLoading", 60, &LayerLoading);
    engine::ui::EventSystem::Ensure();
}

void GUIManager::EmptyLayers() {
    DestroyChildren(LayerScreen.get());
    DestroyChildren(LayerPopup.get());
    DestroyChildren(LayerNotify.get());
    DestroyChildren(LayerTutorial.get());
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

void GUIManager::ReloadScene() {
    StartRoutine(Context::LoadSceneAsync(EnumToInt(SCENE_INDEX::SPLASH)));
    if (LayerUI) LayerUI->SetEnabled(false);
    ClearGUI(false);
    ScreenSplash::Show();
}

const std::string* GUIManager::GetPrefab(UI_PANEL id) const {
    if (const std::string* name = Prefabs.Find(id)) return name;
    return PanelInstance::Default().Find(id);
}

engine::ui::Canvas* GUIManager::GetRootByType(PANEL_TYPE type) const {
    switch (type) {
        case PANEL_TYPE::UI:
            return LayerUI.get();
        case PANEL_TYPE::SCREEN:
            return LayerScreen.get();
        case PANEL_TYPE::POPUP:
            return LayerPopup.get();
        case PANEL_TYPE::NOTIFICATION:
            return LayerNotify.get();
        case PANEL_TYPE::TUTORIAL:
            return LayerTutorial.get();
        case PANEL_TYPE::LOADING:
            return LayerLoading.get();
        default:
            return Root.get();
    }
}

UIPanel* GUIManager::GetPanel(UI_PANEL id) const {
    auto it = initiedPanels.find(id);
    return it == initiedPanels.end() ? nullptr : it->second.get();
}

void GUIManager::Prune() {
    auto dead = [](const Ref<UIPanel>& r) { return !r; };
    std::erase_if(showingPopups, dead);
    std::erase_if(showingNotifications, dead);
    std::erase_if(ScreenStack, dead);
}

UIPanel* GUIManager::GetCurrentScreen() const {
    for (auto it = ScreenStack.rbegin(); it != ScreenStack.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

UIPanel* GUIManager::GetTopPopup() const {
    for (auto it = showingPopups.rbegin(); it != showingPopups.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

bool GUIManager::IsMainScreenFree() const {
    const UIPanel* screen = GetCurrentScreen();
    return screen && screen->GetID() == UI_PANEL::MainScreen && !GetTopPopup();
}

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
        if (panel->GetID() != id)
            engine::LogWarning(fmt::format("GUIManager: the template {} builds the panel {}", *name,
                                           EnumName(panel->GetID())));
        go->SetName(std::string(EnumName(id)));
        initiedPanels[id] = panel;
    }

    switch (type) {
        case PANEL_TYPE::POPUP:
            EraseRef(showingPopups, panel);
            showingPopups.emplace_back(panel);
            break;
        case PANEL_TYPE::TUTORIAL:
            EraseRef(showingPopups, panel);
            break;
        case PANEL_TYPE::NOTIFICATION:
            if (!Contains(showingNotifications, panel)) showingNotifications.emplace_back(panel);
            break;
        default: {
            UIPanel* current = GetCurrentScreen();
            if (current && current->gameObject()->activeSelf()) current->Close(false);
            if (Contains(ScreenStack, panel))
                MakeElementToTopStack(panel);
            else
                ScreenStack.emplace_back(panel);
            break;
        }
    }
    panel->transform()->SetAsLastSibling();
    panel->gameObject()->SetActive(true);
    return panel;
}

void GUIManager::MakeElementToTopStack(UIPanel* panel) {
    EraseRef(ScreenStack, panel);
    ScreenStack.emplace_back(panel);
}

void GUIManager::GoBackLastScreen() {
    Prune();
    if (!ScreenStack.empty()) {
        Ref<UIPanel> top = ScreenStack.back();
        ScreenStack.pop_back();
        top->Close(false);
    }
    UIPanel* below = GetCurrentScreen();
    if (!below || below->GetID() == UI_PANEL::MainScreen) {
        Shortcut::GoTo(ShortcutType::MainMenu);
        return;
    }
    if (UIPanel* panel = NewPanel(below->GetID())) panel->OnAppear(0.0f);
}

void GUIManager::Dismiss(UIPanel* panel) {
    if (!panel) return;
    EraseRef(showingPopups, panel);
    EraseRef(showingNotifications, panel);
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
    QueuePopup.push_back(std::move(opener));
    CheckPopupQueue();
}

void GUIManager::CheckPopupQueue() {
    Prune();
    if (QueuePopup.empty() || !showingPopups.empty()) return;
    if (TutorialHelper::IsShowingTut() || !TutorialHelper::IsDone(Tutorial::SetupName)) return;
    std::function<void()> opener = std::move(QueuePopup.front());
    QueuePopup.pop_front();
    opener();
}

void GUIManager::ClearGUI(bool gotoMain) {
    // Copy first: closing may open queued popups and so add panels.
    std::vector<Ref<UIPanel>> panels;
    for (auto& [id, panel] : initiedPanels)
        if (panel) panels.push_back(panel);
    for (Ref<UIPanel>& panel : panels) {
        if (!panel || !panel->gameObject()->activeSelf()) continue;
        // What is taken down is no longer open: its listeners go and the
        // lists follow, so the popup queue and the bars start afresh.
        panel->ReleaseListeners();
        panel->CloseImmediately();
        EraseRef(showingPopups, panel.get());
        EraseRef(showingNotifications, panel.get());
    }
    if (gotoMain) Shortcut::GoTo(ShortcutType::MainMenu);
}

void GUIManager::ShowGUI() {
    if (LayerPopup) LayerPopup->SetEnabled(true);
    if (LayerScreen) LayerScreen->SetEnabled(true);
    if (backgroundRoot) backgroundRoot->SetActive(true);
}

void GUIManager::HideGUI() {
    if (LayerPopup) LayerPopup->SetEnabled(false);
    if (LayerScreen) LayerScreen->SetEnabled(false);
    if (backgroundRoot) backgroundRoot->SetActive(false);
}

void GUIManager::StartGamePlay() {
    if (ballObj) ballObj->SetActive(true);
    if (supplyObj) supplyObj->SetActive(true);
}

void GUIManager::ReloadCamera() {
    if (Root && MainCamera) Root->SetWorldCamera(MainCamera.get());
}

void GUIManager::StartLoading() {
    if (LoadingUI) LoadingUI->SetActive(true);
}

bool GUIManager::HasElementAtMousePos() const {
    for (const engine::ui::RaycastResult& hit :
         engine::ui::EventSystem::RaycastAll(engine::ui::Input::mousePosition()))
        if (hit.gameObject && hit.gameObject->layerName() == "UI") return true;
    return false;
}

void GUIManager::ActiveBgHoldHero(HERO code) {
    if (EnumToInt(code) > 11 && bgHoldHero) bgHoldHero->SetActive(true);
}

void GUIManager::DeactiveBgHoldHero() {
    if (bgHoldHero) bgHoldHero->SetActive(false);
}

void GUIManager::Update() {
    if (engine::ui::Input::backKeyDown()) OnBackKey();
}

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
    engine::Ref<UILabel> target(label);
    const double step = engine::Time::fixedDeltaTime();
    const double increment = step * (static_cast<double>(newValue - oldValue) / 0.3) * 0.5;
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
            target->SetFillAmount(newValue);
            co_return;
        }
    }
}
