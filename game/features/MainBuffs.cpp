/*
 * Builds the main screen's timer column and refreshes auto play, boost and premium. Build makes
 * all the buttons, and each click opens the matching shortcut. The update methods read the profile
 * and the clock anew on each call, so a caller has to repeat them for the countdowns to move. Auto
 * play and boost each swap between an "On" and an "Off" button in the same place, while premium
 * keeps one button and changes its colour. The rush widgets are handed to members inherited from
 * RushChargeView.
 */
#include "game/features/MainBuffs.h"

#include <algorithm>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/GameString.h"
#include "game/core/StringExtensions.h"
#include "game/core/TweenPlus.h"
#include "game/data/Buff.h"
#include "game/data/BuffData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/features/MainScreenStyle.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TimeUtils.h"
#include "game/ui/TutObjective.h"

namespace {

using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;

}  // namespace

void MainBuffs::Build(engine::ui::Builder& b) {
    // One timer button: icon at the left, value to its right, caption below.
    auto timer = [&](const char* icon, engine::ui::Image** iconOut, engine::ui::Text** valueOut) {
        b.Image("Icon", iconOut)
            .Size(64, 64)
            .Anchor(Align::Left)
            .Pos(14, 0)
            .Sprite(icon)
            .RaycastTarget(false);
        S::Caption(b, "Value", valueOut, {220, 48}, Align::Left, {90, 0}, 32, Align::Left, 0xFFFFFFFF);
    };
    // The four entries sit 96 apart: 84 for the button and 12 for the gap, giving y 0, -96, -192
    // and -288. The last one ends at 372, within the column's 400, so a fifth would need a taller
    // node.
    b.Node("Buffs").Size(330, 400).Anchor(Align::TopRight).Pos(-24, -16).Children([&] {
        b.Button("Rush", &btnRush)
            .Size(320, 84)
            .Anchor(Align::TopRight)
            .Color(S::kButtonColour)
            .Children([&] {
                // The timer helper writes through plain pointers, so the widgets land in locals
                // first and are then stored in the Ref members.
                engine::ui::Image *icon = nullptr, *cd = nullptr;
                engine::ui::Text *value = nullptr, *count = nullptr;
                timer("Rush", &icon, &value);
                b.Image("Cooldown", &cd)
                    .Size(300, 8)
                    .Anchor(Align::Bottom)
                    .Pos(0, 6)
                    .Color(0xFF8A3DFF)
                    .Fill(1.0f)
                    .RaycastTarget(false);
                S::Caption(b, "Count", &count, {120, 40}, Align::Right, {-10, 0}, 30, Align::Right,
                           S::kYellow, true);
                RushIcon = icon;
                RushCooldownSpr = cd;
                RushCooldownLb = value;
                RushCountLb = count;
            });
        btnRush->onClick.AddListener([] { Shortcut::GoTo(ShortcutType::Rush); });
        // The rush button starts hidden, and none of the update methods in this class shows it.
        btnRush->gameObject()->SetActive(false);
        // Auto play: the active button with its spinning ring, or the dimmed one.
        engine::ui::RectTransform *autoOn = nullptr, *autoOff = nullptr;
        // The auto-play tutorial points at the pair.
        b.Node("AutoPlay").Size(320, 84).Anchor(Align::TopRight).Pos(0, -96);
        // The component goes on the AutoPlay node itself, which is why the chain is broken here:
        // b.node() must be read before Children moves on to the buttons. The node stays active
        // while its two buttons swap, so the tutorial keeps its target.
        b.node().AddComponent<TutObjective>()->Type = TutObj::ShortcutAutoPlay;
        b.Children([&] {
            b.Button("On").Stretch().Color(S::kButtonColour).Bind(&autoOn).Children([&] {
                engine::ui::Image* spin = nullptr;
                engine::ui::Text* value = nullptr;
                timer("AutoPlay", &spin, &value);
                // The icon itself is the image that UpdateAutoPlay rotates.
                AutoPlaySpin = spin;
                AutoPlayDurationLb = value;
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::AutoPlay); });
            // Both buttons stretch over the whole node, so they overlap until UpdateAutoPlay has
            // hidden one of them. Both open the same shortcut.
            b.Button("Off").Stretch().Color(0x1A2030B0).Bind(&autoOff).Children([&] {
                b.Image("Icon").Size(64, 64).Anchor(Align::Left).Pos(14, 0).Sprite("AutoPlay").Alpha(0.4f);
                b.Text("Value")
                    .Size(220, 48)
                    .Anchor(Align::Left)
                    .Pos(90, 0)
                    .FontSize(32)
                    .Align(Align::Left)
                    .Label("--:--:--");
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::AutoPlay); });
        });
        ButtonAutoplay = autoOn->gameObject();
        ButtonAutoplayDeactive = autoOff->gameObject();
        engine::ui::RectTransform *boostOn = nullptr, *boostOff = nullptr;
        b.Node("Boost").Size(320, 84).Anchor(Align::TopRight).Pos(0, -192).Children([&] {
            b.Button("On").Stretch().Color(S::kButtonColour).Bind(&boostOn).Children([&] {
                engine::ui::Image* icon = nullptr;
                engine::ui::Text* value = nullptr;
                timer("ProductionBoost", &icon, &value);
                BoostDurationLb = value;
                S::Caption(b, "Type", &BoostTypeLb, {90, 40}, Align::Right, {-10, 0}, 30, Align::Right,
                           S::kYellow, true);
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::ProductionBoost); });
            // This button has just an icon, so the duration and type labels belong to the "On"
            // button alone.
            b.Button("Off").Stretch().Color(0x1A2030B0).Bind(&boostOff).Children([&] {
                b.Image("Icon")
                    .Size(64, 64)
                    .Anchor(Align::Left)
                    .Pos(14, 0)
                    .Sprite("ProductionBoost")
                    .Alpha(0.4f);
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::ProductionBoost); });
        });
        ButtonBoost = boostOn->gameObject();
        ButtonBoostDeactive = boostOff->gameObject();
        b.Button("Premium")
            .Size(320, 84)
            .Anchor(Align::TopRight)
            .Pos(0, -288)
            .Color(S::kButtonColour)
            .Children([&] {
                engine::ui::Image* icon = nullptr;
                engine::ui::Text* value = nullptr;
                timer("Premium", &icon, &value);
                PremiumIcon = icon;
                PremiumDurationLb = value;
            });
        b.OnClick([] { Shortcut::GoTo(ShortcutType::Premium); });
    });
}

