/*
 * Builds the common popup skeleton and wires or clears its closing buttons. Build prepares the
 * panel's root canvas, adds the backdrop and the box, and calls body while the box is open, so the
 * caller's nodes become its children. The buttons come back through the Ref arguments without a
 * click action, which BindClose or the panel's own RegisterEvent has to add.
 */
#include "game/features/PopupFrame.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UIPanel.h"

void PopupFrame::Build(engine::ui::Builder& b, UIPanel& panel, float width, float height,
                       engine::Ref<engine::ui::Text>* title, engine::Ref<engine::ui::Button>* close,
                       engine::Ref<engine::ui::Button>* close2, const std::function<void()>& body) {
    PanelLayout::RootCanvas(b, panel);
    panel.animIn = ANIM_IN::FROM_SCALE;
    b.Button("Background", close2).Stretch().Color(0x000000B4);
    b.Image("Box").Size(width, height).Color(0x23304AF0).Children([&] {
        // In a box 1000 wide the title is 800 wide and ends at x = 400, while the close button
        // spans 410 to 490, so the two do not overlap.
        b.Text("Title", title)
            .Size(width - 200, 80)
            .Pos(0, height / 2 - 60)
            .FontSize(50)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false);
        b.Button("Close", close)
            .Size(80, 80)
            .Pos(width / 2 - 50, height / 2 - 50)
            .Color(0xB33A3AFF)
            .Label("X")
            .FontSize(40);
        body();
    });
}

void PopupFrame::BindClose(UIPanel& panel, std::initializer_list<engine::ui::Button*> buttons) {
    for (engine::ui::Button* close : buttons)
        if (close) {
            // Clearing first keeps a repeated call from closing twice. It also means a button's
            // other listeners must be added after this call.
            close->onClick.RemoveAllListeners();
            close->onClick.AddListener(&panel, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
        }
}

void PopupFrame::UnbindClose(std::initializer_list<engine::ui::Button*> buttons) {
    for (engine::ui::Button* close : buttons)
        if (close) close->onClick.RemoveAllListeners();
}

void PopupFrame::CaptionButton(engine::ui::Builder& b, const char* name, engine::Ref<engine::ui::Button>* out,
                               float width, float height, float x, float y, std::uint32_t colour, int key) {
    b.Button(name, out).Size(width, height).Pos(x, y).Color(colour).Children([&] {
        // The caption is no raycast target, so clicks on it reach the button.
        b.Text("Label")
            .Stretch(6)
            .FontSize(32)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .With<UILocalize>([key](UILocalize& l) { l.SetKey(static_cast<KEY_LOCALIZATION>(key)); });
    });
}
