/*
 * Shows the attack figures of one hero for one star and switches star by tab. Build creates the
 * tabs and two label columns, OnAppear stores the config and picks the starting star, and ShowInfo
 * fills the labels and marks the tab. Star levels begin at kFirstStar while the config lists begin
 * at 0, so Figures subtracts it before a lookup. shownStar carries the current choice from
 * ShowInfo to ShowPreview.
 */
#include "game/heroes/PopupAttackPattern.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/config/ConfigLookup.h"
#include "game/config/HeroConfig.h"
#include "game/data/Hero.h"
#include "game/heroes/AttackPatternTab.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

namespace {
// Localization keys of the rows, in the order Figures returns its values; a change to one order
// needs the same change to the other, or names and values no longer match.
constexpr const char* kFigureKeys[PopupAttackPattern::kFigures] = {
    "HeroAtkRange", "HeroAtkProjectile", "HeroAtkArea", "HeroAtkAutoAim", "HeroAtkSpeed", "HeroAtkPiercing"};

// Formats one list entry. An empty list or a negative index gives an empty text; an index past the
// end is left to ValueAtLevel. {:g} drops trailing zeros, so 1.50 shows as 1.5 and 3.0 as 3.
template <typename T>
std::string At(HERO hero, const char* list, const std::vector<T>& values, int index) {
    Hero::WarnOutside(hero, list, index, values.size());
    if (values.empty() || index < 0) return "";
    return fmt::format("{:g}", static_cast<double>(ValueAtLevel(values, index, T{})));
}
}  // namespace

std::array<std::string, PopupAttackPattern::kFigures> PopupAttackPattern::Figures(const HeroAttackPattern& a,
                                                                                  HERO hero, int level) {
    // Star 4 reads entry 0, star 7 entry 3; a star below 4 gives a negative index and so empty
    // texts.
    const int i = level - kFirstStar;
    return {At(hero, "AttackRange", a.AttackRange, i), At(hero, "ProjectileNumber", a.ProjectileNumber, i),
            At(hero, "AreaDamage", a.AreaDamage, i),   At(hero, "AutoAim", a.AutoAim, i),
            At(hero, "AttackSpeed", a.AttackSpeed, i), At(hero, "PiercingShot", a.PiercingShot, i)};
}

// Returns null when there is no GUIManager or it gives no panel. With a null cfg a fresh popup is
// returned after it has already been told to close.
PopupAttackPattern* PopupAttackPattern::Show(const HeroConfig* cfg) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupAttackPattern>(UI_PANEL::PopupAttackPattern) : nullptr;
    if (popup) popup->OnAppear(cfg);
    return popup;
}

void PopupAttackPattern::Build(engine::ui::Builder& b) {
    BuildFrame(b, 1500, 860, [&] {
        b.Node("Tabs").Size(1400, 80).Pos(0, 370).Row(12).Children([&] {
            for (int s = kFirstStar; s < kFirstStar + kTabs; ++s)
                tabs.emplace_back(AttackPatternTab::Make(b, *this, s, 300));
        });
        b.Image("Video").Size(620, 420).Pos(-400, 60).Color(0x0B0F1AFF).Bind(&videoView).Children([&] {
            b.Button("Preview", &btnPreview)
                .Size(300, 90)
                .Color(0x27AE60FF)
                .Label(Localization::Get(std::string_view("AttackPreviewLb")))
                .FontSize(36)
                .Bold()
                .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "AttackPreviewLb"); });
        });
        // Side 0 is the main attack at x 150, side 1 the sub attack at x 530; labels picks the
        // array whose slots the value texts are stored in.
        for (int side = 0; side < 2; ++side) {
            const float x = side == 0 ? 150.0f : 530.0f;
            auto& labels = side == 0 ? mainLb : subLb;
            b.Text(side == 0 ? "MainTitle" : "SubTitle")
                .Size(340, 50)
                .Pos(x, 290)
                .FontSize(30)
                .Bold()
                .Align(engine::ui::Center)
                .TextColor(0xFFD966FF)
                .Label(Localization::Get(std::string_view(side == 0 ? "HeroMainAttack" : "HeroSubAttack")))
                .Do([&](engine::GameObject& go) {
                    HeroLook::Localize(go, side == 0 ? "HeroMainAttack" : "HeroSubAttack");
                });
            for (int i = 0; i < kFigures; ++i) {
                // Rows are 52 apart: row 0 at 230, row 5 at -30.
                const float y = 230.0f - 52.0f * static_cast<float>(i);
                b.Text(std::string("Name") + std::to_string(side) + std::to_string(i))
                    .Size(220, 46)
                    .Pos(x - 60, y)
                    .FontSize(24)
                    .Align(engine::ui::Left)
                    .Label(Localization::Get(std::string_view(kFigureKeys[i])))
                    .Do([&](engine::GameObject& go) { HeroLook::Localize(go, kFigureKeys[i]); });
                b.Text(std::string("Value") + std::to_string(side) + std::to_string(i))
                    .Size(110, 46)
                    .Pos(x + 115, y)
                    .FontSize(24)
                    .Align(engine::ui::Right)
                    .AddTo<UILabel>(&labels[static_cast<std::size_t>(i)]);
            }
        }
        b.Text("MainDes")
            .Size(1380, 80)
            .Pos(0, -250)
            .FontSize(26)
            .Align(engine::ui::TopLeft)
            .AddTo<UILabel>(&mainDes);
        b.Text("SubDes")
            .Size(1380, 80)
            .Pos(0, -340)
            .FontSize(26)
            .Align(engine::ui::TopLeft)
            .AddTo<UILabel>(&subDes);
    });
}

