/*
 * Builds a shop tab button and switches its list on and off with it. Make wires the toggle, the
 * highlight and the list; Init then sets the starting state and hooks Select to the toggle, so
 * later changes of the toggle go straight to Select. Selecting fills the list from the tab again
 * each time, and the two titles, where bound, take their texts from keys built on the tab's enum
 * name.
 */
#include "game/shop/ShopTabItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/shop/ShopTabController.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

ShopTabItem* ShopTabItem::Make(engine::ui::Builder& b, SHOP_TAB tab, float width, float height,
                               engine::ui::ToggleGroup* group, ShopTabController* list) {
    engine::ui::Toggle* made = nullptr;
    b.Toggle(std::string("Tab") + std::string(EnumName(tab)), &made).Size(width, height).Color(0x34425EFF);
    auto* item = b.node().AddComponent<ShopTabItem>();
    item->Tab = tab;
    item->toggle = made;
    item->controller = list;
    item->Interaction = nullptr;
    if (made && made->graphic()) {
        // The toggle's own mark is the highlight.
        item->highlightObj = made->graphic();
        if (auto* mark = made->graphic()->GetComponent<engine::ui::Image>())
            mark->SetColor(engine::Color::FromRGBA(0xF2A93BFF));
    }
    b.Children([&] {
        b.Text("Name")
            .Stretch(6)
            .FontSize(30)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&item->QuantityLb);
    });
    if (made && group) made->SetGroup(group);
    return item;
}

void ShopTabItem::Init(bool select) {
    if (toggle) {
        // Init may run again on the same tab, so the old listeners go first, or one click would
        // run Select twice. The state is set without notifying because Init calls Select itself at
        // the end.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->SetIsOnWithoutNotify(select);
        toggle->onValueChanged.AddListener(this, &ShopTabItem::Select);
    }
    if (controller) controller->gameObject()->SetActive(select);
    const std::string name(EnumName(Tab));
    if (ItemIcon) ItemIcon->SetSprite(name);
    if (QuantityLb) QuantityLb->SetText(Localization::Get(std::string_view(name)));
    Select(select);
}

void ShopTabItem::Select(bool select) {
    if (controller) controller->gameObject()->SetActive(select || !HideMyTab);
    if (select) {
        AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
        if (controller) controller->InitTab(Tab);
        const std::string name(EnumName(Tab));
        // For the tab NEWBIE_TRADE the two keys are NEWBIE_TRADE_Title and NEWBIE_TRADE_Desc.
        if (tabTitle) tabTitle->SetText(Localization::Get(std::string_view(name + "_Title")));
        if (tabDesc) tabDesc->SetText(Localization::Get(std::string_view(name + "_Desc")));
    }
    if (highlightObj) highlightObj->SetActive(select);
}
