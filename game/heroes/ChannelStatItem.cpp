/*
 * Works out what a supporter hero adds to a channel and shows it as rows of icon, name, bonus and
 * total. Lines computes raw numbers from the hero's configuration and stats; the caller turns them
 * into Texts, and Fill spreads those over a reusable list of rows, calling Make for new ones and
 * Init for the visible ones. The numbers and the widgets meet only through the caller, so Lines
 * needs no row to exist.
 */
#include "game/heroes/ChannelStatItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/config/HeroConfig.h"
#include "game/config/enums/EnumTraits.h"
#include "game/data/ChannelActions.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

ChannelStatItem* ChannelStatItem::Make(engine::ui::Builder& b, const std::string& name, float width) {
    ChannelStatItem* item = nullptr;
    b.Image(name).Size(width, 50).Color(0x222C46FF).AddTo<ChannelStatItem>(&item).Children([&] {
        b.Image("Icon").Size(40, 40).Anchor(engine::ui::Left).Pos(30, 0).RaycastTarget(false);
        item->ItemIcon = b.node().AddComponent<UISprite>();
        item->ItemIcon->Atlas = "heroes";
        item->ItemIcon->image = b.Get<engine::ui::Image>();
        auto label = [&](const char* n, float w, float x, engine::ui::Align a, engine::Ref<UILabel>& out) {
            b.Text(n)
                .Size(w, 46)
                .Anchor(engine::ui::Left)
                .Pos(x, 0)
                .FontSize(22)
                .Align(a)
                .RichText(true)
                .AddTo<UILabel>(&out);
        };
        label("Name", 180, 150, engine::ui::Left, item->statNameLb);
        label("Bonus", 220, 360, engine::ui::Center, item->QuantityLb);
        label("Total", 160, width - 90, engine::ui::Right, item->cPAmountLb);
    });
    return item;
}

void ChannelStatItem::Init(STAT_TYPE stat, const std::string& bonus, const std::string& total) {
    // The enum's member name serves both as the sprite name in the atlas and as the localization
    // key, so renaming a member affects both lookups.
    const std::string name(EnumName(stat));
    if (ItemIcon) ItemIcon->SetSprite(name);
    if (statNameLb) statNameLb->SetText(Localization::Get(std::string_view(name)));
    if (QuantityLb) QuantityLb->SetText(bonus);
    if (cPAmountLb) cPAmountLb->SetText(total);
}

// Gives an empty list for a hero without configuration. For example, a channel bonus of 20 with a
// level bonus u of 50 gives extra = 20 x 50 / 100 = 10, and a base stat of 1000 then yields amount
// = 1000 x (20 + 10) / 100 = 300.
std::vector<ChannelStatItem::Line> ChannelStatItem::Lines(HERO supporter, int level) {
    std::vector<Line> out;
    const HeroConfig* cfg = HeroLook::Config(supporter);
    if (!cfg) return out;
    const float u = ChannelActions::LevelBonus(level);
    const std::optional<HeroStatLayers> stats = HeroLinks::StatsOf(supporter);
    // Types and bonuses are parallel lists matched by position; stopping at the shorter one keeps
    // both reads in range.
    for (std::size_t i = 0; i < cfg->ChannelStatsBonus.size() && i < cfg->ChannelStatsType.size(); ++i) {
        const float b = cfg->ChannelStatsBonus[i];
        if (b <= 0) continue;
        Line line;
        line.stat = cfg->ChannelStatsType[i];
        line.bonus = b;
        line.extra = b * u / 100.0f;
        const int s = static_cast<int>(line.stat);
        // Without stats for the hero, or with a stat outside the table, the base counts as 0: the
        // line is still listed with its percentages, but its amount is 0.
        const double base = stats && s >= 0 && s < HeroStatLayers::kStatCount
                                ? stats->values[HeroStatLayers::Base][static_cast<std::size_t>(s)]
                                : 0.0;
        line.amount = base * (line.bonus + line.extra) / 100.0;
        out.push_back(line);
    }
    return out;
}

void ChannelStatItem::Fill(std::vector<engine::Ref<ChannelStatItem>>& rows, engine::ui::RectTransform* root,
                           const std::vector<Texts>& texts, float width) {
    if (!root) return;
    // Rows are added but never removed, so the caller must pass the same vector each time. With 6
    // rows and 4 texts, rows 0 to 3 are refilled and rows 4 and 5 are hidden until a longer list
    // needs them.
    while (rows.size() < texts.size()) {
        engine::ui::Builder b(*root->gameObject());
        rows.emplace_back(Make(b, "Stat" + std::to_string(rows.size()), width));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        rows[i]->gameObject()->SetActive(i < texts.size());
        if (i < texts.size()) rows[i]->Init(texts[i].stat, texts[i].bonus, texts[i].total);
    }
}
