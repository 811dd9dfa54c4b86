/*
 * Shows a text strip for a set time by enabling and then disabling its canvas, with one routine at
 * a time running the countdown.
 */
#include "game/ui/AnnouncementBar.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

void AnnouncementBar::Announce(const std::string& content, float duration) {
    // The earlier countdown must stop first: with a 3 second text at 0 and another at 2, its Hide
    // would end the second text at 3 instead of 5.
    StopRoutine(running_);
    running_ = StartRoutine([this, content, duration]() -> engine::Routine {
        if (Label) Label->SetText(content);
        Show();
        co_await engine::Wait(duration);
        Hide();
    });
}

void AnnouncementBar::Show() {
    if (Root) Root->SetEnabled(true);
}

void AnnouncementBar::Hide() {
    if (Root) Root->SetEnabled(false);
}
