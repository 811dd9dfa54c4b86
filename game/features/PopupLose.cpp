/*
 * Shows a short notice that the stage was lost, with a reason chosen from Context::reasonFail at
 * the moment it appears. That value must therefore be set before Show is called. Show gives null
 * when there is no GUI manager or the main screen is not free, so callers must allow for that.
 */
#include "game/features/PopupLose.h"

#include "engine/ui/Builder.h"
#include "game/core/Context.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"
#include "game/ui/UILocalize.h"

PopupLose* PopupLose::Show() {
    GUIManager* gui = GUIManager::Peek();
    if (!gui || !gui->IsMainScreenFree()) return nullptr;
    auto* popup = gui->NewPanel<PopupLose>(UI_PANEL::PopupLose);
    if (popup) popup->OnAppear();
    return popup;
}

void PopupLose::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.25f;
    // Neither the box nor its texts are raycast targets, so they do not block input to what lies
    // beneath.
    b.Image("Box").Size(760, 260).Pos(0, 120).Color(0x4A1E24E6).RaycastTarget(false).Children([&] {
        b.Text("Title")
            .Size(700, 90)
            .Pos(0, 55)
            .FontSize(60)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFF6B6BFF)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::StageLoseTitle); });
        b.Text("Reason")
            .Size(700, 70)
            .Pos(0, -50)
            .FontSize(42)
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtReason);
    });
}

void PopupLose::OnAppear(float dismissTimer) {
    if (isInited) return;
    // A time of zero or less becomes kShowSeconds, as Build makes no button to close the notice.
    UIPanel::OnAppear(dismissTimer > 0 ? dismissTimer : kShowSeconds);
    // Any reason other than PLAYER_DIE is shown as the time reason.
    if (txtReason)
        txtReason->SetText(Localization::Get(Context::reasonFail == REASON_FAIL_SCENE::PLAYER_DIE
                                                 ? KEY_LOCALIZATION::LoseReasonDead
                                                 : KEY_LOCALIZATION::LoseReasonTime));
}
