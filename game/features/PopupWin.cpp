/*
 * Shows the result of a won stage as a panel over the main screen. Show asks the GUI manager for
 * the panel and passes the figures to OnAppear, which writes them through the references that
 * Build stored while laying out the widgets. Every image and text made here has its raycast target
 * off, so a widget added later needs the same setting to keep taps reaching the field.
 */
#include "game/features/PopupWin.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UISprite.h"

PopupWin* PopupWin::Show(int, int, int time, int coin, int mojo, bool isNew) {
    GUIManager* gui = GUIManager::Peek();
    if (!gui || !gui->IsMainScreenFree()) return nullptr;
    auto* popup = gui->NewPanel<PopupWin>(UI_PANEL::PopupWin);
    if (popup) popup->OnAppear(time, coin, mojo, isNew);
    return popup;
}

// Negative input counts as 0, and the minutes wrap at 60. For example, 3725 seconds is 62 whole
// minutes, which wraps to 2, with 5 seconds left over, so the result is "02:05".
std::string PopupWin::FormatStageTime(int seconds) {
    if (seconds < 0) seconds = 0;
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void PopupWin::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.25f;
    // A notice over the battle: taps go through to the field.
    b.Image("Box").Size(760, 420).Pos(0, 120).Color(0x1E3A2EE6).RaycastTarget(false).Children([&] {
        b.Text("Title")
            .Size(700, 90)
            .Pos(0, 150)
            .FontSize(60)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFE27AFF)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::StageWinTitle); });
        b.Image("NewBestImg")
            .Size(120, 120)
            .Pos(300, 170)
            .Rotation(15)
            .Color(0xFF8F00FF)
            .RaycastTarget(false)
            .Bind(&objNewBestImg)
            .Children([&] {
                b.Text("Star")
                    .Stretch()
                    .Label("\u2605")
                    .FontSize(80)
                    .Align(engine::ui::Center)
                    .TextColor(0xFFF3C4FF)
                    .RaycastTarget(false);
            });
        b.Text("NewBest")
            .Size(400, 60)
            .Pos(0, 85)
            .FontSize(38)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFF8F00FF)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::NewBestLb); })
            .Bind(&objNewBestTxt);
        b.Text("Time")
            .Size(600, 70)
            .Pos(0, 15)
            .FontSize(52)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtTime);
        // Lays out one reward row: an icon from the "items" atlas on the left and a bold amount
        // beside it. The amount's UILabel is stored through label, so OnAppear can set it later.
        auto line = [&](const char* name, const char* atlasSprite, float y, engine::Ref<UILabel>* label) {
            b.Node(name).Size(500, 80).Pos(0, y).Children([&] {
                b.Image("Icon").Size(70, 70).Pos(-150, 0).RaycastTarget(false).With<UISprite>(
                    [&](UISprite& s) {
                        s.Atlas = "items";
                        s.image = b.Get<engine::ui::Image>();
                        s.SetSprite(atlasSprite);
                    });
                b.Text("Quantity")
                    .Size(300, 80)
                    .Pos(60, 0)
                    .FontSize(46)
                    .Bold()
                    .Align(engine::ui::Left)
                    .RaycastTarget(false)
                    .AddTo<UILabel>(label);
            });
        };
        line("Coin", "GOLD", -70, &txtCoin);
        line("Mojo", "MOJO", -150, &txtMojo);
        // The builder's current node is still the row that the line above made, so this must
        // directly follow the "Mojo" call. With another row built in between, OnAppear would hide
        // that one instead.
        objMojo = &b.node();
    });
}

// Fills the panel once: when isInited is already set, the new figures are dropped and the shown
// ones stay.
void PopupWin::OnAppear(int time, int coin, int mojo, bool isNew) {
    if (isInited) return;
    UIPanel::OnAppear(kShowSeconds);
    if (txtTime) txtTime->SetText(FormatStageTime(time));
    if (txtCoin) txtCoin->SetText(std::to_string(coin));
    // The row is switched both ways, so it is hidden when nothing was paid. Its label is then left
    // unwritten, as nobody sees it.
    if (objMojo) objMojo->SetActive(mojo > 0);
    if (mojo > 0 && txtMojo) txtMojo->SetText(std::to_string(mojo));
    // The badge image and its caption follow isNew together, and either reference may be null.
    for (engine::GameObject* mark : {objNewBestTxt.get(), objNewBestImg.get()})
        if (mark) mark->SetActive(isNew);
}
