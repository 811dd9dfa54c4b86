#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine::ui {

class ScrollRect;
class RectTransform;

// A vertical list of itemCount rows of equal height over a ScrollRect (on
// the same object) that keeps only the rows in view plus `margin` rows on
// each side. Rows are made by the row factory under the content, reused as
// the list scrolls (a row leaving the window is deactivated and rebound to a
// new index), and bound by the binder each time a row takes an index. Row i
// sits at i * (rowHeight + spacing) below the content's top (after
// paddingTop), stretched to the content's width. The content's height
// follows the item count.
//
// The window is refreshed in LateUpdate and by every call that changes it,
// so after a JumpTo the right rows exist at once.
class RecyclingList : public Behaviour {
  public:
    // Makes one row object under parent (the list's content).
    using RowFactory = std::function<GameObject*(Transform* parent)>;
    // Shows item `index` in `row`.
    using RowBinder = std::function<void(int index, GameObject& row)>;

    RecyclingList() = default;

    void SetRowFactory(RowFactory f) { factory_ = std::move(f); }
    void SetRowBinder(RowBinder b) { binder_ = std::move(b); }

    int itemCount() const { return itemCount_; }
    // Negative counts read as 0; rows past the new end are released.
    void SetItemCount(int n);
    float rowHeight() const { return rowHeight_; }
    // Values below 1 are refused with a warning.
    void SetRowHeight(float h);
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    float paddingTop() const { return paddingTop_; }
    void SetPaddingTop(float p);
    int margin() const { return margin_; }
    void SetMargin(int rows);

    // Scrolls so row index is at the top of the viewport (or as far as the
    // content allows) and rebuilds the window now. Clamped to the range.
    void JumpTo(int index);
    // Rebinds every row in the window (the data changed).
    void Refresh();
    // Recomputes the window now (called every LateUpdate).
    void UpdateWindow();

    // The row currently showing index, nullptr when that index is not in the window.
    GameObject* RowFor(int index) const;
    // Index -> row for the window, ascending.
    const std::map<int, Ref<GameObject>>& visibleRows() const { return bound_; }
    // Rows made so far (in the window and spare).
    int rowObjectCount() const { return static_cast<int>(bound_.size() + spare_.size()); }
    // First and last index of the window; last < first when empty.
    int firstIndex() const { return first_; }
    int lastIndex() const { return last_; }

    ScrollRect* scrollRect() const;

  protected:
    void LateUpdate() override;

  private:
    RectTransform* Content() const;
    void PlaceRow(GameObject& row, int index) const;
    void ResizeContent();

    RowFactory factory_;
    RowBinder binder_;
    int itemCount_ = 0;
    float rowHeight_ = 100.0f;
    float spacing_ = 0.0f;
    float paddingTop_ = 0.0f;
    int margin_ = 1;
    int first_ = 0;
    int last_ = -1;
    std::map<int, Ref<GameObject>> bound_;
    std::vector<Ref<GameObject>> spare_;
};

}  // namespace engine::ui
