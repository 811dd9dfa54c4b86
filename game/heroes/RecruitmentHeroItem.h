#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
}  // namespace engine
namespace engine::ui {
class Builder;
class Button;
class Image;
class Text;
}  // namespace engine::ui
class HeroItem;
class HeroConfig;
struct RecruitmentConfig;
class RecruitmentData;

// One offered hero of the recruitment screen: its figure on its rarity's
// backdrop, its free tries and its price, or the recruited mark.
class RecruitmentHeroItem : public UIItem {
  public:
    int myIndex = -1;
    RecruitmentData* Data = nullptr;
    const RecruitmentConfig* recruitmentCfg = nullptr;
    const HeroConfig* myHeroConfig = nullptr;
    HERO shownHero = HERO::NONE;
    engine::Ref<engine::SkeletonGraphic> heroView, noviceView;
    engine::Ref<engine::ui::Image> imgBgHero, colorFade, costType;
    std::vector<std::string> sprBgHero;  // by rarity
    engine::Ref<HeroItem> infoHero;
    engine::Ref<engine::ui::Text> freeRecruitTime, costLb;
    engine::Ref<engine::ui::Button> buttonRecruit, buttonBuy;
    engine::Ref<engine::GameObject> buttonRecruitDsiable, recruitGroup, recruitSuccessObj;

    static RecruitmentHeroItem* Make(engine::ui::Builder& b, int index);

    using UIItem::Init;
    void Init(int index);
    void Recruit();
    void Buy();
};
