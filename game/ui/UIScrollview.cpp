/*
 * Hands out list rows by index and recycles them. Row reuses an entry of ListObjects or copies
 * Prefab under Root, or under its own transform when Root is unset. A fill has to ask for indices
 * in order from 0, since a new row is appended rather than placed at its index.
 */
#include "game/ui/UIScrollview.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

UIItem* UIScrollview::Row(int index) {
    if (index < 0) return nullptr;
    if (index < static_cast<int>(ListObjects.size()) && ListObjects[static_cast<std::size_t>(index)]) {
        UIItem* row = ListObjects[static_cast<std::size_t>(index)].get();
        row->ItemIndex = index;
        row->gameObject()->SetActive(true);
        return row;
    }
    if (!Prefab) {
        engine::LogError("UIScrollview: no row template");
        return nullptr;
    }
    engine::Transform* parent = Root ? static_cast<engine::Transform*>(Root.get()) : transform();
    // The template is switched on only while it is copied, then off again so that it does not show
    // in the list.
    Prefab->gameObject()->SetActive(true);
    UIItem* row = engine::Object::Instantiate(Prefab.get(), parent);
    Prefab->gameObject()->SetActive(false);
    if (!row) return nullptr;
    row->ItemIndex = index;
    row->gameObject()->SetActive(true);
    ListObjects.emplace_back(row);
    return row;
}

void UIScrollview::Renew() {
    for (auto& row : ListObjects)
        if (row) row->gameObject()->SetActive(false);
}

void UIScrollview::Clear() {
    for (auto& row : ListObjects)
        if (row) engine::Object::Destroy(row->gameObject());
    ListObjects.clear();
}

void UIScrollview::SetIndexView(int index) {
    if (index < 0 || index >= static_cast<int>(ListObjects.size()) ||
        !ListObjects[static_cast<std::size_t>(index)])
        return;
    engine::ui::ScrollRect* scroll = Root ? Root->gameObject()->GetComponentInParent<engine::ui::ScrollRect>()
                                          : GetComponentInParent<engine::ui::ScrollRect>();
    if (!scroll) return;
    const float s =
        static_cast<float>(ListObjects[static_cast<std::size_t>(index)]->transform()->GetSiblingIndex());
    const float n = static_cast<float>(ListObjects.size());
    // Goes by sibling order, 1 being the first row. With 10 rows, sibling 2 gives 0.8; sibling 7
    // gives 0.3, which is under 0.4 and so drops one more row to 0.2.
    float pos = 1.0f - s / n;
    if (pos < 0.4f) pos -= 1.0f / n;
    scroll->SetVerticalNormalizedPosition(pos);
}
