#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Text;
}  // namespace engine::ui
class RewardItem;

// A row of the level reward list: the level, its reward and its text; the
// next level to claim is highlighted.
class LevelRewardCellView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> Index, ItemInfoText;
    engine::Ref<RewardItem> ItemIcon;
    engine::Ref<engine::GameObject> HighlightedFX;
    engine::Color HighlightedTextColor = engine::Color(1.0f, 0.85f, 0.4f, 1.0f);
    engine::Color NormalTextColor = engine::Color::white();

    static void BuildRow(engine::ui::Builder& b);

    void SetData(int index, const std::string& codeName, std::int64_t quantity, bool isHighlighted);
    void SetHighlight(bool on);
    bool Highlighted() const { return highlighted_; }

  private:
    bool highlighted_ = false;
};
