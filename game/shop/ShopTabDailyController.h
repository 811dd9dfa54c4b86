#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/shop/ShopTabController.h"

class ShopBasicItem;

// A list of fixed rows: row i shows pack i; rows past the packs keep what
// they showed.
class ShopTabDailyController : public ShopTabController {
  public:
    std::vector<engine::Ref<ShopBasicItem>> listItem;

    // Makes the fixed rows from the list's row template.
    void MakeRows(int count);
    void Init(const std::vector<ShopPack>& list) override;
};
