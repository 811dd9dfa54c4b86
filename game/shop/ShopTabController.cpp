/*
 * Fills a shop tab with a row for each pack. MakeList builds the scroll view and its hidden row
 * prefab; InitTab then collects the tab's packs from the shop config and Init turns them into
 * rows. Init does nothing until scrollView is set, so MakeList has to come first. Rows are
 * addressed as ShopBasicItem, and its virtual Init lets each kind of row show the pack in its own
 * way.
 */
#include "game/shop/ShopTabController.h"

#include "engine/ui/Builder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/data/UserProfile.h"
#include "game/shop/ShopBasicItem.h"
#include "game/ui/UIScrollview.h"

// The profile's config takes precedence over the general one. The result is null when neither
// exists, so callers must check it.
std::shared_ptr<IAPSystem> ShopTabController::Shop() {
    if (const UserProfile* profile = UserProfile::Peek(); profile && profile->IAPCfg) return profile->IAPCfg;
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->IAPSystemCfg : nullptr;
}

// Returns copies, so the packs stay valid after the config is released. Without a config the list
// is empty.
std::vector<ShopPack> ShopTabController::PacksOf(SHOP_TAB tab) {
    std::vector<ShopPack> packs;
    if (std::shared_ptr<IAPSystem> shop = Shop())
        for (const ShopPack* pack : shop->GetAllPack(tab)) packs.push_back(*pack);
    return packs;
}

void ShopTabController::Init(const std::vector<ShopPack>& list) {
    if (!scrollView) return;
    // Renew comes before the loop because row numbering starts again at 0.
    scrollView->Renew();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* row = scrollView->NewObject<ShopBasicItem>(static_cast<int>(i))) row->Init(list[i]);
}

void ShopTabController::InitTab(SHOP_TAB tab) {
    Init(PacksOf(tab));
}

engine::GameObject& ShopTabController::NewNode(engine::ui::Builder& b, const std::string& name, float width,
                                               float height) {
    b.Node(name).Size(width, height);
    return b.node();
}

void ShopTabController::MakeList(engine::ui::Builder& b, float width, float height,
                                 const std::string& rowTemplate, float cellWidth, float cellHeight) {
    // Taken before Children moves the builder on, so the list component lands on the caller's
    // node.
    engine::GameObject& self = b.node();
    auto* scroll = self.AddComponent<UIScrollview>();
    scrollView = scroll;
    b.Children([&] {
        engine::ui::ScrollRect* view = nullptr;
        b.ScrollView("Scroll", &view).Size(width, height);
        engine::ui::RectTransform* content = view->content();
        // A separate builder works on the scroll content, because the grid and its rows belong
        // there and not on the caller's node.
        engine::ui::Builder(*content->gameObject()).Grid({cellWidth, cellHeight}, {24, 24}).FitContent();
        engine::GameObject* row = nullptr;
        engine::ui::Builder(*content->gameObject()).Instance(rowTemplate, &row);
        // The instance serves as the pattern for rows and is deactivated so that it does not show
        // as a row itself. If none was made, Prefab stays unset.
        if (row) {
            row->SetActive(false);
            scroll->Prefab = row->GetComponent<UIItem>();
        }
        scroll->Root = content;
    });
}
