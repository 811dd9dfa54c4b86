/*
 * Shared ground for the shop tests: a fixture that adds the event hub, the GUI manager and a
 * record of warnings to the feature fixture, plus helpers to read labels, set balances, tap and
 * list rows. Tests usually set a balance with Hold, act through Tap or a direct call, and read the
 * result with TextOf and Rows. The helpers work on the live profile and configuration, so what
 * they change is what the shop sees.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Builder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/config/IAPSystem.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/IAPData.h"
#include "game/data/ResourceData.h"
#include "game/data/UserDataLinks.h"
#include "game/shop/ShopBasicItem.h"
#include "game/shop/ShopTabController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UIScrollview.h"
#include "tests/game/features/FeatureFixture.h"

inline std::string TextOf(const UILabel* label) {
    const auto* text = label ? label->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
}

// Looks at the parents too: a panel that is active itself but sits under an inactive object does
// not count as showing.
inline bool Showing(const UIPanel* panel) {
    return panel && panel->gameObject()->activeInHierarchy();
}

// The shipped shop on a loaded new profile, a canvas to hold lists, and taps.
class ShopTest : public FeatureTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, before the hub and the GUI manager are fetched.
        FeatureTest::SetUp();
        hub = EventGlobalManager::Instance();
        gui = GUIManager::Instance();
        UserDataLinks::ShowWarning = [this](const std::string& key, float) { warnings.push_back(key); };
    }

    // The result is dereferenced at once, so the code must be one that the configuration holds;
    // sale packs are looked up separately through Sale.
    const ShopPack& Pack(SHOP_PACK code) { return *profile->IAPCfg->GetShopPack(code); }
    const ShopPack& Sale(SHOP_PACK code) { return *profile->IAPCfg->GetShopSalePack(code); }
    engine::DateTime Now() const { return engine::Clock::Current()->Now(); }
    void Hold(RESOURCE code, std::int64_t q) {
        // UpdateResource takes a change, not a total, so the difference is passed: holding 1000
        // and asking for 100 sends -900.
        profile->Resources->UpdateResource(code, q - profile->GetResouces(code), false);
    }
    static void Tap(engine::Component* c) {
        // A fatal assertion leaves only this helper, so the calling test goes on after a null
        // component.
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(engine::ui::EventSystem::Tap(c->gameObject()).clicked) << c->gameObject()->name();
    }
    // A list of rowTemplate cards on a canvas of its own.
    template <typename T = ShopTabController>
    T* MakeList(const std::string& rowTemplate) {
        auto b = engine::ui::Builder::NewCanvas("Host");
        return ShopTabController::Make<T>(b, "List", 1900, 1080, rowTemplate, ShopBasicItem::kWidth,
                                          ShopBasicItem::kHeight);
    }
    // The active rows of a list, in order.
    template <typename Row = ShopBasicItem>
    static std::vector<Row*> Rows(const ShopTabController* list) {
        std::vector<Row*> rows;
        // An active row of another type is kept as a null entry rather than skipped, so the size
        // still counts every active row.
        for (auto& row : list->scrollView->ListObjects)
            if (row && row->gameObject()->activeSelf()) rows.push_back(dynamic_cast<Row*>(row.get()));
        return rows;
    }

    EventGlobalManager* hub = nullptr;
    GUIManager* gui = nullptr;
    std::vector<std::string> warnings;
};
