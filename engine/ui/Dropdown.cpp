/*
 * Keeps a chosen index into a list of options and builds a temporary child list of buttons for
 * picking another. SetOptions, SetValue and a tapped row go through Set, which clamps the index
 * and then refreshes the caption and notifies if it changed. The reference list_ doubles as the
 * open state: Show sets it last and Hide clears it first.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Above every panel: an open list must not hide under its own popup.
constexpr int kListSortingOrder = 30000;
}  // namespace

void Dropdown::SetOptions(std::vector<Option> options) {
    options_ = std::move(options);
    // The old index may be out of range now: 4 with three new options becomes 2 and raises
    // onValueChanged.
    Set(value_, true);
    // Set returns early when the index stays the same, yet the text at that index may be new.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back(Option{t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Assigned directly rather than through Set, so clearing raises no event.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}
void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::Set(int index, bool notify) {
    index = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (index == value_) return;
    value_ = index;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* t) {
    caption_ = t;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* t = captionText())
        t->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable()) return;
    GameObject* list = GameObject::Create("Dropdown List", transform());
    if (!list) return;
    Builder b(*list);
    const float h = itemHeight_ * static_cast<float>(options_.size());
    // Hangs below the dropdown, as wide as it.
    RectTransform& lr = b.rect();
    lr.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    lr.SetPivot({0.5f, 1.0f});
    lr.SetSizeDelta({0.0f, h});
    lr.SetAnchoredPosition({});
    b.AddCanvas(kListSortingOrder);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        // Captured by value, so each row's handler keeps its own index.
        const int index = static_cast<int>(i);
        // Row i hangs i heights below the list's top: at height 60, "Item 2" sits at -120.
        b.Button("Item " + std::to_string(i))
            .StretchX(0.0f, 0.0f, Top)
            .Height(itemHeight_)
            .Pos(0.0f, -itemHeight_ * static_cast<float>(i))
            .Label(options_[i].text)
            .OnClick([this, index] {
                Set(index, true);
                Hide();
            });
    }
    list_ = list;
}

void Dropdown::Hide() {
    GameObject* list = list_.get();
    // Cleared before the list is switched off, so isExpanded is already false for code that runs
    // during the teardown.
    list_.reset();
    if (!list) return;
    list->SetActive(false);
    Destroy(list);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace engine::ui