// Auto play counts as on through either of two sources, the bought end time or an AUTO_PRODUCT
// buff. The label and the remaining time may therefore differ: with an end time 10 minutes away
// and a buff lasting 2 hours, autoPlayRemain is 10 minutes and the label shows 2 hours.
void MainBuffs::UpdateAutoPlay() {
    UserProfile* user = UserProfile::Instance();
    if (!user || !user->Production) return;
    const ProductData& product = *user->Production;
    const engine::DateTime now = S::Now();
    const ::Buff* buff = user->BuffData && user->BuffData->BuffAvailable(BUFF::AUTO_PRODUCT)
                             ? user->BuffData->GetBuff(BUFF::AUTO_PRODUCT)
                             : nullptr;
    const bool on = product.AutoPlayEndTime >= now || buff;
    S::SetActive(ButtonAutoplay, on);
    S::SetActive(ButtonAutoplayDeactive, !on);
    engine::Transform* ring = AutoPlaySpin ? AutoPlaySpin->transform() : nullptr;
    // Being entitled to auto play is not enough to spin; AutoPlayState must be set too. Otherwise
    // the button is shown with a still icon.
    if (on && product.AutoPlayState) {
        // This method runs repeatedly, so a new tween is started just when none is active;
        // otherwise tweens would pile up on the same icon.
        if (ring && !spin_.IsActive()) spin_ = TweenPlus::Spin(ring, 180.0f);
    } else {
        if (spin_.IsActive()) spin_.Kill();
        // Killing the tween leaves the icon at whatever angle it had reached, so it is turned
        // upright here.
        if (ring) ring->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // Cleared first, so the field reads zero once the end time has passed, even if a buff keeps
    // auto play on.
    autoPlayRemain = engine::TimeSpan();
    if (product.AutoPlayEndTime >= now) {
        autoPlayRemain = product.AutoPlayEndTime - now;
        S::SetText(AutoPlayDurationLb, TimeUtils::ToShortTimeString(autoPlayRemain));
    }
    // Runs after the end time text and replaces it, so the buff wins when both are present. A
    // permanent buff shows a fixed text and its ExpiredDate is not read.
    if (buff)
        S::SetText(AutoPlayDurationLb, buff->IsPermanent
                                           ? S::Text(K::PermanentLb)
                                           : TimeUtils::ToShortTimeString(buff->ExpiredDate - now));
}

// Shows the boost while there is a config for it and its end time lies ahead. The comparison is
// strict, so at the exact end instant the boost is already off, while auto play with its >= would
// still be on.
void MainBuffs::UpdateBoost() {
    UserProfile* user = UserProfile::Instance();
    if (!user || !user->Production) return;
    ProductData& product = *user->Production;
    const engine::DateTime now = S::Now();
    const BoostCfg* cfg = product.GetCurrentBoostCfg();
    const bool on = cfg && product.ProductionBoostEndTime > now;
    S::SetActive(ButtonBoost, on);
    S::SetActive(ButtonBoostDeactive, !on);
    if (!on) {
        // The hidden labels are reset as well, so no old duration or type is left in them when the
        // button returns.
        S::SetText(BoostDurationLb, S::Hms(engine::TimeSpan()));
        S::SetText(BoostTypeLb, "");
        return;
    }
    S::SetText(BoostDurationLb, TimeUtils::ToShortTimeString(product.ProductionBoostEndTime - now));
    // Reading cfg is valid here because a null cfg makes on false and has returned above.
    S::SetText(BoostTypeLb,
               StringExtensions::FillFormat(std::string(GameString::BoostType), {S::Plain(cfg->Effect)}));
}

void MainBuffs::UpdatePremium() {
    UserProfile* user = UserProfile::Instance();
    const bool on = user && user->BuffData && user->BuffData->BuffAvailable(BUFF::PREMIUM_DAILY_REWARD);
    // Tinted before the early return, so the expired colour is applied as well.
    S::Tint(PremiumIcon, PremiumDurationLb, on ? PremiumAvailableColor : PremiumExpiredColor);
    premiumRemain = engine::TimeSpan();
    if (!on) return;
    // A true on means that user and BuffData exist and that BuffAvailable has accepted this buff,
    // so the result of GetBuff is used without another check.
    premiumRemain = user->BuffData->GetBuff(BUFF::PREMIUM_DAILY_REWARD)->ExpiredDate - S::Now();
    S::SetText(PremiumDurationLb, TimeUtils::ToShortTimeString(premiumRemain));
}
