/*
 * Lays out one damage row, plain or mirrored, and animates its bar and two figures towards new
 * values. Init sets the avatar, element and stars at once, then starts three tweens that begin at
 * whatever the widgets display at that moment. The tween handles stay in the row so that the next
 * Init can stop them before it starts its own.
 */
#include "game/modes/training/TrainingHeroItemTotalDamage.h"

#include <charconv>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/Utils.h"
#include "game/data/Hero.h"
#include "game/data/HeroesData.h"
#include "game/data/UserProfile.h"
#include "game/heroes/StarBar.h"
#include "game/modes/training/TrainingHeroCard.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {
// Used for a hero the profile does not hold, when the caller passes kOwnStar.
constexpr int kConfiguredHeroStar = 4;

// The number a label shows (0 when it does not parse).
double ShownNumber(const UILabel* label) {
    if (!label || !label->plainText) return 0.0;
    const std::string s = label->plainText->text();
    double v = 0.0;
    // Parsing stops at the first character that is not part of a number, so "37.5%" gives 37.5 and
    // the percent label can be read back as it stands. Text with no leading number, such as an
    // empty label, sets the error and counts as 0.
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    (void)end;
    return error == std::errc() ? v : 0.0;
}
}  // namespace

TrainingHeroItemTotalDamage* TrainingHeroItemTotalDamage::Make(engine::ui::Builder& b,
                                                               const std::string& name, float width,
                                                               bool mirrored) {
    // Anchored at its own edge: offsets run inward from the row's left end (right end when mirrored).
    const float side = mirrored ? -1.0f : 1.0f;
    const engine::ui::Align edge = mirrored ? engine::ui::Right : engine::ui::Left;
    // The 120 is the bar's offset of 110 plus a margin of 10 at the far end. A row 600 wide gets a
    // bar of 480 that runs from 110 to 590, clear of the avatar, which ends at 8 + 88 = 96.
    const float barWidth = width - 120.0f;
    b.Node(name).Size(width, 96);
    auto* row = b.node().AddComponent<TrainingHeroItemTotalDamage>();
    b.Children([&] {
        b.Image("BgAvt")
            .Size(88, 88)
            .Anchor(edge)
            .Pos(side * 8, 0)
            .RaycastTarget(false)
            .Bind(&row->imgBgAvt)
            .Children([&] {
                b.Image("Avatar").Stretch(6).RaycastTarget(false).AddTo<UISprite>(&row->uiAvatar);
                row->uiAvatar->Atlas = "heroes";
                b.Image("Element")
                    .Size(28, 28)
                    .Anchor(engine::ui::TopLeft)
                    .Pos(2, -2)
                    .RaycastTarget(false)
                    .AddTo<UISprite>(&row->uiElement);
                row->uiElement->Atlas = "elements";
                row->starBar = StarBar::Make(b, "Stars", 16);
                b.Anchor(engine::ui::Bottom).Pos(0, 4);
            });
        b.Image("Bar")
            .Size(barWidth, 30)
            .Anchor(edge)
            .Pos(side * 110, -16)
            .Color(0x2B3346FF)
            .RaycastTarget(false)
            .Children([&] {
                b.Image("Fill", &row->imgProgess)
                    .Stretch()
                    .Color(mirrored ? 0xE05A4FFF : 0x4F8FE0FF)
                    .Fill(0.0f)
                    .RaycastTarget(false);
            });
        // Moves the fill's origin to the other end, so that the opponent's bar grows away from its
        // own avatar as the plain one does.
        if (mirrored && row->imgProgess) row->imgProgess->SetFillOrigin(1);
        b.Text("Total")
            .Size(barWidth / 2, 40)
            .Anchor(edge)
            .Pos(side * 110, 22)
            .FontSize(28)
            .Bold()
            .Align(edge)
            .RaycastTarget(false)
            .AddTo<UILabel>(&row->txtTotal);
        // The two labels share the bar's width. With a bar of 480 the total takes 110 to 350 and
        // the percentage 350 to 590, each aligned to its outer end; when mirrored, both offsets
        // and alignments swap sides.
        b.Text("Percent")
            .Size(barWidth / 2, 40)
            .Anchor(edge)
            .Pos(side * (110 + barWidth / 2), 22)
            .FontSize(28)
            .TextColor(0xFFD966FF)
            .Align(mirrored ? engine::ui::Left : engine::ui::Right)
            .RaycastTarget(false)
            .AddTo<UILabel>(&row->txtTotalPercent);
    });
    return row;
}

void TrainingHeroItemTotalDamage::Init(HERO code, float progess, double total, int star) {
    SetActive(true);
    codeName = code;
    const UserProfile* p = UserProfile::Peek();
    const Hero* owned = p && p->Heroes ? p->Heroes->GetHero(code) : nullptr;
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroConfig* row = cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(code) : nullptr;
    const RARITY rarity = row ? row->Rarity : RARITY::NONE;
    if (imgBgAvt) imgBgAvt->SetColor(TrainingHeroCard::RarityColor(rarity));
    if (uiAvatar) uiAvatar->SetSprite(std::string(EnumName(code)));
    if (uiElement) uiElement->SetSprite(std::string(EnumName(row ? row->Element : ELEMENT::NONE)));
    // Only the sentinel is replaced; another star value, 0 included, is shown as passed, which
    // lets a caller show an opponent's hero with its own star.
    if (star == kOwnStar) star = owned ? owned->Star : kConfiguredHeroStar;
    if (starBar) starBar->Setup(star, rarity, false);
    // A tween still running from an earlier Init would go on writing to the same widget as the new
    // one, so all three stop before the start values are read.
    for (engine::Tween* t : {&fillTween_, &totalTween_, &percentTween_})
        if (t->IsActive()) t->Kill();
    // The fill runs from 0 to 1 while progess is in percent: a bar at 0.25 given 60 rolls from
    // 0.25 to 0.6.
    if (imgProgess)
        fillTween_ = Utils::ChangeImageFill(imgProgess.get(), imgProgess->fillAmount(), progess / 100.0f,
                                            kRollSeconds);
    // The label rolls through whole numbers, so a total of 1234.9 ends at 1234; shownTotal keeps
    // the fraction.
    const int totalTo = static_cast<int>(total);
    if (txtTotal)
        totalTween_ = Utils::ChangeText(txtTotal->plainText.get(),
                                        static_cast<int>(ShownNumber(txtTotal.get())), totalTo, kRollSeconds);
    if (txtTotalPercent)
        percentTween_ = Utils::ChangeText(txtTotalPercent->plainText.get(),
                                          static_cast<float>(ShownNumber(txtTotalPercent.get())), progess,
                                          kRollSeconds, "{0}%");
    // These hold the targets at once, while the widgets take kRollSeconds to reach them, so they
    // cannot serve as the start of the next roll.
    shownPercent = progess;
    shownTotal = total;
}

void TrainingHeroItemTotalDamage::SetActive(bool on) {
    gameObject()->SetActive(on);
}
