/*
 * Builds and drives a status panel that copies profile, campaign, clock and battery values into
 * labels, and leaves again when its slider is released far enough along. Build makes the widgets
 * and fills the member references; OnAppear resets the slider and fills the labels through
 * InitInfo. From then on hub events keep them current: a tick each second for values that drift
 * with time, and stage and novice events for the others. The panel caches the current zone in
 * currentZone, which several updates share. Updates that find no profile show a default or leave
 * the old text.
 */
#include "game/modes/battery/ScreenBatteryMode.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/enums/BUFF.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/Utils.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/FormationData.h"
#include "game/data/ProductData.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"
#include "game/features/MainScreenStyle.h"
#include "game/modes/production/BuffManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILocalize.h"

namespace {
using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;
// Build spaces the balls 110 apart starting at -385, so eight of them end at -385 + 7 * 110 = 385
// and the row is centred. Another count needs another starting offset.
constexpr int kLetterSlots = 8;

UserProfile* Player() {
    return UserProfile::Peek();
}

std::string OnOff(bool on) {
    return S::Text(on ? K::ON : K::OFF);
}

// Current stage against the zone's record, in percent; 0 without a record.
float Progress(const ZoneData* zone) {
    // The MaxStage test also keeps zero out of the divisor. Stage 45 against a record of 60 gives
    // 75. Nothing clamps the result, so a stage above the stored record gives more than 100.
    if (!zone || zone->MaxStage <= 0) return 0.0f;
    return static_cast<float>(zone->CurrentStage()) / static_cast<float>(zone->MaxStage) * 100.0f;
}

}  // namespace

// Gives null when there is no GUI manager or it returns no panel, so callers have to test the
// result. OnAppear runs here, before the caller gets the pointer, so the labels are already filled
// by then.
ScreenBatteryMode* ScreenBatteryMode::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenBatteryMode>(UI_PANEL::ScreenBatterySaveMode) : nullptr;
    if (screen) screen->OnAppear(0);
    return screen;
}

