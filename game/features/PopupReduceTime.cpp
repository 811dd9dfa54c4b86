/*
 * Shows the time left on a running wait and the gem price for ending it at once. The one-second
 * event from EventGlobalManager drives UpdateTime, which recomputes both from the end time that
 * the derived popup supplies. The derived class also gives the title key and handles the boost and
 * finish-now clicks. RegisterEvent connects buttons and ticks, and UnregisterEvent must take the
 * tick listener off again, since the hub is shared.
 */
#include "game/features/PopupReduceTime.h"

#include <cmath>

#include "engine/platform/NumberFormat.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/features/PopupFrame.h"
#include "game/features/TimedText.h"
#include "game/ui/Localization.h"

void PopupReduceTime::Build(engine::ui::Builder& b) {
    PopupFrame::Build(b, *this, 900, 560, &txtTitle, &btnClose, &btnClose2, [&] {
        b.Text("Time", &txtTime)
            .Size(600, 110)
            .Pos(0, 90)
            .FontSize(80)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        PopupFrame::CaptionButton(b, "Boost", &btnBoost, 340, 140, -200, -120, 0x3A8F4BFF,
                                  static_cast<int>(KEY_LOCALIZATION::WatchAdLb));
        b.Button("CompleteNow", &btnCompleteNow)
            .Size(340, 140)
            .Pos(200, -120)
            .Color(0x3F6FD8FF)
            .Children([&] {
                // The icon and the price ignore raycasts, so a tap on them reaches the button
                // beneath.
                b.Image("Gem").Size(60, 60).Pos(-90, 0).Sprite("GEM").RaycastTarget(false);
                b.Text("Price", &txtPrice)
                    .Size(200, 60)
                    .Pos(40, 0)
                    .FontSize(44)
                    .Bold()
                    .Align(engine::ui::Center)
                    .RaycastTarget(false);
            });
    });
}

void PopupReduceTime::RegisterEvent() {
    using Self = PopupReduceTime;
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnBoost) {
        // Clearing first leaves a single listener here however often registration runs.
        btnBoost->onClick.RemoveAllListeners();
        btnBoost->onClick.AddListener(this, &Self::OnClickBoost);
    }
    if (btnCompleteNow) {
        btnCompleteNow->onClick.RemoveAllListeners();
        btnCompleteNow->onClick.AddListener(this, &Self::OnClickCompleteNow);
    }
    if (auto* hub = EventGlobalManager::Instance())
        hub->UpdateTimePerSecond.AddListener(this, &Self::UpdateTime);
    if (txtTitle) txtTitle->SetText(Localization::Get(TitleKey()));
}

void PopupReduceTime::UnregisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.RemoveListener(this, &PopupReduceTime::UpdateTime);
}

void PopupReduceTime::UpdateTime() {
    if (!HasData()) return;
    tp = EndTime() - GameClock::Now();
    // Closing returns before the price is computed, so price keeps the value of the last tick that
    // had time left.
    if (tp.TotalSeconds() <= 0) {
        Close();
        return;
    }
    if (txtTime) txtTime->SetText(TimedText::Hms(tp));
    // Started minutes count in full: 90 seconds left is 1.5 minutes, rounded up to 2, which costs
    // 4 gems.
    price = 2 * static_cast<int>(std::ceil(tp.TotalMinutes()));
    if (txtPrice) txtPrice->SetText(engine::NumberFormat::Grouped(price));
}
