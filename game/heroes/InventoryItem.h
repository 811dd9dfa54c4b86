#pragma once

#include "engine/objects/Ref.h"
#include "game/data/GameResource.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
class RewardItem;

// One cell of the inventory grid: a held resource with its quantity, its
// new and timed markers, opening its detail when tapped; or an empty slot.
class InventoryItem : public UIItem {
  public:
    static constexpr const char* kTemplate = "Heroes.InventoryItem";

    engine::Ref<RewardItem> Root;
    engine::Ref<engine::GameObject> HasDuration, IsNew;
    GameResource data;

    static void RegisterTemplate();

    // The resource's cell; none: an empty slot.
    using UIItem::Init;
    void Init(const GameResource* resource);
    void ShowDetail();
};
