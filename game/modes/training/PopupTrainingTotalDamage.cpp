/*
 * Shows both teams' duel records in three tabs that share one set of rows. Each Load method makes
 * sure its shares exist, sorts the two Context lists by its own measure and passes them to Draw,
 * which fills the rows by index. Sorting reorders the shared lists in place, so a tab has to sort
 * again on each visit, while the isCalculate flags keep the shares from being computed twice in
 * one opening. OnAppear clears those flags and starts on the damage tab; OnToogleChange handles
 * later switches.
 */
#include "game/modes/training/PopupTrainingTotalDamage.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/Context.h"
#include "game/core/DamageInTraining.h"
#include "game/modes/training/TrainingHeroItemTotalDamage.h"
#include "game/modes/training/TrainingSpawner.h"
#include "game/modes/training/TrainingTally.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"

namespace {
using Rows = std::array<engine::Ref<TrainingHeroItemTotalDamage>, 6>;

// Row i from record i (hidden without one); value and share by the tab.
template <typename Share, typename Value>
void Draw(Rows& rows, const std::vector<DamageInTraining>& side, bool competitor, Share share, Value value) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TrainingHeroItemTotalDamage* row = rows[i].get();
        if (!row) continue;
        if (i >= side.size()) {
            row->SetActive(false);
            continue;
        }
        const DamageInTraining& r = side[i];
        // share and value are pointers to members, which lets one template serve all tabs: LoadDPS
        // passes dpsPercent and dps, so r.*share reads r.dpsPercent and r.*value reads r.dps.
        row->Init(r.codeName, r.*share, r.*value,
                  competitor ? PopupTrainingTotalDamage::CompetitorStar(r.codeName)
                             : TrainingHeroItemTotalDamage::kOwnStar);
    }
}
}  // namespace

PopupTrainingTotalDamage* PopupTrainingTotalDamage::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupTrainingTotalDamage>(UI_PANEL::PopupTrainingTotalDamage) : nullptr;
    if (popup) popup->OnAppear();
    return popup;
}

// Looks the hero up in the floor's parallel CodeName and Star lists and returns the star at the
// same index, the first match winning. The loop ends with the shorter list, so a hero without a
// star entry gets kOwnStar, as does an unlisted hero or a missing spawner.
int PopupTrainingTotalDamage::CompetitorStar(HERO code) {
    const TrainingSpawner* spawner = TrainingSpawner::Peek();
    if (!spawner) return TrainingHeroItemTotalDamage::kOwnStar;
    const TrainingData& row = spawner->dataTraining;
    for (std::size_t i = 0; i < row.CodeName.size() && i < row.Star.size(); ++i)
        if (row.CodeName[i] == code) return row.Star[i];
    return TrainingHeroItemTotalDamage::kOwnStar;
}

void PopupTrainingTotalDamage::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.2f;
    b.Image("Dim").Stretch().Color(0x000000B0);
    b.Image("Box").Size(1600, 900).Color(0x141B2BF8).Children([&] {
        b.Button("Close", &btnClose)
            .Size(80, 80)
            .Anchor(engine::ui::TopRight)
            .Pos(-20, -20)
            .Color(0xC0392BFF);
        b.Label("X").FontSize(40).Bold();
        b.Node("Tabs").Size(900, 90).Anchor(engine::ui::Top).Pos(0, -40).AddTo<engine::ui::ToggleGroup>({});
        // Fetched while the builder still stands on the Tabs node; inside the children it moves on
        // to the toggles, which need this group.
        engine::ui::ToggleGroup* group = b.Get<engine::ui::ToggleGroup>();
        b.Children([&] {
            const KEY_LOCALIZATION captions[3] = {KEY_LOCALIZATION::DamageBoardLb,
                                                  KEY_LOCALIZATION::TrainingTabDps,
                                                  KEY_LOCALIZATION::TrainingTabTaken};
            for (std::size_t i = 0; i < listToogle.size(); ++i) {
                b.Toggle("Tab" + std::to_string(i), &listToogle[i])
                    .Size(280, 80)
                    .Pos(-300.0f + 300.0f * static_cast<float>(i), 0)
                    .Color(0x2B3346FF);
                // The "on" mark is the tab's own highlight, under its caption.
                if (engine::Transform* mark = b.node().transform()->Find("Checkmark"))
                    if (auto* image = mark->gameObject()->GetComponent<engine::ui::Image>())
                        image->SetColor(engine::Color::FromRGBA(0x3A6FD8FF));
                b.Label(Localization::Get(captions[i])).FontSize(34).Bold();
                // One shared group makes the tabs exclusive: switching one on switches the former
                // one off.
                listToogle[i]->SetGroup(group);
            }
        });
        b.Node("Player").Size(740, 680).Pos(-390, -60).Children([&] {
            for (std::size_t i = 0; i < listPlayerInfo.size(); ++i) {
                listPlayerInfo[i] =
                    TrainingHeroItemTotalDamage::Make(b, "Row" + std::to_string(i), 720, false);
                // Rows hang from the top of the node 108 apart: row 0 at -60, row 5 at -60 - 540 =
                // -600.
                b.Anchor(engine::ui::Top).Pos(0, -60.0f - 108.0f * static_cast<float>(i));
            }
        });
        b.Node("Competitor").Size(740, 680).Pos(390, -60).Children([&] {
            for (std::size_t i = 0; i < listCompetitorInfo.size(); ++i) {
                listCompetitorInfo[i] =
                    TrainingHeroItemTotalDamage::Make(b, "Row" + std::to_string(i), 720, true);
                // The spacing matches the player's side, so rows with the same rank stand level
                // with each other.
                b.Anchor(engine::ui::Top).Pos(0, -60.0f - 108.0f * static_cast<float>(i));
            }
        });
    });
}

