/*
 * Computes positions, and where asked sizes, for the live, self-active rect children of one
 * object. Each pass gathers the children afresh, measures the block they form, optionally resizes
 * the object to fit, then rereads its rectangle and places the children from the top-left on. No
 * result is kept between passes, so changed settings or children take effect at the next one.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Offset of a block of size `used` inside `room` for an alignment factor (0 start, 0.5 middle, 1 end).
float Place(float room, float used, float factor) {
    // Goes negative when the block is larger than the room: room 100, used 140, factor 0.5 gives
    // -20, so it overflows equally on both sides.
    return (room - used) * factor;
}

// Puts a child's rectangle with its top-left corner at (left, top) in the parent's local space.
void PutChild(RectTransform& c, float left, float top, float w, float h) {
    // With both anchors on one point the size delta is the plain size. The local position must be
    // written last, because changing anchors or size moves it to preserve the anchored position.
    c.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    c.SetSizeDelta({w, h});
    const Vector2 pv = c.pivot();
    Vector3 lp = c.localPosition();
    // Converts the corner to the pivot's place, y pointing up: left 10, top 200, size 100x40 and a
    // centred pivot give (60, 180).
    c.SetLocalPosition({left + pv.x * w, top - (1.0f - pv.y) * h, lp.z});
}
}  // namespace

void LayoutGroup::OnEnable() {
    Layout();
}
void LayoutGroup::LateUpdate() {
    Layout();
}

void LayoutGroup::Layout() {
    RectTransform* self = RectTransform::Of(transform());
    if (!self) return;
    std::vector<RectTransform*> kids;
    // Skipped children take neither space nor spacing, so the rest close up.
    for (Transform* t : transform()->children())
        if (t->IsAlive() && t->gameObject()->activeSelf() && !t->gameObject()->IsDestroyRequested())
            if (RectTransform* r = RectTransform::Of(t)) kids.push_back(r);

    const Vector2 align = AlignPoint(alignment_);
    const float hFactor = align.x;         // 0 left, 1 right
    const float vFactor = 1.0f - align.y;  // 0 top, 1 bottom
    const std::size_t n = kids.size();

    if (kind_ == Kind::Vertical) {
        float total = 0.0f;
        for (RectTransform* k : kids) total += k->height();
        total += n > 1 ? spacing_.y * static_cast<float>(n - 1) : 0.0f;
        // Resizing comes before rect() is read, because the new height shifts the edges the
        // children are measured from.
        if (fitContent_) self->SetHeight(total + padding_.top + padding_.bottom);
        const Rect r = self->rect();
        const float innerW = r.width - padding_.left - padding_.right;
        const float innerH = r.height - padding_.top - padding_.bottom;
        float top = r.yMax() - padding_.top - Place(innerH, total, vFactor);
        for (RectTransform* k : kids) {
            // A stretched child fills the inner width, so its alignment offset becomes zero.
            const float w = forceExpand_ ? innerW : k->width();
            const float h = k->height();
            PutChild(*k, r.xMin() + padding_.left + Place(innerW, w, hFactor), top, w, h);
            top -= h + spacing_.y;
        }
    } else if (kind_ == Kind::Horizontal) {
        float total = 0.0f;
        for (RectTransform* k : kids) total += k->width();
        total += n > 1 ? spacing_.x * static_cast<float>(n - 1) : 0.0f;
        if (fitContent_) self->SetWidth(total + padding_.left + padding_.right);
        const Rect r = self->rect();
        const float innerW = r.width - padding_.left - padding_.right;
        const float innerH = r.height - padding_.top - padding_.bottom;
        float left = r.xMin() + padding_.left + Place(innerW, total, hFactor);
        for (RectTransform* k : kids) {
            const float w = k->width();
            const float h = forceExpand_ ? innerH : k->height();
            PutChild(*k, left, r.yMax() - padding_.top - Place(innerH, h, vFactor), w, h);
            left += w + spacing_.x;
        }
    } else {
        const Rect r0 = self->rect();
        const float innerW0 = r0.width - padding_.left - padding_.right;
        const float cw = std::max(cellSize_.x, 1.0f);
        const float ch = std::max(cellSize_.y, 1.0f);
        // Solves cols * cw + (cols - 1) * spacing <= width for cols: width 320, cells 100 and
        // spacing 10 give 330 / 110 = 3.
        int cols = static_cast<int>(std::floor((innerW0 + spacing_.x) / (cw + spacing_.x)));
        // A group narrower than one cell still gets a column, which also keeps the divisions by
        // cols valid.
        cols = std::max(cols, 1);
        const int used = std::min<int>(cols, static_cast<int>(n));
        // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        const int rows = n == 0 ? 0 : (static_cast<int>(n) + cols - 1) / cols;
        const float blockW = used > 0 ? used * cw + (used - 1) * spacing_.x : 0.0f;
        const float blockH = rows > 0 ? rows * ch + (rows - 1) * spacing_.y : 0.0f;
        if (fitContent_) self->SetHeight(blockH + padding_.top + padding_.bottom);
        const Rect r = self->rect();
        const float innerW = r.width - padding_.left - padding_.right;
        const float innerH = r.height - padding_.top - padding_.bottom;
        // The block is aligned as a whole, so a partly filled last row starts at the first column.
        const float left0 = r.xMin() + padding_.left + Place(innerW, blockW, hFactor);
        const float top0 = r.yMax() - padding_.top - Place(innerH, blockH, vFactor);
        for (std::size_t i = 0; i < n; ++i) {
            const int col = static_cast<int>(i) % cols;
            const int row = static_cast<int>(i) / cols;
            PutChild(*kids[i], left0 + col * (cw + spacing_.x), top0 - row * (ch + spacing_.y), cw, ch);
        }
    }
}

}  // namespace engine::ui
