/*
 * Builds and runs one clickable stat row that shows a hero's total and opens its breakdown in the
 * shared StatInfoDetail. Make stores the stat, the detail and the widgets; Init must follow to set
 * the hero, the texts and the click handling, and can be repeated for another hero. A click goes
 * to Select, which turns the toggle on and shows the detail, while the toggle's change event just
 * recolours the name.
 */
#include "game/heroes/StatInfoTab.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/StatInfoDetail.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

StatInfoTab* StatInfoTab::Make(engine::ui::Builder& b, STAT_TYPE stat, StatInfoDetail* detail, float width) {
    StatInfoTab* tab = nullptr;
    b.Button(std::string(EnumName(stat))).Size(width, 56).Color(0x222C46FF).AddTo<StatInfoTab>(&tab);
    tab->Stat = stat;
    tab->detailTab = detail;
    tab->Interaction = b.Get<engine::ui::Button>();
    b.Children([&] {
        // The toggle takes no raycasts, so clicks land on the button around it; it serves to hold
        // the on state and to show the mark.
        b.Toggle("Toggle", &tab->toggle).Stretch().Color(0x00000000).RaycastTarget(false);
        if (auto* mark = tab->toggle->graphic())
            if (auto* image = mark->GetComponent<engine::ui::Image>())
                image->SetColor(engine::Color(1, 1, 1, 0.12f));
        b.Image("Icon").Size(44, 44).Anchor(engine::ui::Left).Pos(30, 0).RaycastTarget(false);
        auto* icon = b.node().AddComponent<UISprite>();
        icon->Atlas = "heroes";
        icon->image = b.Get<engine::ui::Image>();
        tab->ItemIcon = icon;
        b.Text("Name")
            .Size(width * 0.5f, 50)
            .Anchor(engine::ui::Left)
            .Pos(70, 0)
            .FontSize(26)
            .Align(engine::ui::Left)
            .RaycastTarget(false)
            .AddTo<UILabel>(&tab->nameLb);
        b.Text("Value")
            .Size(width * 0.4f, 50)
            .Anchor(engine::ui::Right)
            .Pos(-20, 0)
            .FontSize(26)
            .Align(engine::ui::Right)
            .RaycastTarget(false)
            .AddTo<UILabel>(&tab->valueLb);
    });
    return tab;
}

void StatInfoTab::Init(HERO codeName) {
    HeroCodeName = codeName;
    const std::string member(EnumName(Stat));
    if (ItemIcon) ItemIcon->SetSprite(member);
    if (nameLb) nameLb->SetText(Localization::Get(std::string_view(member)));
    const HeroStatLayers stats = HeroLinks::StatsOf(codeName).value_or(HeroStatLayers{});
    const double value = stats.Get(HeroStatLayers::All, Stat);
    const bool whole = Stat == STAT_TYPE::ATK || Stat == STAT_TYPE::DEF || Stat == STAT_TYPE::HP;
    if (valueLb) valueLb->SetText(StatInfoDetail::Format(Stat, value) + (whole ? "" : "%"));
    if (toggle) {
        // Init can run many times on one row, so old listeners go first; otherwise a single change
        // would be handled several times. The direct UpdateColor call then sets the colour for the
        // state the toggle already has.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this](bool on) { UpdateColor(on); });
        UpdateColor(toggle->isOn());
    }
    if (Interaction) {
        Interaction->onClick.RemoveAllListeners();
        Interaction->onClick.AddListener(this, &StatInfoTab::Select);
    }
    // When this row's breakdown is open, its numbers are rewritten for the new hero. Type equals
    // Stat here, so Show leaves the animation alone.
    if (toggle && toggle->isOn() && detailTab && detailTab->Type == Stat) detailTab->Show(Stat, codeName);
}

void StatInfoTab::Select() {
    if (toggle) toggle->SetIsOn(true);
    if (!detailTab) return;
    // Clearing Type makes Show take the stat for a new one, so a click replays the in animation
    // even on the row that is already open.
    detailTab->Type = STAT_TYPE::NONE;
    detailTab->Show(Stat, HeroCodeName);
}

void StatInfoTab::UpdateColor(bool on) {
    if (nameLb) nameLb->SetColor(on ? enableColor : disableColor);
}
