/*
 * Shows how the campaign team's damage is split, as a compact strip or a big board. Build creates
 * both views, and ShowDamageIndicator must follow it to hide one of them according to the saved
 * choice. UpdateUIDamage takes the tally gathered in Context::listDmgTeam, turns it into sorted
 * shares and fills both views, whichever is visible. It empties the tally each time, so the
 * numbers cover the damage since the previous update.
 */
#include "game/features/MainDamageBoard.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/data/FormationData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/features/DamageHeroItem.h"
#include "game/features/MainScreenStyle.h"
#include "game/ui/UISprite.h"

namespace {

using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;

// Cells built in each view; open slots beyond six have no place on the board.
constexpr int kDamageCells = 6;

}  // namespace

void MainDamageBoard::Build(engine::ui::Builder& b) {
    b.Node("DamageBoard").Size(260, 460).Anchor(Align::Left).Pos(24, 40).Children([&] {
        b.Button("Toggle", &btnDamageHero).Size(260, 48).Anchor(Align::Top).Color(S::kButtonColour);
        S::LocalizedLabel(b, K::DamageBoardLb, 28);
        b.TextColor(S::kCaptionColour);
        engine::ui::RectTransform *small = nullptr, *big = nullptr;
        // The compact strip: one small mark per open slot.
        b.Node("Compact", &small).Size(60, 400).Anchor(Align::TopLeft).Pos(0, -56).Column(8).Children([&] {
            for (int i = 0; i < kDamageCells; ++i) {
                engine::ui::Image* mark = nullptr;
                b.Image("Slot" + std::to_string(i + 1), &mark).Size(56, 56).RaycastTarget(false);
                listDamageHeroSmall.emplace_back(mark);
            }
        });
        // The big board: two columns of hero cells with their shares.
        b.Image("Big", nullptr)
            .Size(260, 400)
            .Anchor(Align::Top)
            .Pos(0, -56)
            .Color(S::kPanelColour)
            .Bind(&big);
        b.Grid({120, 124}, {8, 6}).Children([&] {
            for (int i = 0; i < kDamageCells; ++i) {
                DamageHeroItem* cell = nullptr;
                // AddTo sets cell before Children runs its lambda, which already needs the
                // pointer.
                b.Node("Cell" + std::to_string(i + 1)).AddTo<DamageHeroItem>(&cell).Children([&] {
                    engine::ui::Image* icon = nullptr;
                    b.Image("Icon", &icon).Size(84, 84).Anchor(Align::Top).Pos(0, -4).RaycastTarget(false);
                    cell->ItemIcon = icon->gameObject()->AddComponent<UISprite>();
                    cell->ItemIcon->image = icon;
                    engine::ui::Text* pct = nullptr;
                    S::Caption(b, "Percent", &pct, {120, 34}, Align::Bottom, {0, 0}, 26, Align::Center,
                               S::kYellow, true);
                    cell->txtPercent = pct;
                });
                listDamageHero.emplace_back(cell);
            }
        });
        // The order matters: ShowDamageIndicator takes index 0 as the compact strip and index 1 as
        // the big board.
        objDamageHero[0] = small->gameObject();
        objDamageHero[1] = big->gameObject();
    });
}

// Gives each hero of the formation a row with its share, highest damage first. With 300 and 100 in
// the tally and a third hero absent from it, the sum is 400 and the rows read "75.0", "25.0" and
// "0.0". Damage by heroes outside the formation is left out of the sum.
std::vector<MainDamageBoard::DmgHeroInTeam> MainDamageBoard::DamageShares(
    const std::vector<HERO>& formation, const std::map<HERO, double>& tally) {
    std::vector<DmgHeroInTeam> out;
    out.reserve(formation.size());
    double sum = 0.0;
    for (HERO code : formation) {
        auto it = tally.find(code);
        DmgHeroInTeam row{code, it != tally.end() ? it->second : 0.0, "0"};
        sum += row.dmg;
        out.push_back(row);
    }
    // With no damage at all the rows keep their initial "0", which also avoids dividing by zero.
    if (sum > 0.0)
        for (DmgHeroInTeam& row : out) row.perCent = fmt::format("{:.1f}", row.dmg / sum * 100.0);
    // A stable sort keeps heroes with equal damage in formation order, so they do not swap places
    // between updates.
    std::stable_sort(out.begin(), out.end(),
                     [](const DmgHeroInTeam& a, const DmgHeroInTeam& b) { return a.dmg > b.dmg; });
    return out;
}

void MainDamageBoard::UpdateUIDamage() {
    UserProfile* user = UserProfile::Instance();
    std::vector<HERO> formation;
    if (user && user->Formation)
        for (const FormationUnit& unit : user->Formation->CampaignFormation)
            formation.push_back(unit.CodeName);
    const std::vector<DmgHeroInTeam> rows = DamageShares(formation, Context::listDmgTeam);
    // Cleared just after the shares are taken from it; doing it earlier would lose the interval's
    // damage.
    Context::listDmgTeam.clear();
    // MaxHeroInBattle is a hook that may be unset; then no slot counts as open, so the cells are
    // deactivated and the marks hidden.
    const int open = UserDataLinks::MaxHeroInBattle ? UserDataLinks::MaxHeroInBattle() : 0;
    for (std::size_t i = 0; i < listDamageHero.size(); ++i) {
        DamageHeroItem* cell = listDamageHero[i].get();
        if (!cell) continue;
        // With 4 open slots and 3 heroes, cells 0 to 2 show heroes, cell 3 is open but empty, and
        // cells 4 and 5 are closed.
        if (static_cast<int>(i) >= open)
            cell->Deactive();
        else if (i < rows.size())
            cell->Active(rows[i].codeName, rows[i].perCent);
        else
            cell->Active();
    }
    for (std::size_t i = 0; i < listDamageHeroSmall.size(); ++i) {
        engine::ui::Image* mark = listDamageHeroSmall[i].get();
        if (!mark) continue;
        const bool shown = static_cast<int>(i) < open;
        mark->gameObject()->SetActive(shown);
        // The strip shows occupancy and no ranking: sprite 0 marks a filled slot, sprite 1 an open
        // empty one.
        if (shown) mark->SetSprite(sprDamageHeroSmall[i < formation.size() ? 0 : 1]);
    }
}

bool MainDamageBoard::isShowDamageBig() const {
    // Without a saved value the default of 1 selects the big board.
    return engine::Prefs::Plain().GetInt(kDamageBigKey, 1) > 0;
}

void MainDamageBoard::ShowDamageIndicator() {
    const bool big = isShowDamageBig();
    S::SetActive(objDamageHero[0], !big);
    S::SetActive(objDamageHero[1], big);
}

void MainDamageBoard::OnClickButtonHeroDamage() {
    // The flipped choice is saved first because ShowDamageIndicator reads it back from the prefs.
    engine::Prefs::Plain().SetInt(kDamageBigKey, isShowDamageBig() ? 0 : 1);
    ShowDamageIndicator();
}
