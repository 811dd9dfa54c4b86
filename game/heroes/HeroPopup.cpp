/*
 * Builds the shared backdrop, box and close button of a hero popup and wires both closing buttons.
 * BuildFrame must have run before RegisterEvent, which skips a button that is still null.
 */
#include "game/heroes/HeroPopup.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/ui/PanelLayout.h"

void HeroPopup::BuildFrame(engine::ui::Builder& b, float width, float height,
                           const std::function<void()>& content) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    b.Button("Background", &BGInteract).Stretch().Color(0x000000B4);
    b.Image("Box").Size(width, height).Color(0x23304AF0).Children([&] {
        // The caller's widgets go in before the close button, so it stays the last child of the
        // box.
        content();
        b.Button("Close", &closeButton)
            .Size(70, 70)
            .Anchor(engine::ui::TopRight)
            .Pos(-20, -20)
            .Color(0xC0392BFF)
            .Label("X")
            .FontSize(36);
    });
}

void HeroPopup::RegisterEvent() {
    for (engine::ui::Button* button : {BGInteract.get(), closeButton.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void HeroPopup::UnregisterEvent() {
    // Clears each button completely, including listeners added elsewhere.
    for (engine::ui::Button* button : {BGInteract.get(), closeButton.get()})
        if (button) button->onClick.RemoveAllListeners();
}
