#pragma once

#include <array>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/shop/ShopTabController.h"

class ShopPowerUpItem;

// The power-up packs as three chains of three (chain k: packs k, k + 3,
// k + 6): each row shows the first pack of its chain not yet bought, the
// last once the first two were. Redrawn after every power-up purchase.
class ShopTabPowerUpController : public ShopTabController {
  public:
    static constexpr int kChains = 3;

    std::array<engine::Ref<ShopPowerUpItem>, kChains> listItem;
    std::vector<ShopPack> list;  // the nine packs, kept from the first Init

    void MakeRows();
    void Init(const std::vector<ShopPack>& packs) override;
    // The pack index each row shows, given which of the packs were bought.
    static std::array<int, kChains> Slots(const std::vector<bool>& bought);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Redraw();
};
