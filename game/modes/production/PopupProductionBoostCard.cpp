/*
 * Draws one boost kind's card and switches its look between idle and running. Build makes the
 * views once, OnAppear stores the config and fills the fixed texts, and SetTime or SetDisable then
 * changes the time, the glow and the buy controls. OnAppear has to run before SetTime, because
 * CanAddMore reads the stored config. The help panel is switched by the card's own two buttons,
 * while the buy button is left for the owner to wire.
 */
#include "game/modes/production/PopupProductionBoostCard.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/StringExtensions.h"
#include "game/data/ProductionActions.h"
#include "game/features/MainScreenStyle.h"
#include "game/modes/production/BuffManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/TimeUtils.h"

namespace {
using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;
}  // namespace

// Hours are taken modulo 24 because whole days go in front: 90061 s is 1 day, 1 hour, 1 minute and
// 1 second and gives "1.01:01:01", while 7200 s gives "02:00:00". Negative input counts as 0.
std::string PopupProductionBoostCard::FormatSpan(long long seconds) {
    if (seconds < 0) seconds = 0;
    const long long days = seconds / 86400;
    const std::string hms =
        fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return days > 0 ? fmt::format("{}.{}", days, hms) : hms;
}

void PopupProductionBoostCard::Build(engine::ui::Builder& b, const std::string& name, engine::Vector2 at,
                                     std::uint32_t colour) {
    b.Image(name).Size(520, 640).Pos(at.x, at.y).Color(colour).Children([&] {
        b.Image("ActiveFX", nullptr).Stretch(-8).Color(0xFFD96680).RaycastTarget(false).Bind(&ActiveFX);
        S::Caption(b, "Effect", &EffectText, {440, 110}, Align::Center, {0, 230}, 90, Align::Center,
                   S::kYellow, true);
        S::Caption(b, "Duration", &DurationText, {480, 60}, Align::Center, {0, 130}, 36, Align::Center,
                   0xFFFFFFFF);
        S::Caption(b, "MaxDuration", &MaxDurationText, {480, 60}, Align::Center, {0, 70}, 32, Align::Center,
                   S::kCaptionColour);
        S::Caption(b, "TimeLeft", &TimeLeftText, {480, 60}, Align::Center, {0, 10}, 34, Align::Center,
                   0x8EF5A2FF);
        // The button sits inside its own node so that the whole buy control can be hidden through
        // ConfirmObject, apart from the button's interactable state.
        b.Node("Buy", nullptr).Size(360, 120).Pos(0, -220).Bind(&ConfirmObject).Children([&] {
            b.Button("Confirm", &ConfirmButton).Stretch().Color(0x27AE60FF);
            S::LocalizedLabel(b, K::ConfirmLb, 44);
        });
        b.Node("HelpClosed", nullptr).Size(80, 80).Pos(210, 270).Bind(&HelpCloseContent).Children([&] {
            b.Button("Help", &HelpButton).Stretch().Color(0x3A4A6AFF);
            PanelLayout::LabelOf(b, "?");
        });
        b.Image("HelpOpen", nullptr).Stretch(10).Color(0x0B1020F0).Bind(&HelpOpenContent).Children([&] {
            S::Caption(b, "Info", &HelpInfoText, {460, 400}, Align::Center, {0, 40}, 32, Align::Center,
                       0xFFFFFFFF);
            b.Button("ExitHelp", &ExitHelpButton).Size(80, 80).Pos(200, 260).Color(0xC0392BFF);
            PanelLayout::LabelOf(b, "X");
        });
    });
}

void PopupProductionBoostCard::OnAppear(const BoostCfg& cfg) {
    boostCfg = cfg;
    // The same card objects serve later openings, so help left open last time is closed here.
    HideHelp();
    // Duration and MaxStack are in minutes and the formatters take seconds, hence the factor 60. A
    // MaxStack of 1440 becomes 86400 s and reads "1.00:00:00"; the LL suffix makes that product 64
    // bits wide.
    S::SetText(DurationText, S::Fill(K::LASTS_FOR_FORMAT,
                                     TimeUtils::FormatTime(static_cast<float>(cfg.Duration) * 60.0f, "0")));
    S::SetText(MaxDurationText,
               S::Fill(K::PRODUCTION_BOOST_MAX_DURATION_FORMAT, FormatSpan(cfg.MaxStack * 60LL)));
    S::SetText(EffectText, "x" + S::Plain(cfg.Effect));
    S::SetText(TimeLeftText, Localization::Get("TimeLeftDefault"));
}

void PopupProductionBoostCard::SetTime(int seconds) {
    if (seconds < 1) {
        SetDisable();
        return;
    }
    S::SetActive(ActiveFX, true);
    S::SetText(TimeLeftText, S::Fill(K::LASTS_FOR_FORMAT, FormatSpan(seconds)));
    // Hides the buy control while a further purchase would not fit. It is tested again with each
    // SetTime, so the control can return as the time runs down.
    S::SetActive(ConfirmObject, CanAddMore(seconds));
}

// Shows the buy control again whatever SetTime last decided, since with no time running there is
// nothing to stack on.
void PopupProductionBoostCard::SetDisable() {
    S::SetActive(ConfirmObject, true);
    S::SetText(TimeLeftText, S::Fill(K::LASTS_FOR_FORMAT, "--:--:--"));
    S::SetActive(ActiveFX, false);
}

// Uses the shared rule in ProductionActions with this card's minutes and the running seconds, so
// the card keeps no stacking rule of its own.
bool PopupProductionBoostCard::CanAddMore(int seconds) const {
    return ProductionActions::CanAddMore(boostCfg.Duration, boostCfg.MaxStack, seconds);
}

// Changes only whether the button reacts; whether it is seen is up to ConfirmObject in SetTime and
// SetDisable.
void PopupProductionBoostCard::SetSelectable(bool selectable) {
    if (ConfirmButton) ConfirmButton->SetInteractable(selectable);
}

void PopupProductionBoostCard::ShowHelp() {
    S::SetActive(HelpOpenContent, true);
    S::SetActive(HelpCloseContent, false);
    const float ball = BuffManager::Peek() ? BuffManager::Peek()->ProductBallTime : 0.0f;
    // The last help value is the production time under this boost: 10 s at effect 2 gives 5. An
    // effect of 0 or less divides by 1 instead, which avoids a division by zero.
    const float effect = boostCfg.Effect > 0.0f ? boostCfg.Effect : 1.0f;
    S::SetText(HelpInfoText, StringExtensions::FillFormat(Localization::Get(K::PRODUCTION_BOOST_HELP_FORMAT),
                                                          {S::Plain(boostCfg.Effect), S::Plain(ball),
                                                           TimeUtils::FormatTime(ball / effect, "0.0")}));
}

void PopupProductionBoostCard::HideHelp() {
    S::SetActive(HelpOpenContent, false);
    S::SetActive(HelpCloseContent, true);
}

void PopupProductionBoostCard::RegisterEvent() {
    // Clearing first keeps a repeated registration from running the handlers twice per tap.
    UnregisterEvent();
    if (HelpButton) HelpButton->onClick.AddListener(this, &PopupProductionBoostCard::ShowHelp);
    if (ExitHelpButton) ExitHelpButton->onClick.AddListener(this, &PopupProductionBoostCard::HideHelp);
}

void PopupProductionBoostCard::UnregisterEvent() {
    if (HelpButton) HelpButton->onClick.RemoveAllListeners();
    if (ExitHelpButton) ExitHelpButton->onClick.RemoveAllListeners();
}
