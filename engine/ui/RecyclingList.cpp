/*
 * Shows a long list with only enough row objects to cover the viewport plus a margin. The content
 * is sized for all items so that scrolling behaves as if every row existed, while UpdateWindow
 * works out which indices are in view. Rows leaving that range are deactivated and kept as spares,
 * and indices entering it take a spare or a newly made row, which is placed and then handed to the
 * binder. Setters and the per-frame update all end in that same step.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

ScrollRect* RecyclingList::scrollRect() const {
    return GetComponent<ScrollRect>();
}

RectTransform* RecyclingList::Content() const {
    ScrollRect* s = scrollRect();
    return s ? s->content() : nullptr;
}

void RecyclingList::SetItemCount(int n) {
    itemCount_ = std::max(n, 0);
    ResizeContent();
    if (ScrollRect* s = scrollRect()) s->SetScrollOffsetY(s->scrollOffsetY());  // re-clamp after shrinking
    // Indices that stay in the window keep their rows without another binder call; Refresh is what
    // rebinds them.
    UpdateWindow();
}

void RecyclingList::SetRowHeight(float h) {
    // Written as a negation so that NaN is refused too.
    if (!(h >= 1.0f)) {
        Logf(LogLevel::Warning, "RecyclingList '{}': row height {} refused", name(), h);
        return;
    }
    rowHeight_ = h;
    ResizeContent();
    // UpdateWindow places only newly bound rows, so those already bound must be moved here. Spares
    // are placed when reused.
    for (auto& [i, row] : bound_)
        if (GameObject* r = row.get()) PlaceRow(*r, i);
    UpdateWindow();
}

void RecyclingList::SetSpacing(float s) {
    spacing_ = std::max(s, 0.0f);
    ResizeContent();
    for (auto& [i, row] : bound_)
        if (GameObject* r = row.get()) PlaceRow(*r, i);
    UpdateWindow();
}

void RecyclingList::SetPaddingTop(float p) {
    paddingTop_ = std::max(p, 0.0f);
    ResizeContent();
    for (auto& [i, row] : bound_)
        if (GameObject* r = row.get()) PlaceRow(*r, i);
    UpdateWindow();
}

void RecyclingList::SetMargin(int rows) {
    margin_ = std::max(rows, 0);
    UpdateWindow();
}

void RecyclingList::ResizeContent() {
    RectTransform* c = Content();
    if (!c) return;
    const float n = static_cast<float>(itemCount_);
    // Spacing lies only between rows: 3 rows of 40 with spacing 10 and top padding 5 need 5 + 120
    // + 20 = 145.
    const float h = paddingTop_ + n * rowHeight_ + std::max(n - 1.0f, 0.0f) * spacing_;
    c->SetHeight(h);
}

void RecyclingList::PlaceRow(GameObject& row, int index) const {
    RectTransform* r = RectTransform::Of(row.transform());
    if (!r) return;
    // Anchored across the content's top edge with zero extra width, the row spans the content and
    // hangs down from its pivot.
    r->SetPivot({0.5f, 1.0f});
    r->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    r->SetSizeDelta({0.0f, rowHeight_});
    r->SetAnchoredPosition({0.0f, -(paddingTop_ + static_cast<float>(index) * (rowHeight_ + spacing_))});
}

void RecyclingList::UpdateWindow() {
    ScrollRect* s = scrollRect();
    RectTransform* c = Content();
    if (!s || !c) return;
    // Rows destroyed from outside are forgotten.
    for (auto it = bound_.begin(); it != bound_.end();) it = it->second ? std::next(it) : bound_.erase(it);
    std::erase_if(spare_, [](const Ref<GameObject>& r) { return !r; });

    // This empty range stands when there are no items, and sends every bound row to the spares.
    int first = 0, last = -1;
    if (itemCount_ > 0) {
        const float stride = rowHeight_ + spacing_;
        const float top = s->scrollOffsetY() - paddingTop_;
        const float bottom = top + s->viewBounds().height;
        // Rows of 40 with spacing 10, no padding, offset 120, view height 200 and margin 1 give
        // first = 2 - 1 = 1 and last = 7 - 1 + 1 = 7.
        first = static_cast<int>(std::floor(top / stride)) - margin_;
        last = static_cast<int>(std::ceil(bottom / stride)) - 1 + margin_;
        first = std::clamp(first, 0, itemCount_ - 1);
        // Using first as the lower bound keeps the range non-empty while items exist.
        last = std::clamp(last, first, itemCount_ - 1);
    }
    // Releasing comes before binding so that rows leaving at one end can serve the other end in
    // the same pass.
    for (auto it = bound_.begin(); it != bound_.end();) {
        if (it->first < first || it->first > last) {
            it->second->SetActive(false);
            spare_.push_back(it->second);
            it = bound_.erase(it);
        } else {
            ++it;
        }
    }
    first_ = first;
    last_ = last;
    for (int i = first; i <= last; ++i) {
        // The binder therefore runs when an index enters the window, not on every frame.
        if (bound_.count(i)) continue;
        GameObject* row = nullptr;
        if (!spare_.empty()) {
            row = spare_.back().get();
            spare_.pop_back();
        } else if (factory_) {
            row = factory_(c->transform());
            if (!row) {
                Logf(LogLevel::Warning, "RecyclingList '{}': the row factory made no row", name());
                // The remaining indices stay unbound, and the next update tries them again.
                break;
            }
            if (row->transform()->parent() != c->transform())
                row->transform()->SetParent(c->transform(), false);
        } else {
            break;
        }
        row->SetActive(true);
        PlaceRow(*row, i);
        // Recorded before the binder runs, so RowFor(i) already finds the row from inside it.
        bound_[i] = row;
        if (binder_) binder_(i, *row);
    }
}

void RecyclingList::JumpTo(int index) {
    ScrollRect* s = scrollRect();
    if (!s) return;
    if (itemCount_ == 0) index = 0;
    // The inner max keeps the clamp bounds in order for an empty list.
    index = std::clamp(index, 0, std::max(itemCount_ - 1, 0));
    // Brings the row's top edge to the top of the view: index 3, stride 50 and padding 5 ask for
    // offset 155.
    s->SetScrollOffsetY(paddingTop_ + static_cast<float>(index) * (rowHeight_ + spacing_));
    UpdateWindow();
}

void RecyclingList::Refresh() {
    if (!binder_) return;
    // A copy: a binder may change the list.
    auto rows = bound_;
    // The references are checked per row, since an earlier binder call may have destroyed a later
    // one.
    for (auto& [i, row] : rows)
        if (GameObject* r = row.get()) binder_(i, *r);
}

GameObject* RecyclingList::RowFor(int index) const {
    auto it = bound_.find(index);
    return it == bound_.end() ? nullptr : it->second.get();
}

void RecyclingList::LateUpdate() {
    // Picks up scrolling since the last frame, as well as rows destroyed elsewhere.
    UpdateWindow();
}

}  // namespace engine::ui
