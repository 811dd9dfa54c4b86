/*
 * Runs a message bar off a stack and named timers. OnAppear pushes a message and either starts the
 * sequence through Init or leaves it to a scheduled ReInit; Init pops the top message, shows it
 * and schedules either the next ReInit or the close. The stack, isInited and shownAt_ are the
 * state these calls share.
 */
#include "game/ui/StackNotification.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

namespace {
constexpr const char* kReInit = "ReInit";
}

double StackNotification::Now() const {
    return unscaleTime ? engine::Time::unscaledTime() : engine::Time::time();
}

void StackNotification::BuildBar(engine::ui::Builder& b, bool top) {
    PanelLayout::RootCanvas(b, *this);
    animIn = top ? ANIM_IN::FROM_TOP : ANIM_IN::FROM_BOT;
    animInTime = 0.3f;
    animOut = ANIM_OUT::FADE_ALPHA;
    animOutTime = 0.3f;
    b.Button("Bar", &Interaction)
        .Anchor(top ? engine::ui::Top : engine::ui::Bottom)
        .Size(1400, 120)
        .Pos(0, top ? -20.0f : 20.0f)
        .Color(0x1B2436E6)
        .Children([&] {
            b.Text("Content")
                .Stretch(20)
                .FontSize(34)
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&contentLb);
        });
}

void StackNotification::OnAppear(const std::string& content, std::function<void()> action) {
    UIPanel::OnAppear(0.0f);
    stackData.push(NotifiData{content, std::move(action)});
    if (!isInited) {
        Init();
        return;
    }
    // A sequence runs and was about to close after its last message: the
    // new one is shown in its turn instead.
    if (!IsScheduled(kReInit)) {
        // The pending close goes first, or it could end the bar before the new message. Only the
        // rest of the 2 s is then waited: a message shown at 10.0 with a new one at 11.5 leaves
        // 0.5 s, and at 12.5 the wait is 0.
        CancelScheduled("Close");
        const float wait = std::max(0.0f, kNextDelay - static_cast<float>(Now() - shownAt_));
        Schedule(kReInit, wait, [this] { ReInit(); });
    }
}

void StackNotification::Init() {
    isInited = true;
    if (stackData.empty()) {
        Close();
        return;
    }
    // The message is moved out before pop destroys its slot; the emptiness test below then tells
    // whether it was the last.
    NotifiData next = std::move(stackData.top());
    stackData.pop();
    if (contentLb) contentLb->SetText(next.content);
    interactAction = std::move(next.action);
    shownAt_ = Now();
    if (stackData.empty())
        ScheduleClose(kCloseDelay);
    else
        Schedule(kReInit, kNextDelay, [this] { ReInit(); });
}

void StackNotification::ReInit() {
    AnimIn();
    Init();
}

void StackNotification::OnInteract() {
    if (interactAction) interactAction();
}

void StackNotification::RegisterEvent() {
    if (Interaction) Interaction->onClick.AddListener(this, &StackNotification::OnInteract);
}

void StackNotification::UnregisterEvent() {
    if (Interaction) Interaction->onClick.RemoveListener(this, &StackNotification::OnInteract);
}
