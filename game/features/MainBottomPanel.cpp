/*
 * Builds the production panel and refreshes its parts on request. Build creates the widgets and
 * stores references, so it has to run before the update methods have anything to draw on.
 * UpdateDispatchInfo and UpdateNoviceSlot then read the profile, the config and ProgressionLinks
 * afresh on each call and keep no copy of the numbers. Clicks on the expert bar go to
 * ClaimActions, and the ship tab is opened by ShowShipInfo and closed by a tap on itself.
 */
#include "game/features/MainBottomPanel.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/ProductConfig.h"
#include "game/core/Utils.h"
#include "game/data/ClaimActions.h"
#include "game/data/ProductData.h"
#include "game/data/UserProfile.h"
#include "game/features/MainScreenStyle.h"
#include "game/features/NoviceCountItem.h"
#include "game/features/ProgressionLinks.h"
#include "game/ui/UILocalize.h"

namespace {

using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;

// Number of pips built, and so the highest capacity the row can show; slots beyond 20 get no pip.
constexpr int kNoviceSlots = 20;

}  // namespace

// Meant to run once for a panel: a second call would append another twenty pips to listNoviceSlot,
// and those would count on from index 20 in UpdateNoviceSlot.
void MainBottomPanel::Build(engine::ui::Builder& b) {
    b.Image("Production")
        .Size(620, 190)
        .Anchor(Align::BottomLeft)
        .Pos(24, 16)
        .Color(S::kPanelColour)
        .Children([&] {
            S::Caption(b, "NoviceLeftTitle", nullptr, {300, 40}, Align::TopLeft, {20, -10}, 26, Align::Left,
                       S::kCaptionColour)
                .With<UILocalize>([](UILocalize& l) { l.SetKey(K::NoviceLeftLb); });
            S::Caption(b, "NoviceLeft", &NoviceLeftLb, {200, 40}, Align::TopLeft, {320, -10}, 30, Align::Left,
                       0xFFFFFFFF, true);
            b.Button("Expert", &btnExpert)
                .Size(580, 64)
                .Anchor(Align::TopLeft)
                .Pos(20, -58)
                .Color(0x05080FE0)
                .Children([&] {
                    // The bar is a filled image behind the captions and ignores raycasts, so taps
                    // on it reach the Expert button.
                    b.Image("Fill", &ExpertProgressBar)
                        .Stretch(3)
                        .Color(0x3D8BFFFF)
                        .Fill(0.0f)
                        .RaycastTarget(false);
                    S::Caption(b, "Title", nullptr, {260, 50}, Align::Left, {14, 0}, 26, Align::Left,
                               0xFFFFFFFF)
                        .With<UILocalize>([](UILocalize& l) { l.SetKey(K::ExpertBonusLb); });
                    S::Caption(b, "Current", &CurrentExpertProgressLb, {150, 50}, Align::Right, {-150, 0}, 30,
                               Align::Right, S::kYellow, true);
                    S::Caption(b, "Require", &ExpertProgressRequireLb, {130, 50}, Align::Right, {-10, 0}, 30,
                               Align::Left, 0xFFFFFFFF);
                });
            btnExpert->onClick.AddListener(this, &MainBottomPanel::ClaimExpert);
            // The novice slots: one pip a place on the field.
            b.Node("NoviceSlots").Size(580, 26).Anchor(Align::TopLeft).Pos(20, -140).Row(3).Children([&] {
                for (int i = 0; i < kNoviceSlots; ++i) {
                    NoviceCountItem* pip = nullptr;
                    b.Image("Slot" + std::to_string(i + 1))
                        .Size(26, 26)
                        .Color(0x2A3550FF)
                        .RaycastTarget(false)
                        .AddTo<NoviceCountItem>(&pip)
                        .Children([&] {
                            engine::ui::Image* on = nullptr;
                            b.Image("On", &on).Stretch(4).Color(0x4CC26AFF).RaycastTarget(false);
                            // The inner image is what the pip treats as its lit part; the outer
                            // one stays as the dark frame around it.
                            pip->objActive = on->gameObject();
                        });
                    listNoviceSlot.emplace_back(pip);
                }
            });
        });
    engine::ui::RectTransform* tab = nullptr;
    b.Button("ShipInfo")
        .Size(620, 60)
        .Anchor(Align::BottomLeft)
        .Pos(24, 214)
        .Color(0x5A2A1AE0)
        .Bind(&tab)
        .Children([&] {
            b.Text("Title", &shipTitle)
                .Stretch(12)
                .FontSize(28)
                .Align(Align::Center)
                .TextColor(0xFFD0A0FF)
                .RaycastTarget(false);
        });
    // The lambda holds a plain this, so the panel must live as long as the tab button.
    b.OnClick([this] { HideShipInfo(); });
    shipInfoTab = tab->gameObject();
    // The tab starts closed and waits for ShowShipInfo.
    shipInfoTab->SetActive(false);
}

