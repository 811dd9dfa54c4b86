#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// Base of everything drawn in the world (sprites, lines, trails, particles,
// skeletons). Drawing order, back to front: sorting layer (the order set
// with ui::Canvas::SetSortingLayers, shared with canvases), sortingOrder,
// then farther from the camera first, then enable order. A backend draws
// All(); the headless run draws nothing.
class Renderer : public Behaviour {
  public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // Unknown names sort as "Default".
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The shared material (the default one unless set).
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of the shared material, made on first use; a
    // change to it never touches the shared one.
    Material* material();
    bool hasInstanceMaterial() const { return ownsMaterial_; }

    // Per-renderer overrides drawn over the material without touching it.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }
    // "_Color" of the property block, else of the material; white when neither sets it.
    Color materialTint() const;

    // World-space extent; a point at the transform for a renderer with no size.
    virtual Bounds bounds() const;

    // Enabled renderers on active objects, in no particular order (sort by
    // the drawing order above; enableSerial breaks ties).
    static const std::vector<Renderer*>& All();
    // Grows with every enable: the last tie-breaker of the drawing order.
    std::uint64_t enableSerial() const { return serial_; }

  protected:
    Renderer();
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
    MaterialPropertyBlock block_;
    std::uint64_t serial_ = 0;
    int slot_ = -1;
};

}  // namespace engine
