#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Image;
class Text;
}  // namespace engine::ui

// A leaderboard row: the place and name, the best stage and the zone icon.
class RankingItem : public UIItem {
  public:
    static constexpr const char* kTemplate = "Features.RankingItem";

    engine::Ref<engine::ui::Text> txtName, txtStage;
    engine::Ref<engine::ui::Image> uiZone;
    engine::Ref<engine::ui::Image> bgOwn;  // the player's own row

    static void RegisterTemplate();
    static void BuildRow(engine::ui::Builder& b, RankingItem& row, float width);

    using UIItem::Init;
    // name is shown as sent (plain); the zone icon is named after its ZONE member.
    void Init(const std::string& name, int stage, int zone);
    void SetOwn(bool own);
    // The icon of a zone number; a number that is no zone shows the first zone.
    static std::string ZoneSprite(int zone);
};
