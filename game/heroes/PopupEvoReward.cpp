/*
 * Builds one reward tab per star and, when the popup opens for a hero, hands that hero to each
 * tab.
 */
#include "game/heroes/PopupEvoReward.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/data/Hero.h"
#include "game/heroes/EvoRewardTab.h"
#include "game/heroes/HeroLook.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"

PopupEvoReward* PopupEvoReward::Show(const Hero& data) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupEvoReward>(UI_PANEL::PopupEvoReward) : nullptr;
    if (popup) popup->OnAppear(data);
    return popup;
}

void PopupEvoReward::Build(engine::ui::Builder& b) {
    BuildFrame(b, 1300, 620, [&] {
        b.Text("Title")
            .Size(1200, 70)
            .Pos(0, 250)
            .FontSize(44)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .Label(Localization::Get(std::string_view("HeroEvoRewardLb")))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "HeroEvoRewardLb"); });
        b.Node("Tabs").Size(1240, 380).Pos(0, -40).Row(20).Children([&] {
            // Runs from star 4 to star 7, so listTab[0] is the tab of star 4. The star is fixed
            // here; OnAppear supplies only the hero.
            for (int s = kFirstStar; s < kFirstStar + kTabs; ++s)
                listTab.emplace_back(EvoRewardTab::Make(b, s, 290));
        });
    });
}

void PopupEvoReward::OnAppear(const Hero& data) {
    // A repeated call does nothing once isInited is set, so the tabs keep the first hero.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    Data = data.CodeName;
    for (auto& tab : listTab)
        if (tab) tab->Init(data);
}