void PopupAttackPattern::OnAppear(const HeroConfig* cfg) {
    // A popup that is already inited keeps its hero and star; the call is ignored.
    if (isInited) return;
    if (!cfg) {
        Close();
        return;
    }
    UIPanel::OnAppear(0.0f);
    MyCfg = cfg;
    for (auto& tab : tabs)
        if (tab) tab->Init(cfg->Rarity);
    const Hero* owned = HeroLook::Owned(cfg->CodeName);
    // An owned hero opens at its own star, one not owned at star 4.
    ShowInfo(owned ? owned->Star : kFirstStar);
}

void PopupAttackPattern::RegisterEvent() {
    HeroPopup::RegisterEvent();
    PanelLayout::Rebind(btnPreview.get(), [this] { ShowPreview(); });
}

void PopupAttackPattern::ShowPreview() {
    if (!MyCfg) return;
    // Hero and star are copied before Close, so nothing is read from the popup once it is closing.
    const HERO hero = MyCfg->CodeName;
    const int star = shownStar;
    Close();
    HeroLinks::AttackPreview(hero, star);
}

void PopupAttackPattern::ShowInfo(int level) {
    if (!MyCfg) return;
    shownStar = level;
    const int i = level - kFirstStar;
    // Only the tab mark is clamped: with four tabs, star 9 gives i = 5 and marks tab 3, while
    // shownStar and the text keys keep 9. Setting the toggles without notify keeps their change
    // events from firing while the marks are updated.
    for (std::size_t t = 0; t < tabs.size(); ++t)
        if (tabs[t] && tabs[t]->toggle)
            tabs[t]->toggle->SetIsOnWithoutNotify(static_cast<int>(t) ==
                                                  std::min(i, static_cast<int>(tabs.size()) - 1));
    const std::string code(EnumName(MyCfg->CodeName));
    if (MyCfg->MainAttack) {
        if (mainDes)
            mainDes->SetText(
                Localization::Get(std::string_view(code + "MainAttackDes_" + std::to_string(level))));
        auto figures = Figures(*MyCfg->MainAttack, MyCfg->CodeName, level);
        for (int f = 0; f < kFigures; ++f)
            if (auto& l = mainLb[static_cast<std::size_t>(f)])
                l->SetText(figures[static_cast<std::size_t>(f)]);
    } else {
        if (mainDes) mainDes->SetText("");
        for (auto& l : mainLb)
            if (l) l->SetText("");
    }
    if (MyCfg->SubAttack) {
        if (subDes)
            subDes->SetText(
                Localization::Get(std::string_view(code + "SubAttackDes_" + std::to_string(level))));
        auto figures = Figures(*MyCfg->SubAttack, MyCfg->CodeName, level);
        for (int f = 0; f < kFigures; ++f)
            if (auto& l = subLb[static_cast<std::size_t>(f)])
                l->SetText(figures[static_cast<std::size_t>(f)]);
    } else {
        // Unlike a missing main attack, a missing sub attack gets its own text instead of a blank;
        // the figure labels are emptied in both cases.
        if (subDes) subDes->SetText(Localization::Get(std::string_view("NoSubSkillLb")));
        for (auto& l : subLb)
            if (l) l->SetText("");
    }
}
