/*
 * Draws one purchase card and decides whether it offers its confirm button or a reason for not
 * buying. Build creates the views, Init loads the minutes from the configuration, and UpdateState
 * is then called repeatedly with the seconds left. Init has to run before the result of
 * UpdateState means anything, since both limits are 0 until then.
 */
#include "game/modes/production/PopupAutoPlayCard.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/ProductConfig.h"
#include "game/config/enums/BUFF.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/data/Buff.h"
#include "game/data/BuffData.h"
#include "game/data/ProductionActions.h"
#include "game/data/UserProfile.h"
#include "game/features/MainScreenStyle.h"
#include "game/modes/production/PopupProductionBoostCard.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/TimeUtils.h"

namespace {
using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;
}  // namespace

// The caption is set as finished text, so a caller wanting a translated one passes it already
// looked up.
void PopupAutoPlayCard::Build(engine::ui::Builder& b, const std::string& name, engine::Vector2 at,
                              std::uint32_t colour, const std::string& caption) {
    b.Image(name).Size(420, 560).Pos(at.x, at.y).Color(colour).Children([&] {
        engine::ui::Text* title = nullptr;
        S::Caption(b, "Caption", &title, {380, 80}, Align::Center, {0, 210}, 44, Align::Center, S::kYellow,
                   true);
        if (title) title->SetText(caption);
        S::Caption(b, "Duration", &DurationText, {400, 60}, Align::Center, {0, 110}, 36, Align::Center,
                   0xFFFFFFFF);
        S::Caption(b, "MaxDuration", &MaxDurationText, {400, 60}, Align::Center, {0, 50}, 32, Align::Center,
                   S::kCaptionColour);
        b.Node("Buy", nullptr).Size(320, 110).Pos(0, -180).Bind(&ConfirmObject).Children([&] {
            b.Button("Confirm", &ConfirmButton).Stretch().Color(0x27AE60FF);
            S::LocalizedLabel(b, K::ConfirmLb, 42);
        });
        // Shares its place with the Buy node above, which works because UpdateState shows exactly
        // one of the two.
        b.Node("State", nullptr).Size(400, 140).Pos(0, -170).Bind(&StateDescriptionObject).Children([&] {
            S::Caption(b, "Text", &StateDescriptionText, {400, 140}, Align::Center, {0, 0}, 32, Align::Center,
                       0x8EF5A2FF);
        });
    });
}

void PopupAutoPlayCard::Init(int cardId) {
    id = cardId;
    const ConfigManager* cfg = ConfigManager::Peek();
    const ProductConfig* product = cfg ? cfg->ProductCfg.get() : nullptr;
    // The unsigned conversion lets one comparison reject both ends: an id of -1 becomes a huge
    // number and fails the size check just like an id past the end. Either way the minutes fall
    // back to 0.
    const auto at = static_cast<std::size_t>(id);
    Duration = product && at < product->AutoDuration.size() ? product->AutoDuration[at] : 0;
    MaxStack = product && at < product->AutoMaxStack.size() ? product->AutoMaxStack[at] : 0;
    // Configured in minutes, formatted from seconds: 30 minutes is passed on as 1800.
    S::SetText(DurationText, S::Fill(K::TIME_LEFT_FORMAT,
                                     TimeUtils::FormatTime(static_cast<float>(Duration) * 60.0f, "0")));
    S::SetText(MaxDurationText,
               S::Fill(K::MAX_DURATION_FORMAT, PopupProductionBoostCard::FormatSpan(MaxStack * 60LL)));
}

void PopupAutoPlayCard::UpdateState(int secondsLeft) {
    // Mixed units: Duration and MaxStack are in minutes, the time left is in seconds.
    bool canBuy = ProductionActions::CanAddMore(Duration, MaxStack, secondsLeft);
    const UserProfile* user = UserProfile::Peek();
    const BuffData* buffs = user ? user->BuffData.get() : nullptr;
    // The subscription buff overrides the stacking limit, so nothing can be bought here while it
    // is available, even with no time left. A missing or non-permanent buff gets the monthly
    // message.
    if (buffs && buffs->BuffAvailable(BUFF::AUTO_PRODUCT)) {
        canBuy = false;
        const Buff* buff = buffs->GetBuff(BUFF::AUTO_PRODUCT);
        S::SetText(StateDescriptionText,
                   S::Text(buff && buff->IsPermanent ? K::PERMANENT_SUBSCRIPTION_MESSAGE
                                                     : K::MONTHLY_SUBSCRIPTION_MESSAGE));
    } else if (!canBuy) {
        // Reached only when the stacking rule refuses. When buying is possible the old text stays
        // in place, hidden with its node.
        S::SetText(StateDescriptionText, S::Text(K::AUTO_PLAY_IN_USE_MESSAGE));
    }
    S::SetActive(ConfirmObject, canBuy);
    S::SetActive(StateDescriptionObject, !canBuy);
}
