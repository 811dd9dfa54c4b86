/*
 * Builds and fills a clickable row for one ranking group. Init uses the group string directly as
 * the sprite name and does not call Digit, so the caller picks the icon name.
 */
#include "game/features/RankingGroupItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RemoteText.h"
#include "game/features/SocialLayout.h"
#include "game/ui/Localization.h"

void RankingGroupItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        auto* row = b.node().AddComponent<RankingGroupItem>();
        b.Size(700, 110);
        b.Button("Button", &row->btn).Stretch().Color(0x2A3550FF).Children([&] {
            b.Image("Icon", &row->uiIcon)
                .Size(90, 90)
                .Anchor(engine::ui::Left)
                .Pos(20, 0)
                .RaycastTarget(false);
            SocialLayout::Label(b, "Name", &row->txtName, 520, 80, 60, 0, 34, true, engine::ui::Left);
        });
    });
}

// Only the last character is read, so a name ending in "12" gives 2. An empty name gives nullopt.
std::optional<int> RankingGroupItem::Digit(const std::string& group) {
    if (group.empty() || group.back() < '0' || group.back() > '9') return std::nullopt;
    return group.back() - '0';
}

void RankingGroupItem::Init(const std::string& name, const std::string& group, std::function<void()> action) {
    if (txtName) txtName->SetText(RemoteText::Plain(Localization::Get(std::string_view(name)), 32));
    if (uiIcon) {
        uiIcon->SetSprite(group);
        // Follows SetSprite because the size comes from the new sprite; it replaces the 90 by 90
        // set in the template.
        uiIcon->SetNativeSize();
    }
    if (btn) {
        // A row filled again must not keep its former action. With an empty action the button
        // stays without a listener.
        btn->onClick.RemoveAllListeners();
        if (action) btn->onClick.AddListener(std::move(action));
    }
    gameObject()->SetActive(true);
}
