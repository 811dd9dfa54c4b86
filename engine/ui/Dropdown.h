#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// A choice among options. A click opens the list: a child "Dropdown List"
// with one button per option named "Item <i>" (so scripts can tap
// ".../Dropdown List/Item 2"); choosing one sets the value and closes it.
// captionText shows the chosen option's text.
class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    struct Option {
        std::string text;
        std::string sprite;
    };

    Dropdown() = default;

    UIEvent<int> onValueChanged;

    const std::vector<Option>& options() const { return options_; }
    void SetOptions(std::vector<Option> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    // The chosen index (0 with no options).
    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    Text* captionText() const { return caption_.get(); }
    void SetCaptionText(Text* t);
    void RefreshShownValue();

    // Row height of the opened list (default 60).
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float h) { itemHeight_ = h; }
    bool isExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& e) override;

  protected:
    void OnDisable() override;

  private:
    void Set(int index, bool notify);

    std::vector<Option> options_;
    int value_ = 0;
    float itemHeight_ = 60.0f;
    Ref<Text> caption_;
    Ref<GameObject> list_;
};

}  // namespace engine::ui