void ScreenBatteryMode::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FADE_ALPHA;
    animInTime = 0.25f;
    b.Image("Background").Stretch().Color(0x05070CF8);
    // Shared shape of the value labels: the box is 30 taller than the font, and fonts of 60 and up
    // turn on Caption's last flag. The clock at 150 and the stage and level at 60 get it; the
    // labels from 48 down do not.
    auto line = [&](const char* name, engine::Ref<engine::ui::Text>* out, engine::Vector2 at, int size,
                    std::uint32_t colour, Align align = Align::Center, float width = 700) {
        S::Caption(b, name, out, {width, static_cast<float>(size) + 30}, Align::Center, at, size, align,
                   colour, size >= 60);
    };
    line("Time", &timeText, {0, 380}, 150, 0xFFFFFFFF);
    line("Battery", &batteryText, {0, 260}, 48, 0x8EF5A2FF);
    b.Text("Title")
        .Size(700, 60)
        .Pos(0, 190)
        .FontSize(36)
        .Align(Align::Center)
        .TextColor(S::kCaptionColour)
        .RaycastTarget(false)
        .With<UILocalize>([](UILocalize& l) { l.SetKey(K::BatteryLb); });
    line("Stage", &stageText, {-380, 90}, 60, S::kYellow);
    line("Percent", &percentLvText, {-380, 10}, 44, 0xFFFFFFFF);
    line("MaxStage", &maxStageText, {-380, -60}, 40, S::kCaptionColour);
    line("Level", &levelText, {380, 90}, 60, S::kYellow);
    b.Node("Status").Size(700, 200).Pos(380, -30).Children([&] {
        S::Caption(b, "AutoLabel", nullptr, {300, 60}, Align::Center, {-180, 40}, 36, Align::Right,
                   S::kCaptionColour);
        line("Auto", &autoText, {60, 40}, 40, 0xFFFFFFFF, Align::Left, 200);
        line("Boost", &productionBoostText, {60, -30}, 40, 0xFFFFFFFF, Align::Left, 200);
    });
    b.Node("Novices").Size(900, 100).Pos(0, -190).Children([&] {
        b.Image("Novice10").Size(80, 80).Pos(-360, 0).Sprite("NOVICE10").RaycastTarget(false);
        line("Novice10", &noviceLv10Txt, {-220, 0}, 44, 0xFFFFFFFF, Align::Left, 180);
        b.Image("Novice11").Size(80, 80).Pos(-20, 0).Sprite("NOVICE11").RaycastTarget(false);
        line("Novice11", &noviceLv11Txt, {120, 0}, 44, 0xFFFFFFFF, Align::Left, 180);
        line("Return", &returnText, {360, 0}, 44, 0x8EF5A2FF, Align::Left, 200);
    });
    b.Node("Letters").Size(900, 80).Pos(0, -290).Children([&] {
        for (int i = 0; i < kLetterSlots; ++i) {
            engine::ui::Image* ball = nullptr;
            // The balls are appended in loop order, so a ball's place in the list is also its
            // letter's index. UpdateCollect relies on that match.
            b.Image("Ball" + std::to_string(i), &ball)
                .Size(64, 64)
                .Pos(-385 + i * 110, 0)
                .Color(0xFFFFFFFF)
                .Sprite("AlphabetBall")
                .RaycastTarget(false);
            balls.emplace_back(ball);
        }
    });
    b.Slider("Unlock", &unlockSlider).Size(900, 110).Pos(0, -430).Color(0x23304AFF);
    S::Caption(b, "UnlockHint", nullptr, {900, 110}, Align::Center, {0, -430}, 40, Align::Center,
               S::kCaptionColour);
    if (unlockSlider) {
        if (auto* handle = unlockSlider->handleRect()) {
            // A width of 110 equals the slider's height set above.
            handle->SetSizeDelta({110.0f, 0.0f});
            if (auto* img = handle->gameObject()->GetComponent<engine::ui::Image>())
                img->SetColor(engine::Color::FromRGBA(S::kYellow));
        }
    }
    // The hint was captioned without an output reference, so it is looked up by name here; the
    // string has to stay the same as in the caption call.
    if (auto* hint = transform()->Find("UnlockHint"))
        if (auto* t = hint->gameObject()->GetComponent<engine::ui::Text>())
            t->SetText(S::Text(K::BatteryUnlock));
}

void ScreenBatteryMode::OnAppear(float dismissTimer) {
    UIPanel::OnAppear(dismissTimer);
    // A slide left from an earlier showing would go on moving the handle, and one heading for the
    // end would call Close on the panel just opened.
    slide_.Kill();
    // Set without notifying, so putting the handle back does not look like a change made by the
    // player.
    if (unlockSlider) unlockSlider->SetValueWithoutNotify(0.0f);
    UserProfile* user = Player();
    currentZone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    // Paired with OnDisappear, which switches the layer on again. Both sides need to stay in step,
    // or popups would remain off after the panel has gone.
    if (GUIManager* gui = GUIManager::Peek())
        if (gui->LayerPopup()) gui->LayerPopup()->SetEnabled(false);
    InitInfo();
}

void ScreenBatteryMode::OnDisappear() {
    UIPanel::OnDisappear();
    // The slide to the end calls Close when it completes, so it is ended here rather than left to
    // fire on a panel that is already leaving.
    slide_.Kill();
    if (GUIManager* gui = GUIManager::Peek())
        if (gui->LayerPopup()) gui->LayerPopup()->SetEnabled(true);
}

void ScreenBatteryMode::Close() {
    GoBack();
}

// UpdateCurrentStage has to come first: it sets currentZone, which UpdateMaxStage and UpdateReturn
// read without fetching it themselves.
void ScreenBatteryMode::InitInfo() {
    UpdateCurrentStage();
    UpdateMaxStage();
    UpdateLevel();
    UpdateAuto();
    UpdateBoost();
    UpdateNovice10Number();
    UpdateNovice11Number();
    UpdateReturn();
    UpdateCollect();
    UpdateSystem();
}