void PopupTrainingTotalDamage::OnAppear(float dismissTimer) {
    if (IsOpen()) return;
    UIPanel::OnAppear(dismissTimer);
    // The lists may hold another duel's records by now, so shares from an earlier opening cannot
    // be relied on.
    isCalculateTotalDmg = isCalculateDPS = isCalculateHP = false;
    // Set without notifying, so opening plays no click and does not load through OnToogleChange;
    // LoadTotalDmg below makes the first draw.
    if (listToogle[0]) listToogle[0]->SetIsOnWithoutNotify(true);
    for (std::size_t i = 1; i < listToogle.size(); ++i)
        if (listToogle[i]) listToogle[i]->SetIsOnWithoutNotify(false);
    LoadTotalDmg();
}

void PopupTrainingTotalDamage::OnToogleChange(bool isOn) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // The tab going off reports its change too; stopping here leaves the load to the one going on.
    if (!isOn) return;
    // The event carries just a bool, so the chosen tab is found by searching the toggles. The
    // start value is one past the last index; it stays 3 if none is on, and the final branch below
    // takes both 2 and 3.
    std::size_t on = listToogle.size();
    for (std::size_t i = 0; i < listToogle.size(); ++i)
        if (listToogle[i] && listToogle[i]->isOn()) {
            on = i;
            break;
        }
    if (on == 0)
        LoadTotalDmg();
    else if (on == 1)
        LoadDPS();
    else
        LoadHPTaken();
}

void PopupTrainingTotalDamage::LoadTotalDmg() {
    // The player's shares are the result popup's.
    TrainingTally::SortByDamage(Context::listDmgPlayer);
    // The flag covers just the opponents' shares; the sorts around it run on every visit, because
    // another tab may have left the lists in its own order.
    if (!isCalculateTotalDmg) {
        isCalculateTotalDmg = true;
        TrainingTally::DamageShares(Context::listDmgCompetitor);
    }
    TrainingTally::SortByDamage(Context::listDmgCompetitor);
    Draw(listPlayerInfo, Context::listDmgPlayer, false, &DamageInTraining::totalDamagePercent,
         &DamageInTraining::totalDamage);
    Draw(listCompetitorInfo, Context::listDmgCompetitor, true, &DamageInTraining::totalDamagePercent,
         &DamageInTraining::totalDamage);
}

void PopupTrainingTotalDamage::LoadDPS() {
    if (!isCalculateDPS) {
        isCalculateDPS = true;
        TrainingTally::DpsShares(Context::listDmgPlayer);
        TrainingTally::DpsShares(Context::listDmgCompetitor);
    }
    // The shares are fields of the records and move with them, so a new order needs no new
    // computation.
    TrainingTally::SortByDps(Context::listDmgPlayer);
    TrainingTally::SortByDps(Context::listDmgCompetitor);
    Draw(listPlayerInfo, Context::listDmgPlayer, false, &DamageInTraining::dpsPercent,
         &DamageInTraining::dps);
    Draw(listCompetitorInfo, Context::listDmgCompetitor, true, &DamageInTraining::dpsPercent,
         &DamageInTraining::dps);
}

void PopupTrainingTotalDamage::LoadHPTaken() {
    // The first visit works out both teams' shares; later ones go straight to sorting.
    if (!isCalculateHP) {
        isCalculateHP = true;
        TrainingTally::HpShares(Context::listDmgPlayer);
        TrainingTally::HpShares(Context::listDmgCompetitor);
    }
    TrainingTally::SortByHp(Context::listDmgPlayer);
    TrainingTally::SortByHp(Context::listDmgCompetitor);
    Draw(listPlayerInfo, Context::listDmgPlayer, false, &DamageInTraining::hpPercent,
         &DamageInTraining::totalHP);
    Draw(listCompetitorInfo, Context::listDmgCompetitor, true, &DamageInTraining::hpPercent,
         &DamageInTraining::totalHP);
}

void PopupTrainingTotalDamage::RegisterEvent() {
    if (btnClose) {
        btnClose->onClick.RemoveAllListeners();
        btnClose->onClick.AddListener([this] { Close(); });
    }
    for (auto& toggle : listToogle) {
        if (!toggle) continue;
        // Dropping the old listeners first leaves one handler per tab however often this runs, so
        // a switch is not loaded twice.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener(this, &PopupTrainingTotalDamage::OnToogleChange);
    }
}

void PopupTrainingTotalDamage::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
}
