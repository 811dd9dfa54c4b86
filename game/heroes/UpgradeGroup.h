#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RESOURCE.h"
#include "game/core/SyncBehaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Image;
}  // namespace engine::ui
class UILabel;
class UpgradeTab;

// One upgrade set of a hero inside the detail screen: a row per configured
// slot, the set's total level and the element-point balances (the hero's
// own at full strength). It owns the buying rules; a running hold keeps its
// steps here, checked against the points held, until it ends.
class UpgradeGroup : public SyncBehaviour {
  public:
    static constexpr int kSlots = 10;

    std::vector<engine::Ref<UpgradeTab>> listTab;
    engine::Ref<UILabel> titleLb, totalLb;
    struct Bar {
        RESOURCE resource = RESOURCE::NONE;
        engine::Ref<engine::ui::Image> icon;
        engine::Ref<UILabel> amount;
    };
    std::vector<Bar> bars;

    HERO Data = HERO::NONE;
    bool IsUpgrade2 = false;
    std::int64_t elementCost = 0;
    std::int64_t totalElementCost = 0;  // points the running hold has stepped
    std::string elementType;
    int startHoldLevel = 0;
    int currentHoldIndex = -1;
    int heldLevels = 0;
    RESOURCE holdingResType = RESOURCE::NONE;

    // The group under the builder's parent, width x height.
    static UpgradeGroup* Make(engine::ui::Builder& b, const std::string& name, float width, float height);

    void Init(HERO hero, bool isUpgrade2);
    void Refresh();
    // Buys count levels of a slot in one payment; a refusal warns and changes nothing.
    bool UpgradeByCount(int index, int count);
    // One step of a hold, in the group alone.
    bool LocalUpgrade(int index);
    // Ends a hold: the stepped levels are bought as one payment.
    void RefundLocal();
    // The level a row shows: the saved one plus the running hold's steps.
    int ShownLevel(int index) const;
};
