#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/platform/Log.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class RectTransform;
}

// A pool of rows for a scroll list: rows are made from the row template
// under the content as indices are asked for, and reused by the next fill.
class UIScrollview : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::RectTransform> Root;  // the content rectangle
    engine::Ref<UIItem> Prefab;                   // the row template, kept inactive
    std::vector<engine::Ref<UIItem>> ListObjects;

    // Row index (made when missing), with ItemIndex = index, activated;
    // nullptr (and an error) when that row is not a T.
    template <typename T = UIItem>
    T* NewObject(int index);
    // Deactivates every row (the next fill reuses them).
    void Renew();
    // Destroys every row.
    void Clear();
    // Scrolls so that row index is in view.
    void SetIndexView(int index);

  private:
    UIItem* Row(int index);
};

template <typename T>
T* UIScrollview::NewObject(int index) {
    UIItem* row = Row(index);
    if (!row) return nullptr;
    T* typed = dynamic_cast<T*>(row);
    if (!typed) engine::LogError("UIScrollview: the row template is not of the requested row type");
    return typed;
}
