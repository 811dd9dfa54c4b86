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
    b.Node("Buffs").Size(330, 400).Anchor(Align::TopRight).Pos(-24, -16).Children([&] {
        b.Button("Rush", &btnRush)
            .Size(320, 84)
            .Anchor(Align::TopRight)
            .Color(S::kButtonColour)
            .Children([&] {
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
        btnRush->gameObject()->SetActive(false);
        // Auto play: the active button with its spinning ring, or the dimmed one.
        engine::ui::RectTransform *autoOn = nullptr, *autoOff = nullptr;
        b.Node("AutoPlay").Size(320, 84).Anchor(Align::TopRight).Pos(0, -96).Children([&] {
            b.Button("On").Stretch().Color(S::kButtonColour).Bind(&autoOn).Children([&] {
                engine::ui::Image* spin = nullptr;
                engine::ui::Text* value = nullptr;
                timer("AutoPlay", &spin, &value);
                AutoPlaySpin = spin;
                AutoPlayDurationLb = value;
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::AutoPlay); });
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

void MainBuffs::ShowRushCountdown(int cooldown) {
    UserProfile* user = UserProfile::Instance();
    const engine::DateTime deadline = user->Other->LastRushTime.AddSeconds(cooldown);
    rushCd = deadline - S::Now();
    S::SetText(RushCooldownLb, S::Hms(rushCd));
    if (RushCooldownSpr)
        RushCooldownSpr->SetFillAmount(std::clamp(
            1.0f - static_cast<float>(rushCd.TotalSeconds()) / static_cast<float>(cooldown), 0.0f, 1.0f));
}

void MainBuffs::UpdateRush() {
    UserProfile* user = UserProfile::Instance();
    if (!user || !user->Other) return;
    OtherData& other = *user->Other;
    const int maxRush = UserDataLinks::MaxRushCount ? UserDataLinks::MaxRushCount() : 0;
    const int cooldown = UserDataLinks::RushCooldown ? UserDataLinks::RushCooldown() : 0;
    const std::string count = StringExtensions::FillFormat(
        std::string(GameString::PercentString), {std::to_string(other.RushRemain), std::to_string(maxRush)});
    if (other.RushRemain >= maxRush) {
        S::SetText(RushCountLb, count);
        return;
    }
    // Without a cooldown no charge comes back (and nothing divides by it).
    if (cooldown <= 0) {
        S::SetText(RushCountLb, other.RushRemain <= 0 ? S::Text(K::Recharge) : count);
        return;
    }
    const engine::DateTime now = S::Now();
    bool filled = false;
    if (other.LastRushTime.AddSeconds(cooldown) <= now) {
        const long long elapsed = static_cast<long long>((now - other.LastRushTime).TotalSeconds());
        other.RushRemain =
            static_cast<int>(std::min<long long>(other.RushRemain + elapsed / cooldown, maxRush));
        other.LastRushTime = now;
        other.Save(true);
        filled = other.RushRemain >= maxRush;
    }
    if (other.RushRemain <= 0) {
        S::Tint(RushIcon, RushCooldownLb, BuffExpiredColor);
        ShowRushCountdown(cooldown);
        S::SetText(RushCountLb, S::Text(K::Recharge));
        return;
    }
    S::Tint(RushIcon, RushCooldownLb, BuffAvailableColor);
    if (other.RushRemain < maxRush) {
        ShowRushCountdown(cooldown);
    } else if (filled) {
        rushCd = engine::TimeSpan();
        S::SetText(RushCooldownLb, S::Hms(rushCd));
        if (RushCooldownSpr) RushCooldownSpr->SetFillAmount(1.0f);
    }
    S::SetText(RushCountLb,
               StringExtensions::FillFormat(std::string(GameString::PercentString),
                                            {std::to_string(other.RushRemain), std::to_string(maxRush)}));
}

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
    if (on && product.AutoPlayState) {
        if (ring && !spin_.IsActive()) spin_ = TweenPlus::Spin(ring, 180.0f);
    } else {
        if (spin_.IsActive()) spin_.Kill();
        if (ring) ring->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    autoPlayRemain = engine::TimeSpan();
    if (product.AutoPlayEndTime >= now) {
        autoPlayRemain = product.AutoPlayEndTime - now;
        S::SetText(AutoPlayDurationLb, TimeUtils::ToShortTimeString(autoPlayRemain));
    }
    if (buff)
        S::SetText(AutoPlayDurationLb, buff->IsPermanent
                                           ? S::Text(K::PermanentLb)
                                           : TimeUtils::ToShortTimeString(buff->ExpiredDate - now));
}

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
        S::SetText(BoostDurationLb, S::Hms(engine::TimeSpan()));
        S::SetText(BoostTypeLb, "");
        return;
    }
    S::SetText(BoostDurationLb, TimeUtils::ToShortTimeString(product.ProductionBoostEndTime - now));
    S::SetText(BoostTypeLb,
               StringExtensions::FillFormat(std::string(GameString::BoostType), {S::Plain(cfg->Effect)}));
}

void MainBuffs::UpdatePremium() {
    UserProfile* user = UserProfile::Instance();
    const bool on = user && user->BuffData && user->BuffData->BuffAvailable(BUFF::PREMIUM_DAILY_REWARD);
    S::Tint(PremiumIcon, PremiumDurationLb, on ? PremiumAvailableColor : PremiumExpiredColor);
    premiumRemain = engine::TimeSpan();
    if (!on) return;
    premiumRemain = user->BuffData->GetBuff(BUFF::PREMIUM_DAILY_REWARD)->ExpiredDate - S::Now();
    S::SetText(PremiumDurationLb, TimeUtils::ToShortTimeString(premiumRemain));
}
