#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"
#include "game/config/enums/ZONE.h"
#include "game/data/Reward.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class UISprite;
class ZoneData;

// One zone's button in the return's zone choice: open zones show their best
// stage (and a mark on the zone played now); locked ones are greyed, show
// the level that opens them and the hero their unlock pays.
class ItemSelectMap : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::GameObject> objActiveZone;
    engine::Ref<engine::ui::Image> imgBg;
    engine::Ref<engine::ui::Text> objLevelUnlock;
    engine::Ref<engine::GameObject> objHeroClaim;
    engine::Ref<engine::ui::Text> txtBestStage;
    engine::Ref<engine::ui::Button> btnViewReward;  // optional
    engine::Ref<engine::ui::Text> txtRewardHero;
    engine::Ref<UISprite> uiRewardHero;
    ZONE zone = ZONE::NONE;
    std::vector<Reward> rewards;  // the zone's unlock rewards

    // The button of the zone on the builder's current node.
    static ItemSelectMap* Build(engine::ui::Builder& b, ZONE zone);
    void Init(bool isLock, const ZoneData* zoneData, bool isPreviousZone, int lvlUnlock,
              const std::vector<Reward>& listReward);
};
