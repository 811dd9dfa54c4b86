#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// A ranking group: its name (a text key) and its digit icon.
class RankingGroupItem : public UIItem {
  public:
    static constexpr const char* kTemplate = "Features.RankingGroupItem";
    // The icon of a group whose name does not end in a digit.
    static constexpr const char* kDefaultIcon = "3";

    engine::Ref<engine::ui::Button> btn;  // optional
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Image> uiIcon;

    static void RegisterTemplate();
    // The digit a group name ends in; nullopt when it ends otherwise.
    static std::optional<int> Digit(const std::string& group);

    using UIItem::Init;
    void Init(const std::string& name, const std::string& group, std::function<void()> action);
};
