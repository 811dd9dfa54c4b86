/*
 * Builds an inventory cell around a RewardItem, fills it from a resource and opens the detail
 * popup on a tap. The template is registered once and wires the cell's parts; Init copies the
 * resource into data, so the cell can be reused for another one. ShowDetail works on that copy and
 * writes the cleared new flag back to the user's stored resources.
 */
#include "game/heroes/InventoryItem.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/platform/Log.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/ItemConfig.h"
#include "game/data/ResourceData.h"
#include "game/data/UserProfile.h"
#include "game/features/RewardItem.h"
#include "game/heroes/PopupItemDetail.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/UILabel.h"

void InventoryItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    // The builder below instantiates RewardItem's template, so that one is registered first.
    RewardItem::RegisterTemplate();
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        auto* item = b.node().AddComponent<InventoryItem>();
        b.Size(200, 200);
        b.Children([&] {
            b.Image("Slot").Stretch(4).Color(0x1E2A42FF).RaycastTarget(false);
            engine::GameObject* cell = nullptr;
            b.Instance(RewardItem::kTemplate, &cell).Stretch();
            item->Root = cell ? cell->GetComponent<RewardItem>() : nullptr;
            engine::ui::Image* fresh = nullptr;
            b.Image("New", &fresh)
                .Size(40, 40)
                .Anchor(engine::ui::TopRight)
                .Pos(-22, -22)
                .Color(0xE74C3CFF)
                .RaycastTarget(false);
            item->IsNew = fresh->gameObject();
            engine::ui::Image* timed = nullptr;
            b.Image("Timed", &timed)
                .Size(40, 40)
                .Anchor(engine::ui::TopLeft)
                .Pos(22, -22)
                .Color(0x5DADE2FF)
                .RaycastTarget(false);
            item->HasDuration = timed->gameObject();
        });
    });
}

void InventoryItem::Init(const GameResource* resource) {
    // Both markers go off first, so the early returns below cannot leave those of an earlier
    // resource showing.
    if (IsNew) IsNew->SetActive(false);
    if (HasDuration) HasDuration->SetActive(false);
    if (!resource) {
        if (Root) Root->gameObject()->SetActive(false);
        data = GameResource();
        return;
    }
    data = *resource;
    if (!Root) return;
    Root->gameObject()->SetActive(true);
    Root->Init(Reward(std::string(EnumName(data.CodeName)), data.Quantity));
    // Drops the listener of an earlier Init; otherwise a reused cell would open the detail twice
    // per tap. A cell without a config stays visible but ends up with no listener.
    if (Root->Interaction) Root->Interaction->onClick.RemoveAllListeners();
    const ItemConfig* cfg = data.GetConfig();
    if (!cfg) {
        engine::LogError("ITEM: " + std::string(EnumName(data.CodeName)) +
                         " is not valid! Check item configs for detail.");
        return;
    }
    if (IsNew) IsNew->SetActive(data.IsNew && cfg->Useable);
    // Prefixes the text the label holds after Root->Init, such as 5 to x5. It must run once per
    // Root->Init: a second run would give xx5.
    if (Root->QuantityLb) Root->QuantityLb->SetText("x" + Root->QuantityLb->text());
    if (HasDuration) HasDuration->SetActive(cfg->Duration > 0);
    if (Root->Interaction) Root->Interaction->onClick.AddListener(this, &InventoryItem::ShowDetail);
}

void InventoryItem::ShowDetail() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = UserProfile::Peek();
    if (data.IsNew && user && user->Resources) {
        // data is only a copy, so the stored entry is looked up by code and cleared too; otherwise
        // the marker would return with the next Init from it.
        auto held = user->Resources->Data.find(data.CodeName);
        if (held != user->Resources->Data.end()) held->second.IsNew = false;
        data.IsNew = false;
        if (IsNew) IsNew->SetActive(false);
        if (HasDuration) HasDuration->SetActive(false);
        user->Resources->Save(true);
        LocalNotification::RefreshBadge(ShortcutType::Inventory);
    }
    PopupItemDetail::Show(data);
}
