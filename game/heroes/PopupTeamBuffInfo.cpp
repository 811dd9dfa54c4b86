/*
 * Lists how a hero's team buff grows with its stars, leaving out stars that change nothing.
 * OnAppear takes the hero's config, asks RowStars which stars deserve a row, and fills rows that
 * Row makes on demand and keeps for later use. Build must have run first, since the rows go under
 * the list node it creates.
 */
#include "game/heroes/PopupTeamBuffInfo.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/config/HeroConfig.h"
#include "game/data/Hero.h"
#include "game/heroes/TeamBuffItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"

PopupTeamBuffInfo* PopupTeamBuffInfo::Show(const Hero& data) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupTeamBuffInfo>(UI_PANEL::PopupTeamBuffInfo) : nullptr;
    if (popup) popup->OnAppear(data);
    return popup;
}

void PopupTeamBuffInfo::Build(engine::ui::Builder& b) {
    BuildFrame(b, 760, 820, [&] {
        b.Text("Title")
            .Size(700, 64)
            .Pos(0, 360)
            .FontSize(38)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .AddTo<UILabel>(&titleLb);
        b.Text("Buff")
            .Size(700, 90)
            .Pos(0, 280)
            .FontSize(28)
            .Align(engine::ui::Center)
            .AddTo<UILabel>(&buffLb);
        b.Node("List", &listRoot).Size(680, 560).Pos(0, -60).Column(8);
    });
}

// Entry 0 of the table belongs to star 4. For values 5, 5, 5, 8, 8, 10 the result is stars 4, 5, 7
// and 9: the first two are forced in, 6 and 8 repeat the row before them. An empty table gives no
// rows. The exact float comparison works because both sides are read straight from the table.
std::vector<int> PopupTeamBuffInfo::RowStars(const HeroConfig& cfg) {
    std::vector<int> stars;
    float last = 0.0f;
    for (int s = 4; static_cast<std::size_t>(s - 4) < cfg.TeamBuffValue.size(); ++s) {
        const float v = cfg.TeamBuffValue[static_cast<std::size_t>(s - 4)];
        if (s <= 5 || v != last) {
            stars.push_back(s);
            last = v;
        }
    }
    return stars;
}

void PopupTeamBuffInfo::OnAppear(const Hero& data) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    Data = data.CodeName;
    MyCfg = data.GetConfig();
    if (!MyCfg) return;
    if (titleLb)
        titleLb->SetText("[" + Localization::Get(std::string_view(EnumName(Data))) + "] " +
                         Localization::Get(std::string_view("BuffLb")));
    if (buffLb) buffLb->SetText(data.GetBuffString());
    const std::vector<int> stars = RowStars(*MyCfg);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        TeamBuffItem* row = Row(i);
        // Row gives null when the list node is missing, and then no later row could be made
        // either.
        if (!row) break;
        row->gameObject()->SetActive(true);
        row->Init(*MyCfg, stars[i], stars[i] == data.Star);
    }
    // Rows left from a longer list are hidden and not destroyed, ready for the next hero that
    // needs them.
    for (std::size_t i = stars.size(); i < rows.size(); ++i)
        if (rows[i]) rows[i]->gameObject()->SetActive(false);
}

TeamBuffItem* PopupTeamBuffInfo::Row(std::size_t i) {
    // Fills the gap up to i: with one row present, asking for index 2 makes Row1 and Row2.
    while (rows.size() <= i) {
        if (!listRoot) return nullptr;
        engine::ui::Builder b(*listRoot->gameObject());
        rows.emplace_back(TeamBuffItem::Make(b, "Row" + std::to_string(rows.size()), 680));
    }
    return rows[i].get();
}
