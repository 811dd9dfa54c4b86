#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/Align.h"

namespace engine::ui {

// Places the active RectTransform children of its object in a column, a row
// or a grid, in sibling order, with padding and spacing; children keep their
// own sizes (grid cells use cellSize) unless the group controls the cross
// size (childForceExpand stretches them across). With fitContent the
// object's own size along the layout axis follows the children (a list's
// content). Lays out when enabled, every LateUpdate, and on Layout().
class LayoutGroup : public Behaviour {
  public:
    enum class Kind { Vertical, Horizontal, Grid };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    LayoutGroup() = default;

    Kind kind() const { return kind_; }
    void SetKind(Kind k) { kind_ = k; }
    float spacing() const { return spacing_.x; }
    // Column/row spacing; for grids x between columns, y between rows.
    void SetSpacing(float s) { spacing_ = {s, s}; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    Vector2 spacing2() const { return spacing_; }
    const Padding& padding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    // Where the block of children sits inside the padded rectangle.
    Align childAlignment() const { return alignment_; }
    void SetChildAlignment(Align a) { alignment_ = a; }
    // Grid cell size; columns fill the width (at least one).
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    // Stretch children across the cross axis (width for columns, height for rows).
    bool childForceExpand() const { return forceExpand_; }
    void SetChildForceExpand(bool v) { forceExpand_ = v; }
    bool fitContent() const { return fitContent_; }
    void SetFitContent(bool v) { fitContent_ = v; }

    // Lays the children out now.
    void Layout();

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    Kind kind_ = Kind::Vertical;
    Vector2 spacing_;
    Padding padding_;
    Align alignment_ = TopLeft;
    Vector2 cellSize_{100.0f, 100.0f};
    bool forceExpand_ = false;
    bool fitContent_ = false;
};

}  // namespace engine::ui
