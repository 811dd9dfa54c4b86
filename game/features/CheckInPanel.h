#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Builder;
class RectTransform;
}  // namespace engine::ui
class CheckInItem;

// The days of one check-in kind, made at the first opening and set up again
// by every claim.
class CheckInPanel : public SyncBehaviour {
  public:
    engine::Ref<engine::ui::RectTransform> ContentContainer;
    const char* ItemPrefab = nullptr;  // the item template
    std::vector<engine::Ref<CheckInItem>> Items;

    // The panel's grid of items on the builder's node.
    static void BuildGrid(engine::ui::Builder& b, CheckInPanel& panel);

    virtual bool HasUnclaimedReward() const = 0;
    virtual void CreateItems() = 0;
    // Sets every item up again from the saved states.
    virtual void Refresh() = 0;
    virtual void OnAppear();
    virtual void OnDisappear();
    void AddToContainer(CheckInItem& item);

  protected:
    // An item of the panel's template, appended to Items.
    CheckInItem* MakeItem();
};
