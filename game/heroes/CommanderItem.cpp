/*
 * Shows one commander as a toggle with picture and name, and passes the pick to the commander
 * screen. Make builds the widget, Init binds it to a record and its owning screen, and switching
 * it on makes Select store the code in the screen's currentSelectCommander. The user's data is
 * only read here, to mark the commander in use.
 */
#include "game/heroes/CommanderItem.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/Commander.h"
#include "game/data/CommanderData.h"
#include "game/data/UserProfile.h"
#include "game/heroes/ScreenCommander.h"
#include "game/ui/Localization.h"

CommanderItem* CommanderItem::Make(engine::ui::Builder& b, int index) {
    CommanderItem* item = nullptr;
    engine::ui::Toggle* toggle = nullptr;
    b.Toggle("Commander" + std::to_string(index), &toggle)
        .Size(220, 260)
        .Color(0x2E3B55FF)
        .AddTo<CommanderItem>(&item);
    item->toggle = toggle;
    // The chosen one glows through its checkmark.
    if (engine::Transform* mark = toggle->transform()->Find("Checkmark"))
        if (auto* glow = mark->gameObject()->GetComponent<engine::ui::Image>())
            glow->SetColor(engine::Color(1.0f, 0.85f, 0.4f, 0.35f));
    b.Children([&] {
        b.Image("Icon", &item->iconImg).Size(180, 180).Pos(0, 20).RaycastTarget(false);
        b.Text("Name", &item->nameLb)
            .Size(200, 50)
            .Pos(0, -100)
            .FontSize(28)
            .Align(engine::ui::Center)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
    });
    return item;
}

void CommanderItem::Init(const Commander& record, ScreenCommander& owner) {
    data = record.CodeName;
    screen = &owner;
    gameObject()->SetActive(true);
    const std::string name(EnumName(record.CodeName));
    if (iconImg) iconImg->SetSprite(name);
    if (nameLb) nameLb->SetText(Localization::Get(name));
    // Picture and name are already filled at this point, so an item without a toggle still
    // displays but cannot be picked.
    if (!toggle) return;
    const UserProfile* user = UserProfile::Peek();
    // Old listeners go first so refilling does not stack them. The initial state is set silently,
    // which means marking the current commander does not write currentSelectCommander; only a
    // later change does.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOnWithoutNotify(user && user->Commander && user->Commander->CurrentCommander == data);
    toggle->onValueChanged.AddListener(this, &CommanderItem::Select);
}

// Switching off is ignored: when the choice moves from one item to another, the old item's off
// event must not wipe the new pick, whichever event arrives first.
void CommanderItem::Select(bool on) {
    if (on && screen) screen->currentSelectCommander = data;
}
