/*
 * Computes a group's settings for an object by walking up its ancestors on each call, with nothing
 * cached. The three Effective queries share ForGroups and start from 1 or true, which is the
 * result when no enabled group is found or the object is null.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float a) {
    alpha_ = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f);
}

namespace {
// Walks the enabled groups from go upward until one ignores its parents.
template <typename F>
void ForGroups(const GameObject* go, F&& fn) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        // The stop takes effect after the whole object is done, so other groups beside the
        // ignoring one still count.
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            fn(*g);
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    ForGroups(go, [&a](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* go) {
    bool v = true;
    ForGroups(go, [&v](const CanvasGroup& g) { v = v && g.interactable(); });
    return v;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* go) {
    bool v = true;
    ForGroups(go, [&v](const CanvasGroup& g) { v = v && g.blocksRaycasts(); });
    return v;
}

}  // namespace engine::ui
