/*
 * Fills and places a tooltip with a title, an optional description and a row of shortcut buttons.
 * Show does the whole job in one call: it starts the panel, sets the texts, takes one button from
 * Slot for each usable shortcut, hides the leftovers and moves the box. Buttons are kept in a
 * growing list and reused, so their state has to be set again on each showing.
 */
#include "game/heroes/PopupTooltip.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIShortcutButton.h"

PopupTooltip* PopupTooltip::Show(const std::string& key, engine::Vector3 position,
                                 const std::vector<ShortcutType>& list) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupTooltip>(UI_PANEL::PopupTooltip) : nullptr;
    if (!popup) return nullptr;
    popup->OnAppear(0.0f);
    if (popup->titleLb) popup->titleLb->SetText(Localization::Get(std::string_view(key)));
    const std::string des = key + "_des";
    KEY_LOCALIZATION member = KEY_LOCALIZATION::NONE;
    // The description key is looked up as an enum member first. For the key "Potion" that is
    // "Potion_des"; if no such member exists, the text is left blank and the raw key is not shown.
    const bool hasDes = EnumTryParse(des, member) && member != KEY_LOCALIZATION::NONE;
    if (popup->contentLb) popup->contentLb->SetText(hasDes ? Localization::Get(member) : std::string());
    std::size_t shown = 0;
    for (ShortcutType t : list) {
        // Skipped without using up a slot, so a NONE in the middle of the list leaves no gap
        // between buttons.
        if (t == ShortcutType::NONE) continue;
        UIShortcutButton* slot = popup->Slot(shown++);
        if (!slot) break;
        slot->gameObject()->SetActive(true);
        slot->SetShortcut(t);
        slot->RegisterEvent();  // the state may have changed since the slot last showed
    }
    for (std::size_t i = shown; i < popup->shortcuts.size(); ++i)
        if (popup->shortcuts[i]) popup->shortcuts[i]->gameObject()->SetActive(false);
    // Just x and y follow the given position. The box keeps its own z, and so its depth in the
    // canvas.
    if (popup->box) popup->box->SetPosition({position.x, position.y, popup->box->position().z});
    return popup;
}

void PopupTooltip::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    b.Button("CloseBG", &CloseBG).Stretch().Color(0x00000060);
    b.Image("Box").Size(720, 420).Color(0x23304AFF).Bind(&box).Children([&] {
        b.Text("Title")
            .Size(660, 60)
            .Pos(0, 160)
            .FontSize(38)
            .Bold()
            .Align(engine::ui::Center)
            .AddTo<UILabel>(&titleLb);
        b.Text("Content")
            .Size(660, 160)
            .Pos(0, 40)
            .FontSize(28)
            .Align(engine::ui::TopLeft)
            .AddTo<UILabel>(&contentLb);
        b.Node("Shortcuts").Size(660, 110).Pos(0, -140).Row(16).Bind(&shortcutRow);
    });
}

UIShortcutButton* PopupTooltip::Slot(std::size_t i) {
    // Makes the missing buttons up to i and keeps them, so a given index returns the same button
    // on later calls.
    while (shortcuts.size() <= i) {
        if (!shortcutRow) return nullptr;
        engine::ui::Builder b(*shortcutRow);
        UILabel* label = nullptr;
        engine::GameObject* lock = nullptr;
        b.Button("Shortcut" + std::to_string(shortcuts.size()))
            .Size(200, 100)
            .Color(0x2980B9FF)
            .Children([&] {
                b.Text("Label").Stretch(6).FontSize(26).Align(engine::ui::Center).AddTo<UILabel>(&label);
                b.Image("Lock").Size(40, 40).Pos(80, 30).Color(0x000000C0).Active(false).Bind(&lock);
            });
        auto* made = b.node().AddComponent<UIShortcutButton>();
        // The builder fills label and lock while the children are made, so they can be handed over
        // only after that.
        made->QuantityLb = label;
        made->lockObj = lock;
        shortcuts.emplace_back(made);
    }
    return shortcuts[i].get();
}

void PopupTooltip::RegisterEvent() {
    if (CloseBG) CloseBG->onClick.AddListener(this, &UIPanel::Close);
}

void PopupTooltip::UnregisterEvent() {
    // Names the same target and method as RegisterEvent, so listeners added by others stay in
    // place.
    if (CloseBG) CloseBG->onClick.RemoveListener(this, &UIPanel::Close);
}