// Stage, record and novice counts are left out because events of their own refresh them. Auto play
// has to be polled, since its end time passes without any call into this panel.
void ScreenBatteryMode::UpdatePerSec() {
    UpdateAuto();
    UpdateBoost();
    UpdateReturn();
    UpdateCollect();
    UpdateSystem();
    UpdateLevel();
}

void ScreenBatteryMode::UpdateCurrentStage() {
    UserProfile* user = Player();
    // Fetched again instead of trusting the cached pointer, so the later readers of currentZone
    // follow a change of zone. Without a zone the labels show stage 0 and 0%.
    currentZone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    const int stage = currentZone ? currentZone->CurrentStage() : 0;
    S::SetText(stageText, S::Fill(K::CurrentStage, std::to_string(stage)));
    // Rounded to a whole number: stage 2 of 3 is 66.67 and shows as 67%.
    S::SetText(percentLvText,
               Utils::ToFormatString(static_cast<std::int64_t>(std::llround(Progress(currentZone)))) + "%");
}

void ScreenBatteryMode::UpdateMaxStage() {
    if (!currentZone) return;
    // Drawing level with the record already counts: with a record of 60, stage 60 shows the
    // record-breaking text, while stage 59 shows 60 as the highest stage.
    S::SetText(maxStageText, currentZone->CurrentStage() >= currentZone->MaxStage
                                 ? S::Text(K::BreakingRecord)
                                 : S::Fill(K::HighestStage, std::to_string(currentZone->MaxStage)));
}

void ScreenBatteryMode::UpdateLevel() {
    const UserProfile* user = Player();
    S::SetText(levelText,
               S::Fill(K::Level, std::to_string(user && user->Campaign ? user->Campaign->PlayerLevel() : 1)));
}

void ScreenBatteryMode::UpdateAuto() {
    const UserProfile* user = Player();
    const ProductData* data = user ? user->Production.get() : nullptr;
    // Either source is enough to show ON: the timed auto play or the buff. The comparison is
    // negated, so an end time exactly equal to now still counts as running.
    const bool timed = data && data->AutoPlayState && !(data->AutoPlayEndTime < GameClock::Now());
    const bool buff = user && user->BuffData && user->BuffData->BuffAvailable(BUFF::AUTO_PRODUCT);
    S::SetText(autoText, OnOff(timed || buff));
}

// Having a current boost config at all counts as on; which boost it is does not show.
void ScreenBatteryMode::UpdateBoost() {
    UserProfile* user = Player();
    S::SetText(productionBoostText,
               OnOff(user && user->Production && user->Production->GetCurrentBoostCfg()));
}

void ScreenBatteryMode::UpdateNovice10Number() {
    UserProfile* user = Player();
    if (!user || !user->Formation) return;
    // The recount comes before the getter, and UpdateNovice11Number does the same, so either label
    // can be refreshed alone without depending on the other's call.
    user->Formation->CalculateNoviceNumber();
    S::SetText(noviceLv10Txt, "x" + std::to_string(user->Formation->GetNovice10()));
}

void ScreenBatteryMode::UpdateNovice11Number() {
    UserProfile* user = Player();
    if (!user || !user->Formation) return;
    user->Formation->CalculateNoviceNumber();
    S::SetText(noviceLv11Txt, "x" + std::to_string(user->Formation->GetNovice11()));
}

// The bonus is added in percentage points, not multiplied: a base of 20 and a bonus of 5 show 25%.
// Without a zone the table is asked for progress 0, and a missing config or buff manager adds
// nothing.
void ScreenBatteryMode::UpdateReturn() {
    const ConfigManager* cfg = ConfigManager::Peek();
    const float base =
        cfg && cfg->CampaignCfg ? cfg->CampaignCfg->GetReturnPercent(Progress(currentZone)) : 0.0f;
    const float bonus = BuffManager::Peek() ? BuffManager::Peek()->ReturnRewardIncreased : 0.0f;
    S::SetText(returnText, S::Plain(base + bonus) + "%");
}

