#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/config/ShopPack.h"
#include "game/config/enums/SHOP_TAB.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Builder;
}
class IAPSystem;
class UIScrollview;

// The list of one shop tab: one pack row per pack, made from the row
// template of the list (a ShopBasicItem or a subclass). The shop, trade
// centre, black market and the newbie event's trade tab all fill theirs
// this way.
//
//   tradePanel = ShopTabController::Make(b, "Trade", 1500, 700, ShopTradeItem::kTemplate, {360, 480});
//   tradePanel->InitTab(SHOP_TAB::NEWBIE_TRADE);
class ShopTabController : public SyncBehaviour {
  public:
    engine::Ref<UIScrollview> scrollView;

    // A list of width x height under the builder's current node (left
    // current), its rows cellWidth x cellHeight cards of rowTemplate in a
    // grid that scrolls vertically. T is the controller kind.
    template <typename T = ShopTabController>
    static T* Make(engine::ui::Builder& b, const std::string& name, float width, float height,
                   const std::string& rowTemplate, float cellWidth, float cellHeight) {
        T* controller = NewNode(b, name, width, height).AddComponent<T>();
        controller->MakeList(b, width, height, rowTemplate, cellWidth, cellHeight);
        return controller;
    }

    // Rows for the packs, in list order; rows left over from a longer list hide.
    virtual void Init(const std::vector<ShopPack>& list);
    // Init with every pack of the tab, in configuration order.
    void InitTab(SHOP_TAB tab);

    // The shop table: the profile's, else the configuration's; null before either.
    static std::shared_ptr<IAPSystem> Shop();
    // Copies of the tab's packs, in configuration order (empty without a shop table).
    static std::vector<ShopPack> PacksOf(SHOP_TAB tab);

  protected:
    // Builds the list and binds scrollView.
    void MakeList(engine::ui::Builder& b, float width, float height, const std::string& rowTemplate,
                  float cellWidth, float cellHeight);

  private:
    static engine::GameObject& NewNode(engine::ui::Builder& b, const std::string& name, float width,
                                       float height);
};
