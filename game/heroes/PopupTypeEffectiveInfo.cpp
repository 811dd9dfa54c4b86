/*
 * Draws a ring of four elements with marks between neighbours, above a text and a confirm button.
 * Build fills the fields inherited from PopupNotify, and Show passes the text, action and button
 * caption to the inherited OnAppear, which has no override here.
 */
#include "game/heroes/PopupTypeEffectiveInfo.h"

#include <fmt/format.h>

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"

PopupTypeEffectiveInfo* PopupTypeEffectiveInfo::Show(const std::string& content, std::function<void()> action,
                                                     const std::string& buttonText) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupTypeEffectiveInfo>(UI_PANEL::PopupTypeEffectiveInfo) : nullptr;
    if (popup) popup->OnAppear(content, std::move(action), buttonText);
    return popup;
}

void PopupTypeEffectiveInfo::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    b.Button("Background", &BGInteract).Stretch().Color(0x000000B4);
    b.Image("Box").Size(1000, 760).Color(0x23304AFF).Children([&] {
        // The chart: each element beats the next one round the ring.
        const char* ring[] = {"THUNDER", "WATER", "FIRE", "WOOD"};
        // The two arrays run in step with ring, so a new element needs a position in both and a
        // new count in the loops.
        const float xs[] = {0, 200, 0, -200}, ys[] = {300, 140, -20, 140};
        for (int i = 0; i < 4; ++i) {
            b.Image(ring[i]).Size(110, 110).Pos(xs[i], ys[i]).Sprite(ring[i]).RaycastTarget(false);
            // Placed halfway between an element and the next. Arrow0 lies between (0, 300) and
            // (200, 140), at (100, 220). The modulo joins the last element back to the first,
            // which puts Arrow3 at (-100, 220).
            b.Text(fmt::format("Arrow{}", i))
                .Size(80, 60)
                .Pos((xs[i] + xs[(i + 1) % 4]) / 2, (ys[i] + ys[(i + 1) % 4]) / 2)
                .FontSize(44)
                .Align(engine::ui::Center)
                .Label(">");
        }
        b.Text("Content", &ContentLb).Size(900, 140).Pos(0, -160).FontSize(30).Align(engine::ui::Center);
        b.Button("Confirm", &ConfirmButton).Size(300, 100).Pos(0, -300).Color(0x27AE60FF);
        ButtonLb = PanelLayout::LabelOf(b, "OK");
    });
}