void ScreenBatteryMode::UpdateCollect() {
    const UserProfile* user = Player();
    if (!user || !user->Campaign) return;
    const std::vector<bool>& letters = user->Campaign->AlphabetCharacterIndexes;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (!balls[i]) continue;
        // The size test must come first, as indexing the vector is unchecked. A letter beyond the
        // end of a shorter list counts as not collected and is drawn at half opacity.
        const bool collected = i < letters.size() && letters[i];
        balls[i]->SetColor(engine::Color(1.0f, 1.0f, 1.0f, collected ? 1.0f : 0.5f));
    }
}

void ScreenBatteryMode::UpdateSystem() {
    const engine::DateTime now = GameClock::Now();
    S::SetText(timeText, fmt::format("{:02}:{:02}", now.Hour(), now.Minute()));
    // The reading is a fraction: 0.83 shows as 83%. In the label below, + binds tighter than ?:,
    // so the percent sign joins the number only and a missing reading is a bare "--".
    const float level = engine::DeviceInfo::BatteryLevel();
    // A device without a reading shows none rather than a negative charge.
    S::SetText(batteryText, level < 0.0f ? "--" : S::Plain(std::round(level * 100.0f)) + "%");
}

// Once the player grabs the handle, a slide still running would keep overwriting the dragged
// value.
void ScreenBatteryMode::OnStartChangeValue() {
    slide_.Kill();
}

void ScreenBatteryMode::OnEndChangeValue() {
    if (!unlockSlider) return;
    slide_.Kill();
    // The setter captures its own copy of the reference and tests it on each step, so it does not
    // reach through the panel for the slider.
    engine::Ref<engine::ui::Slider> slider = unlockSlider;
    auto set = [slider](float v) {
        if (slider) slider->SetValueWithoutNotify(v);
    };
    const float from = unlockSlider->value();
    // A release at 0.49 slides back to 0 in 0.3 seconds; at 0.5 or beyond, the handle runs on to 1
    // in half a second. Close waits for that slide to complete, so the player sees the handle
    // arrive.
    if (from < kUnlockAt) {
        slide_ = engine::Tweens::Float(from, 0.0f, 0.3f, set);
        return;
    }
    slide_ = engine::Tweens::Float(from, 1.0f, 0.5f, set).OnComplete([this] { Close(); });
}

void ScreenBatteryMode::OnStageChange() {
    UpdateCurrentStage();
    UpdateLevel();
}

void ScreenBatteryMode::OnNoviceChange() {
    UpdateNovice10Number();
    UpdateNovice11Number();
}

void ScreenBatteryMode::RegisterEvent() {
    // Removing first means a repeated call still leaves one listener per event, so no update runs
    // twice.
    UnregisterEvent();
    if (unlockSlider) {
        unlockSlider->onDragStart.AddListener(this, &ScreenBatteryMode::OnStartChangeValue);
        unlockSlider->onDragEnd.AddListener(this, &ScreenBatteryMode::OnEndChangeValue);
    }
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnCurrentStageChange.AddListener(this, &ScreenBatteryMode::OnStageChange);
        hub->OnMaxStageChange.AddListener(this, &ScreenBatteryMode::UpdateMaxStage);
        hub->OnNumberNoviceChange.AddListener(this, &ScreenBatteryMode::OnNoviceChange);
        hub->UpdateTimePerSecond.AddListener(this, &ScreenBatteryMode::UpdatePerSec);
    }
}

void ScreenBatteryMode::UnregisterEvent() {
    // The slider was built by this panel, so all its drag listeners may go. The hub is shared with
    // others, so only this panel's own entries are taken off it.
    if (unlockSlider) {
        unlockSlider->onDragStart.RemoveAllListeners();
        unlockSlider->onDragEnd.RemoveAllListeners();
    }
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnCurrentStageChange.RemoveListener(this, &ScreenBatteryMode::OnStageChange);
        hub->OnMaxStageChange.RemoveListener(this, &ScreenBatteryMode::UpdateMaxStage);
        hub->OnNumberNoviceChange.RemoveListener(this, &ScreenBatteryMode::OnNoviceChange);
        hub->UpdateTimePerSecond.RemoveListener(this, &ScreenBatteryMode::UpdatePerSec);
    }
}
