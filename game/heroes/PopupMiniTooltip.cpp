/*
 * Places a small text box at a given point over a full-screen button that closes it. Show opens
 * the panel first, then sets the text and moves the box.
 */
#include "game/heroes/PopupMiniTooltip.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

PopupMiniTooltip* PopupMiniTooltip::Show(const std::string& content, engine::Vector3 position) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupMiniTooltip>(UI_PANEL::PopupMiniTooltip) : nullptr;
    if (!popup) return nullptr;
    popup->OnAppear(0.0f);
    if (popup->contentLb) popup->contentLb->SetText(content);
    // Takes x and y from the caller but keeps the box's own z, so the box stays at its depth in
    // the panel.
    if (popup->box) popup->box->SetPosition({position.x, position.y, popup->box->position().z});
    return popup;
}

void PopupMiniTooltip::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    typeOpenSound = TYPE_SOUND::NONE;
    // Stretched over the whole panel to catch a tap anywhere, with an alpha of 1 out of 255 so
    // that it can't be seen.
    b.Button("CloseBG", &CloseBG).Stretch().Color(0x00000001);
    b.Image("Box").Size(420, 120).Color(0x1B2436F0).Bind(&box).Children([&] {
        b.Text("Content").Stretch(14).FontSize(28).Align(engine::ui::Center).AddTo<UILabel>(&contentLb);
    });
}

void PopupMiniTooltip::RegisterEvent() {
    if (CloseBG) CloseBG->onClick.AddListener(this, &UIPanel::Close);
}

void PopupMiniTooltip::UnregisterEvent() {
    if (CloseBG) CloseBG->onClick.RemoveListener(this, &UIPanel::Close);
}
