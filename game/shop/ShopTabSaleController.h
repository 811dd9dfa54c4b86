#pragma once

#include <vector>

#include "game/shop/ShopTabController.h"

// The sale tab: one row per running legend sale (its hero in the pack) and
// per running level-up sale, each counting down to its end. Ended sales
// are dropped first; rebuilt whenever a sale starts or ends.
class ShopTabSaleController : public ShopTabController {
  public:
    // Ignores the list: the rows come from the running sales.
    void Init(const std::vector<ShopPack>& list) override;
    // Drops the sales whose end has passed (saved), then whether one runs.
    static bool AnySaleRuns();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rebuild();
};
