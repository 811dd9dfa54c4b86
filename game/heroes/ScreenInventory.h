#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui
class InventoryItem;

// Every resource the player holds, as a grid of at least 35 cells; the
// artifact tab stays empty.
class ScreenInventory : public UIPanel {
  public:
    static constexpr int kMinCells = 35;

    engine::Ref<engine::ui::Button> btnClose, btnItems, btnArtifacts;
    engine::Ref<engine::ui::ScrollRect> ItemScrollview, ArtifactScrollview;
    engine::Ref<engine::GameObject> ToggleItem, ToggleArtifact;
    std::vector<engine::Ref<InventoryItem>> cells;

    static ScreenInventory* Show();

    UI_PANEL GetID() const override { return UI_PANEL::InventoryScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void ShowItems();
    void ShowArtifacts();
    void InitListItems();
    // The cells shown with a resource.
    int FilledCells() const;

  private:
    InventoryItem* Cell(std::size_t i);
};
