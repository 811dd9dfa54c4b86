/*
 * Opens a confirm box in two stages: Show gets the panel from GUIManager and passes its arguments
 * on to OnAppear, which writes the texts and wires the buttons for this one opening. Build lays
 * out the widgets and fills the refs that OnAppear tests before use.
 */
#include "game/ui/PopupConfirm.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"

using engine::ui::Builder;

// Gives null when there is no GUIManager or no panel comes back; then neither action runs.
PopupConfirm* PopupConfirm::Show(const std::string& title, const std::string& content,
                                 const std::string& okText, std::function<void()> okAction, bool showCancel,
                                 const std::string& cancelText, std::function<void()> closeAction) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupConfirm>(UI_PANEL::PopupConfirm) : nullptr;
    if (popup)
        popup->OnAppear(title, content, okText, std::move(okAction), showCancel, cancelText,
                        std::move(closeAction));
    return popup;
}

void PopupConfirm::Build(Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    // The full-screen backdrop is a button too. OnAppear wires it like the X, so a tap on it
    // closes the box and runs the close action.
    b.Button("Background", &btnClose2).Stretch().Color(0x000000B4);
    b.Image("Box").Size(960, 560).Color(0x23304AFF).Children([&] {
        b.Text("Title", &txtTitle).Size(880, 80).Pos(0, 210).FontSize(46).Bold().Align(engine::ui::Center);
        b.Text("Content", &txtContent).Size(860, 260).Pos(0, 30).FontSize(34).Align(engine::ui::Center);
        b.Button("Close", &btnClose).Size(80, 80).Pos(430, 230).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        // OK and Cancel are 300 wide with centres 340 apart (170 and -170), which leaves a gap of
        // 40 between them.
        b.Button("Ok", &btnOK).Size(300, 100).Pos(170, -200).Color(0x27AE60FF);
        txtOK = PanelLayout::LabelOf(b, "OK");
        b.Button("Cancel", &btnCancel).Size(300, 100).Pos(-170, -200).Color(0x7F8C8DFF);
        txtCancel = PanelLayout::LabelOf(b, "Cancel");
    });
}

void PopupConfirm::OnAppear(const std::string& title, const std::string& content, const std::string& okText,
                            std::function<void()> okAction, bool showCancel, const std::string& cancelText,
                            std::function<void()> closeAction) {
    UIPanel::OnAppear(0.0f);
    if (txtTitle) txtTitle->SetText(title);
    if (txtContent) txtContent->SetText(content);
    // The label from Build is replaced on each opening, so a custom text from an earlier opening
    // cannot linger.
    if (txtOK) txtOK->SetText(okText.empty() ? Localization::Get(KEY_LOCALIZATION::ConfirmLb) : okText);

    if (btnOK) {
        btnOK->onClick.RemoveAllListeners();
        // An empty std::function throws when called, so it is not added at all.
        if (okAction) btnOK->onClick.AddListener(std::move(okAction));
        btnOK->onClick.AddListener([this] { Close(); });
        btnOK->onClick.AddListener([] { AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON); });
    }
    if (btnCancel) {
        btnCancel->gameObject()->SetActive(showCancel);
        if (txtCancel)
            txtCancel->SetText(cancelText.empty() ? Localization::Get(KEY_LOCALIZATION::CancelLb)
                                                  : cancelText);
    }
    // These three share closeAction, so it is copied to each instead of moved like okAction. A
    // hidden cancel button is wired as well.
    for (engine::ui::Button* button : {btnClose.get(), btnClose2.get(), btnCancel.get()}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { Close(); });
        if (closeAction) button->onClick.AddListener(closeAction);
    }
    // Has to follow the loop, whose RemoveAllListeners would wipe this sound listener.
    if (closeAction && btnCancel)
        btnCancel->onClick.AddListener([] { AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON); });
}
