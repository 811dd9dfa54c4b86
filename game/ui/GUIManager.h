#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/UI_PANEL.h"
#include "game/core/Singleton.h"
#include "game/ui/PANEL_TYPE.h"
#include "game/ui/PanelInstance.h"

namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui
class PopupLoading;
class UILabel;
class UIPanel;

// The one persistent UI manager: the layer canvases panels live on, every
// panel made so far (each made once, from its template, the first time its
// id is opened), the screen stack, the open popups and bars, the popup queue
// and the back key.
//
//   auto* gui = GUIManager::Instance();
//   auto* shop = gui->NewPanel<ScreenShop>(UI_PANEL::ShopScreen);   // then shop->OnAppear(0)
//   gui->AddPopupQueue([] { PopupCheckIn::Show(); });
class GUIManager : public Singleton<GUIManager> {
  public:
    GUIManager() = default;

    // What the few outside users read: the layers, the open panels, the
    // popup queue, the wait overlay and the loading screen.
    engine::ui::Canvas* LayerUI() const { return layerUI_.get(); }
    engine::ui::Canvas* LayerScreen() const { return layerScreen_.get(); }
    engine::ui::Canvas* LayerPopup() const { return layerPopup_.get(); }
    engine::ui::Canvas* LayerTutorial() const { return layerTutorial_.get(); }
    const std::map<UI_PANEL, engine::Ref<UIPanel>>& initiedPanels() const { return initiedPanels_; }
    const std::vector<engine::Ref<UIPanel>>& showingPopups() const {
        return showingPopups_;
    }  // most recent last
    const std::vector<engine::Ref<UIPanel>>& showingNotifications() const { return showingNotifications_; }
    const std::vector<engine::Ref<UIPanel>>& ScreenStack() const {
        return screenStack_;
    }  // the current screen last
    const std::deque<std::function<void()>>& QueuePopup() const { return queuePopup_; }
    engine::GameObject* LoadingUI() const { return loadingUI_.get(); }
    // The wait overlay last opened (set by the overlay itself); its caller closes it.
    const engine::Ref<PopupLoading>& popupLoading() const { return popupLoading_; }
    void SetPopupLoading(PopupLoading* popup);
    // Shows or hides the ball and the screen object (hidden during a rush).
    void ShowBallAndScreen(bool on);

    // Makes (first time) or reuses the panel, files it by kind, brings it to
    // the front of its layer and activates it; the caller then runs its
    // OnAppear. nullptr (and an error) when the id has no template.
    UIPanel* NewPanel(UI_PANEL id);
    // The same, registering T's template first when the id has none.
    template <typename T>
    T* NewPanel(UI_PANEL id);
    // The made panel of an id; nullptr when never opened (or destroyed).
    UIPanel* GetPanel(UI_PANEL id) const;
    // The template name for an id: the last of Prefabs, else of
    // PanelInstance::Default(); nullptr when none.
    const std::string* GetPrefab(UI_PANEL id) const;
    // The layer of a kind (the root canvas for kinds without one).
    engine::ui::Canvas* GetRootByType(PANEL_TYPE type) const;
    UIPanel* GetCurrentScreen() const;
    UIPanel* GetTopPopup() const;
    // The main screen is the current screen and no popup is open (when the
    // short stage notices may show).
    bool IsMainScreenFree() const;

    // Pops and closes the current screen, then reopens the one below it, or
    // goes to the main menu when that is the main screen or nothing is left.
    void GoBackLastScreen();
    // Takes the panel off the popup and bar lists; a dismissed screen other
    // than the main screen leads to the main menu.
    void Dismiss(UIPanel* panel);
    void DismissTopPopup();
    void DismissPanelByID(UI_PANEL id);
    // Queues a popup opener and tries the queue.
    void AddPopupQueue(std::function<void()> opener);
    // Runs the next opener when no tutorial shows, SetupName is done and no
    // popup is open.
    void CheckPopupQueue();
    // Closes every open panel at once (exit animation or hiding) and takes
    // the popups and bars off their lists; then the main menu when gotoMain.
    void ClearGUI(bool gotoMain);

    void ShowGUI();
    void HideGUI();
    void StartGamePlay();
    void ReloadCamera();
    void StartLoading();
    // Any UI element on the layer "UI" under the pointer.
    bool HasElementAtMousePos() const;
    void ActiveBgHoldHero(HERO code);
    void DeactiveBgHoldHero();

    // Start-up (after the game manager made the managers): empties the
    // layers, binds the camera and the hub listeners.
    void Init();
    // The splash reload on OnReloadData.
    void ReloadScene();

    // A counting number from old to new on the label (started by the caller).
    static engine::Routine TextAnim(UILabel* label, std::int64_t oldValue, std::int64_t newValue);
    // An image fill from old to new over 1 s (started by the caller).
    static engine::Routine ProgressAnim(engine::ui::Image* image, float oldValue, float newValue);

  protected:
    void OnCreated() override;
    void Update() override;

  private:
    engine::Ref<engine::ui::Canvas> root_;
    engine::Ref<engine::Component> mainCamera_;
    engine::Ref<engine::GameObject> ballObj_;
    engine::Ref<engine::GameObject> supplyObj_;
    engine::Ref<engine::GameObject> backgroundRoot_;
    // The wait overlay last opened; its caller closes it.
    engine::Ref<PopupLoading> popupLoading_;
    engine::Ref<engine::ui::Canvas> layerUI_;
    engine::Ref<engine::ui::Canvas> layerScreen_;
    engine::Ref<engine::ui::Canvas> layerPopup_;
    engine::Ref<engine::ui::Canvas> layerNotify_;
    engine::Ref<engine::ui::Canvas> layerTutorial_;
    engine::Ref<engine::ui::Canvas> layerLoading_;
    PanelInstance prefabs_;
    engine::Ref<engine::GameObject> screen_;
    std::map<UI_PANEL, engine::Ref<UIPanel>> initiedPanels_;
    std::vector<engine::Ref<UIPanel>> showingPopups_;  // most recent last
    std::vector<engine::Ref<UIPanel>> showingNotifications_;
    engine::Ref<engine::GameObject> bgHoldHero_;
    std::deque<std::function<void()>> queuePopup_;
    std::vector<engine::Ref<UIPanel>> screenStack_;  // the current screen last
    engine::Ref<engine::GameObject> loadingUI_;

    void BuildLayers();
    void EmptyLayers();
    void MakeElementToTopStack(UIPanel* panel);
    void OnBackKey();
    void Prune();
};

template <typename T>
T* GUIManager::NewPanel(UI_PANEL id) {
    if (!GetPanel(id) && !GetPrefab(id)) PanelInstance::Register<T>(id);
    return dynamic_cast<T*>(NewPanel(id));
}