// Redraws the novices left and the expert bonus. Below the requirement the labels read progress
// and target: 4 of 10 gives "4", "10" and a fill of 0.4. From the requirement on they read the
// claim text and the number of whole bonuses saved up: 7 with a requirement of 3 gives 7 / 3 = 2.
void MainBottomPanel::UpdateDispatchInfo() {
    UserProfile* user = UserProfile::Instance();
    ConfigManager* cfg = ConfigManager::Instance();
    if (!user || !user->Production) return;
    const ProductData& product = *user->Production;
    S::SetText(NoviceLeftLb, Utils::ToFormatString(ProgressionLinks::Value(ProgressionLinks::ProductLimit) -
                                                   product.CurrentTierNoviceReceived));
    const int p = product.NoviceProductedForExpert;
    // A missing config counts as 0 and takes the branch below, which also keeps the later
    // divisions by q away from zero.
    const int q = cfg && cfg->ProductCfg ? cfg->ProductCfg->ProductBonusRequire : 0;
    if (q <= 0) {
        // A table without a requirement offers no bonus.
        S::SetText(CurrentExpertProgressLb, Utils::ToFormatString(p));
        S::SetText(ExpertProgressRequireLb, "-");
        if (ExpertProgressBar) ExpertProgressBar->SetFillAmount(0.0f);
        return;
    }
    if (p < q) {
        S::SetText(CurrentExpertProgressLb, Utils::ToFormatString(p));
        S::SetText(ExpertProgressRequireLb, Utils::ToFormatString(q));
    } else {
        S::SetText(CurrentExpertProgressLb, S::Text(K::ClaimLb));
        S::SetText(ExpertProgressRequireLb, std::to_string(p / q));
    }
    if (ExpertProgressBar) ExpertProgressBar->SetFillAmount(static_cast<float>(p) / static_cast<float>(q));
}

void MainBottomPanel::ClaimExpert() {
    // The tap is passed on at any progress, as the requirement is not compared here. Nothing is
    // redrawn either; the new numbers appear with the next UpdateDispatchInfo.
    if (UserProfile* user = UserProfile::Instance()) ClaimActions::ExpertBonus(*user);
}

// Sorts the pips into three states by index. With a capacity of 12 and 5 novices standing, pips 0
// to 4 are lit, 5 to 11 are open but empty, and 12 to 19 are disabled.
void MainBottomPanel::UpdateNoviceSlot() {
    const int capacity = ProgressionLinks::Value(ProgressionLinks::MaxNoviceInBattle);
    const int standing = ProgressionLinks::Value(ProgressionLinks::NovicesOnField);
    for (std::size_t i = 0; i < listNoviceSlot.size(); ++i) {
        NoviceCountItem* slot = listNoviceSlot[i].get();
        if (!slot) continue;
        const int at = static_cast<int>(i);
        // Capacity is tested first, so a standing count above it never lights a closed slot.
        if (at >= capacity)
            slot->Disable();
        else if (at < standing)
            slot->Active();
        else
            slot->Deactive();
    }
}

void MainBottomPanel::ShowShipInfo() {
    UserProfile* user = UserProfile::Instance();
    const int tier = user && user->Production ? user->Production->CurrentTier : 0;
    S::SetActive(shipInfoTab, true);
    // The helper is given the current tier less one, so CurrentTier 3 passes 2.
    S::SetText(shipTitle, S::Fill(K::ShipSlowTier, Utils::GetRomanNumeralsForShipTier(tier - 1)));
}

void MainBottomPanel::HideShipInfo() {
    S::SetActive(shipInfoTab, false);
}
