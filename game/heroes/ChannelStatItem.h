#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/STAT_TYPE.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class RectTransform;
}  // namespace engine::ui

// One stat line of a channel: the stat's icon and name, the bonus and a total.
class ChannelStatItem : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    engine::Ref<UILabel> statNameLb, cPAmountLb;

    static ChannelStatItem* Make(engine::ui::Builder& b, const std::string& name, float width);
    void Init(STAT_TYPE stat, const std::string& bonus, const std::string& total);

    // What a supporter gives at a slot level, per channel stat with a bonus
    // above 0: b, b x u / 100, and the supporter's base stat times (b + b x u / 100) / 100.
    struct Line {
        STAT_TYPE stat = STAT_TYPE::NONE;
        float bonus = 0, extra = 0;
        double amount = 0;
    };
    static std::vector<Line> Lines(HERO supporter, int level);
    // Shows one row per text pair under root (rows made as needed, the rest hidden).
    struct Texts {
        STAT_TYPE stat;
        std::string bonus, total;
    };
    static void Fill(std::vector<engine::Ref<ChannelStatItem>>& rows, engine::ui::RectTransform* root,
                     const std::vector<Texts>& texts, float width);
};
