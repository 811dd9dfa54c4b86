/*
 * Opens a help box from a localization key or from ready texts and moves it to the wanted
 * horizontal position. Both Show overloads end in the second one, which opens the panel, calls
 * Place and then fills the labels made by Build. The two close buttons are wired in RegisterEvent
 * and released in UnregisterEvent through stored connection ids.
 */
#include "game/ui/PopupHelp.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

PopupHelp* PopupHelp::Show(const std::string& key, float x) {
    // The explicit string_view selects the lookup by key text; other panels pass a
    // KEY_LOCALIZATION. The temporary made by key + "_des" lives until the whole return expression
    // is done, so the view stays valid.
    return Show(Localization::Get(std::string_view(key)), Localization::Get(std::string_view(key + "_des")),
                x);
}

PopupHelp* PopupHelp::Show(const std::string& title, const std::string& content, float x) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupHelp>(UI_PANEL::PopupHelp) : nullptr;
    if (!popup) return nullptr;
    popup->UIPanel::OnAppear(0.0f);
    popup->Place(x);
    if (popup->titleLb) popup->titleLb->SetText(title);
    if (popup->contentLb) popup->contentLb->SetText(content);
    return popup;
}

// Build binds rootRectTransform to the box, not to the root, so only the box moves and the
// backdrop keeps covering the screen. On a screen 1080 high the box goes to y = 540; x is used as
// given and z is kept.
void PopupHelp::Place(float x) {
    if (!rootRectTransform) return;
    // UI world space is screen pixels: the camera's centre line is half the screen height up.
    engine::Vector3 p = rootRectTransform->position();
    rootRectTransform->SetPosition({x, 0.5f * static_cast<float>(engine::ui::Screen::height()), p.z});
}

void PopupHelp::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    b.Button("CloseBG", &CloseBG).Stretch().Color(0x00000060);
    b.Image("Box", nullptr).Size(760, 440).Color(0x23304AFF).Bind(&rootRectTransform).Children([&] {
        b.Text("Title")
            .Size(680, 70)
            .Pos(0, 160)
            .FontSize(40)
            .Bold()
            .Align(engine::ui::Center)
            .AddTo<UILabel>(&titleLb);
        b.Text("Content")
            .Size(680, 280)
            .Pos(0, -40)
            .FontSize(30)
            .Align(engine::ui::TopLeft)
            .AddTo<UILabel>(&contentLb);
        b.Button("Close", &CloseButton).Size(70, 70).Pos(345, 185).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
    });
}

void PopupHelp::RegisterEvent() {
    // The ids are kept so that UnregisterEvent can remove just these listeners and leave others on
    // the buttons alone.
    if (CloseButton) closeButtonListener_ = CloseButton->onClick.AddListener([this] { Close(); });
    if (CloseBG) closeBgListener_ = CloseBG->onClick.AddListener([this] { Close(); });
}

void PopupHelp::UnregisterEvent() {
    if (CloseButton) CloseButton->onClick.RemoveListener(closeButtonListener_);
    if (CloseBG) CloseBG->onClick.RemoveListener(closeBgListener_);
    // Back to the fields' starting value, so an old id is not used again.
    closeButtonListener_ = closeBgListener_ = 0;
}
