/*
 * Turns the enabled canvases into one back-to-front list of DrawItems and fits root screen-space
 * canvases to the screen. OnEnable and OnDisable keep a shared registry, from which
 * CollectDrawList picks the canvases that are sorting units, lays them out, sorts them and walks
 * the tree of each one. Walk carries group alpha, input switches and clip downward by value, so
 * one branch can't affect its siblings. ForceUpdateCanvases sizes the roots before it runs the
 * layout groups, because those work inside the sizes the roots set.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

namespace {
std::vector<Canvas*> gCanvases;
// Position in this list is the sorting rank: a later name draws over an earlier one.
std::vector<std::string> gSortingLayers{"Default"};

// The tag only carries the type T and is never dereferenced, so callers pass a typed null pointer.
bool HasEnabled(const GameObject* go, auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    for (T* c : go->GetComponents<T>())
        if (c->enabled()) return true;
    return false;
}

// State carried down the tree while walking a sorting unit.
struct WalkState {
    float alpha = 1.0f;
    bool blocks = true;
    bool interactable = true;
    bool raycaster = false;
    bool clipped = false;
    Rect clip;
};

void Walk(GameObject* go, Canvas* unit, bool screenSpace, WalkState s, std::vector<DrawItem>& out) {
    if (!go->IsAlive() || go->IsDestroyRequested() || !go->activeSelf()) return;
    // One pass over the components: this walk runs every frame for every element.
    const auto& comps = go->components();
    // Marks where this object's own items begin. They are added before alpha and clip are known,
    // since a group or mask may come later in the component order; the loop further down fills
    // them in, and a hiding canvas cuts the list back to here.
    const std::size_t firstItem = out.size();
    bool mask = false;
    for (const auto& up : comps) {
        Component* c = up.get();
        if (!c->IsAlive() || c == go->transform()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (g->enabled()) {
                DrawItem item;
                item.graphic = g;
                item.unit = unit;
                out.push_back(item);
            }
        } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
            // The unit's own canvas is exempt, otherwise an overriding unit would end its own walk
            // at once.
            if (cv != unit && (!cv->enabled() || cv->overrideSorting())) {
                // Switched off: hides what it holds; overriding: drawn as a unit of its own.
                out.resize(firstItem);
                return;
            }
        } else if (auto* grp = dynamic_cast<CanvasGroup*>(c)) {
            if (!grp->enabled()) continue;
            // With 0.5 inherited and a group alpha of 0.8, the subtree gets 0.4, or 0.8 when the
            // group ignores its parents.
            if (grp->ignoreParentGroups()) {
                s.alpha = grp->alpha();
                s.blocks = grp->blocksRaycasts();
                s.interactable = grp->interactable();
            } else {
                s.alpha *= grp->alpha();
                s.blocks = s.blocks && grp->blocksRaycasts();
                s.interactable = s.interactable && grp->interactable();
            }
        } else if (auto* rc = dynamic_cast<GraphicRaycaster*>(c)) {
            s.raycaster = s.raycaster || rc->enabled();
        } else if (auto* m = dynamic_cast<RectMask2D*>(c)) {
            mask = mask || m->enabled();
        }
    }
    // Done before the items are filled in, so a mask also clips graphics on its own object. Nested
    // masks narrow the clip to their common area.
    if (mask)
        if (const RectTransform* r = RectTransform::Of(go->transform())) {
            const Rect wr = r->worldRect();
            s.clip = s.clipped ? s.clip.Intersect(wr) : wr;
            s.clipped = true;
        }
    for (std::size_t i = firstItem; i < out.size(); ++i) {
        DrawItem& item = out[i];
        item.alpha = s.alpha;
        item.clipped = s.clipped;
        item.clipRect = s.clip;
        item.blocksRaycasts = s.blocks;
        item.interactable = s.interactable;
        item.raycastable = screenSpace && s.raycaster;
    }
    // Children are added after their parent's items and so draw over them.
    const std::vector<Transform*>& kids = go->transform()->children();
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->IsAlive()) Walk(kids[i]->gameObject(), unit, screenSpace, s, out);
}

// A switched-off canvas above hides nested units too.
bool HiddenByParentCanvas(const Canvas* c) {
    // Needed as a separate check because rootCanvas and sortingUnit pass over switched-off
    // canvases: a canvas below one counts as a root and would be drawn without this.
    for (const Transform* t = c->transform()->parent(); t; t = t->parent())
        for (Canvas* p : t->gameObject()->GetComponents<Canvas>())
            if (!p->enabled()) return true;
    return false;
}

// Counts the transform itself: 1 for a top-level one, 0 for null.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}
}  // namespace

void Canvas::SetReferenceResolution(Vector2 r) {
    // scaleFactor divides by both sides, so they must stay well above zero. A refused value leaves
    // the old resolution in place.
    if (r.x < 1.0f || r.y < 1.0f) {
        Logf(LogLevel::Warning, "Canvas '{}': reference resolution {} x {} refused", name(), r.x, r.y);
        return;
    }
    referenceResolution_ = r;
}

void Canvas::SetMatchWidthOrHeight(float m) {
    // std::clamp would hand a NaN straight through, and it would then spread into every scale and
    // size.
    match_ = std::isnan(m) ? 0.0f : std::clamp(m, 0.0f, 1.0f);
}

// Blends the two ratios as logarithms so that doubling one axis and halving the other cancel out.
// With a 1920 x 1080 reference on a 3840 x 540 screen, lw is 1 and lh is -1: a match of 0.5 gives
// 2^0 = 1, a match of 0 gives 2 and a match of 1 gives 0.5. The settings of the root count, not
// those of a nested canvas.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (!root) root = this;
    if (root->renderMode_ == RenderMode::WorldSpace || root->scaleMode_ == ScaleMode::ConstantPixelSize)
        return 1.0f;
    const float lw = std::log2(static_cast<float>(Screen::width()) / root->referenceResolution_.x);
    const float lh = std::log2(static_cast<float>(Screen::height()) / root->referenceResolution_.y);
    return std::exp2(lw + (lh - lw) * root->match_);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return false;
    return true;
}

// Keeps overwriting found on the way up, so the topmost active canvas wins, even past overriding
// ones.
Canvas* Canvas::rootCanvas() const {
    const Canvas* found = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) found = c;
    return const_cast<Canvas*>(found);
}

// Recurses through the nearest active canvas above, and ends at the first one that overrides
// sorting or has no active canvas over it.
Canvas* Canvas::sortingUnit() const {
    if (overrideSorting_) return const_cast<Canvas*>(this);
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c->sortingUnit();
    return const_cast<Canvas*>(this);
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

void Canvas::UpdateRootLayout() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* r = rectTransform();
    if (!r) return;
    const float s = scaleFactor();
    const Vector2 screen = Screen::size();
    // The layout size times the scale gives back the screen: at 1600 x 720 with the default
    // settings s is 2/3, the size is 2400 x 1080, and scaled it covers 1600 x 720 again.
    const Vector2 size{screen.x / s, screen.y / s};
    // The position set below is the screen's middle, which fits the screen only with a centred
    // pivot.
    if (r->pivot() != Vector2(0.5f, 0.5f)) r->SetPivot({0.5f, 0.5f});
    // The size delta is meant as the full size, which needs both anchors at one point. Any such
    // point will do, so equal anchors are left alone.
    if (r->anchorMin() != r->anchorMax()) r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetSizeDelta(size);
    // World space of a screen-space root is screen pixels.
    const Transform* parent = r->parent();
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // Divides the parent's scale out so that the world scale ends up as s: with s 2 under a parent
    // scaled by 4, the local scale is 0.5. A parent scale of zero can't be divided out, so s is
    // then used as it is.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    r->SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), 1.0f});
    r->SetRotation(Quaternion::identity());
    r->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::SetSortingLayers(std::vector<std::string> names) {
    // Keeps the list from being empty, so index 0 has a name.
    if (names.empty()) names.push_back("Default");
    gSortingLayers = std::move(names);
}

// An exact match wins, then the place of "Default", then 0. With layers Back, Default, Front, the
// name "Front" gives 2 and an unknown name gives 1.
int Canvas::SortingLayerIndex(const std::string& name) {
    for (std::size_t i = 0; i < gSortingLayers.size(); ++i)
        if (gSortingLayers[i] == name) return static_cast<int>(i);
    for (std::size_t i = 0; i < gSortingLayers.size(); ++i)
        if (gSortingLayers[i] == "Default") return static_cast<int>(i);
    return 0;
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
    return gCanvases;
}

void Canvas::OnEnable() {
    // A canvas made on a plain object gets its rectangle here.
    if (!RectTransform::Of(transform())) gameObject()->AddComponent<RectTransform>();
    // The registry must hold a canvas once, as a second entry would draw its whole tree twice.
    if (std::find(gCanvases.begin(), gCanvases.end(), this) == gCanvases.end()) gCanvases.push_back(this);
    UpdateRootLayout();
}

void Canvas::OnDisable() {
    std::erase(gCanvases, this);
}

std::vector<DrawItem> Canvas::CollectDrawList() {
    struct Unit {
        Canvas* canvas;
        int layer;
        int order;
        int id;
    };
    std::vector<Unit> units;
    for (Canvas* c : gCanvases) {
        // A nested canvas that doesn't override sorting is skipped here because Walk reaches it
        // from its unit; listing it as well would draw it twice.
        if (!c->IsAlive() || !c->isActiveAndEnabled() || c->sortingUnit() != c) continue;
        if (c->gameObject()->IsDestroyRequested() || HiddenByParentCanvas(c)) continue;
        c->UpdateRootLayout();
        units.push_back(
            Unit{c, SortingLayerIndex(c->sortingLayerName_), c->sortingOrder_, c->GetInstanceID()});
    }
    // The instance id settles equal layers and orders, so the result does not depend on the order
    // in which canvases were enabled.
    std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
        return std::tie(a.layer, a.order, a.id) < std::tie(b.layer, b.order, b.id);
    });
    std::vector<DrawItem> out;
    for (const Unit& u : units) {
        WalkState s;
        // Groups and raycasters above a nested unit still apply to it.
        GameObject* go = u.canvas->gameObject();
        // Starts at the parent because Walk applies the groups and raycasters on the unit's own
        // object; starting there would count its alpha twice.
        if (const Transform* p = go->transform()->parent()) {
            s.alpha = CanvasGroup::EffectiveAlpha(p->gameObject());
            s.blocks = CanvasGroup::EffectiveBlocksRaycasts(p->gameObject());
            s.interactable = CanvasGroup::EffectiveInteractable(p->gameObject());
            for (const Transform* t = p; t && !s.raycaster; t = t->parent())
                s.raycaster = HasEnabled(t->gameObject(), static_cast<GraphicRaycaster*>(nullptr));
        }
        // The root's render mode decides for nested units too, whatever mode they hold themselves.
        const Canvas* root = u.canvas->rootCanvas();
        const bool screenSpace = (root ? root : u.canvas)->renderMode_ != RenderMode::WorldSpace;
        Walk(go, u.canvas, screenSpace, s, out);
    }
    return out;
}

void Canvas::ForceUpdateCanvases() {
    // Loops over a copy, so canvases may register or leave during layout without breaking the
    // iteration.
    for (Canvas* c : std::vector<Canvas*>(gCanvases))
        if (c->IsAlive() && c->isActiveAndEnabled()) c->UpdateRootLayout();
    std::vector<LayoutGroup*> groups = Object::FindObjectsOfType<LayoutGroup>();
    std::vector<std::pair<int, LayoutGroup*>> byDepth;
    for (LayoutGroup* g : groups)
        if (g->isActiveAndEnabled()) byDepth.emplace_back(Depth(g->transform()), g);
    // Deepest first so sizes that fit their content are known, then top down for positions.
    std::stable_sort(byDepth.begin(), byDepth.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [d, g] : byDepth) g->Layout();
    for (auto it = byDepth.rbegin(); it != byDepth.rend(); ++it) it->second->Layout();
}

}  // namespace engine::ui
