#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
class Text;
}  // namespace engine::ui
class AcademyResearch;
class AcademyResearchConfig;

// One research of the academy: its level, what the next level gives, and
// its cost, or the academy level it waits for, or MAX.
class AcademyResearchItem : public UIItem {
  public:
    AcademyResearch* Data = nullptr;
    const AcademyResearchConfig* myConfig = nullptr;
    engine::Ref<engine::ui::Text> LevelLb, ContentLb, CostLb, RequireLb;
    engine::Ref<engine::ui::Button> UpgradeButton;
    engine::Ref<engine::GameObject> MaxObject, MaxText;

    static AcademyResearchItem* Make(engine::ui::Builder& b, int index);

    using UIItem::Init;
    void Init(AcademyResearch* research);
    void Upgrade();
    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
