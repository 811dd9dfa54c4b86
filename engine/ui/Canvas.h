#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/DrawItem.h"

namespace engine::ui {

class RectTransform;

// Where a canvas draws. Screen-space canvases are laid out in screen pixels
// and receive pointer raycasts; world-space ones keep their transform (a
// renderer projects them with their camera) and are not raycast.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// How a root canvas maps its reference layout to the screen.
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// A surface the UI draws on. A root canvas (no canvas above it) is a
// sorting unit of its own; a nested canvas draws inside its parent's unit in
// hierarchy order unless overrideSorting is set, in which case it sorts as a
// unit of its own with its sortingLayer and sortingOrder.
//
// Drawing order of units: sorting layer (by SetSortingLayers order), then
// sortingOrder, then creation order. Inside a unit: hierarchy order
// (depth first, parents before children, siblings first to last). The
// pointer raycast hits the last-drawn element first.
//
// A root screen-space canvas sizes itself from the screen each time the UI
// is walked: with ScaleWithScreenSize (the default) it lays out on
// referenceResolution (1920 x 1080) scaled by
// 2^lerp(log2(screenW/refW), log2(screenH/refH), matchWidthOrHeight);
// matchWidthOrHeight defaults to 1 (match height: every screen shows the
// full 1080 reference rows and wider phones get more width).
class Canvas : public Behaviour {
  public:
    Canvas() = default;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // Unknown names sort as "Default" (index 0).
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    // The camera a ScreenSpaceCamera / WorldSpace canvas renders with (any
    // component the renderer understands); stored only.
    Component* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Component* camera) { worldCamera_ = camera; }

    // Scaler settings (used by root screen-space canvases).
    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode m) { scaleMode_ = m; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    // Screen pixels per layout unit of this canvas's root (1 for world-space roots).
    float scaleFactor() const;

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // The root canvas above (this when it is a root).
    Canvas* rootCanvas() const;
    // The sorting unit this canvas draws in: itself when root or overriding,
    // else its parent canvas's unit.
    Canvas* sortingUnit() const;
    RectTransform* rectTransform() const;

    // Sizes a root screen-space canvas to the current screen (also done by
    // every walk of the UI); nothing for nested or world-space canvases.
    void UpdateRootLayout();

    // The order of sorting layers by name; index 0 is "Default" unless set.
    static void SetSortingLayers(std::vector<std::string> names);
    static int SortingLayerIndex(const std::string& name);

    // Every enabled canvas on an active object, creation order.
    static const std::vector<Canvas*>& AllCanvases();
    // Every graphic that would draw now, in drawing order (back to front),
    // across all sorting units (root canvases are laid out to the screen first).
    static std::vector<DrawItem> CollectDrawList();
    // Runs every layout group (deepest first, then again top down) and lays
    // out root canvases now, as the end of a frame would.
    static void ForceUpdateCanvases();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    bool overrideSorting_ = false;
    Ref<Component> worldCamera_;
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1920.0f, 1080.0f};
    float match_ = 1.0f;
};

}  // namespace engine::ui
