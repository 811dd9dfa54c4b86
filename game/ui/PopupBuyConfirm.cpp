/*
 * Asks the player to confirm a purchase, showing its cost and running the caller's action on OK.
 * Show creates the panel and passes the texts, cost and action to OnAppear, which fills the
 * widgets that Build bound to members. The close buttons are wired in RegisterEvent, but OK is
 * wired in OnAppear because its action differs with each showing.
 */
#include "game/ui/PopupBuyConfirm.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Reward.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UIItem.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

using engine::ui::Builder;

PopupBuyConfirm* PopupBuyConfirm::Show(const std::string& title, const std::string& content,
                                       const std::string& buttonText, const Reward& cost,
                                       std::function<void()> okAction) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupBuyConfirm>(UI_PANEL::PopupBuyConfirm) : nullptr;
    if (popup) popup->OnAppear(title, content, buttonText, cost, std::move(okAction));
    return popup;
}

void PopupBuyConfirm::Build(Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    // This button stretches behind the box, so a tap outside the box closes the popup without
    // buying.
    b.Button("Background", &btnClose2).Stretch().Color(0x000000B4);
    b.Image("Box").Size(960, 600).Color(0x23304AFF).Children([&] {
        b.Text("Title", &txtTitle).Size(880, 80).Pos(0, 230).FontSize(46).Bold().Align(engine::ui::Center);
        b.Text("Content", &txtContent).Size(860, 180).Pos(0, 100).FontSize(34).Align(engine::ui::Center);
        b.Node("Cost").Size(400, 120).Pos(0, -60).Add<UIItem>().Children([&] {
            UIItem* item = b.parent().GetComponent<UIItem>();
            // The cost row's UIItem is kept here so that OnAppear can fill in its icon and
            // quantity from the Reward.
            rewardItem = item;
            b.Image("Icon").Size(100, 100).Pos(-120, 0).With<UISprite>(
                [](UISprite& s) { s.Atlas = "items"; });
            // Get reads from the widget built last, so this line must directly follow the icon, as
            // the one for QuantityLb must follow the quantity text.
            item->ItemIcon = b.Get<UISprite>();
            b.Text("Quantity").Size(240, 100).Pos(60, 0).FontSize(40).Align(engine::ui::Left).Add<UILabel>();
            item->QuantityLb = b.Get<UILabel>();
        });
        b.Button("Close", &btnClose).Size(80, 80).Pos(430, 250).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        b.Button("Ok", &btnOK).Size(320, 100).Pos(0, -220).Color(0x27AE60FF);
        // LabelOf works on the current widget, so it must follow its button. "Buy" only stands
        // until OnAppear sets the caller's text.
        txtOK = PanelLayout::LabelOf(b, "Buy");
    });
}

void PopupBuyConfirm::OnAppear(const std::string& title, const std::string& content,
                               const std::string& buttonText, const Reward& cost,
                               std::function<void()> okAction) {
    UIPanel::OnAppear(0.0f);
    if (txtTitle) txtTitle->SetText(title);
    if (txtContent) txtContent->SetText(content);
    if (txtOK) txtOK->SetText(buttonText);
    if (rewardItem) rewardItem->Init(cost);
    if (btnOK) {
        // Without this, a second OnAppear on the same panel would keep the earlier purchase's
        // action, and one tap would run both.
        btnOK->onClick.RemoveAllListeners();
        // An empty action is not added; OK then just closes the popup and plays the click sound.
        if (okAction) btnOK->onClick.AddListener(std::move(okAction));
        btnOK->onClick.AddListener([this] { Close(); });
        btnOK->onClick.AddListener([] { AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON); });
    }
}

void PopupBuyConfirm::RegisterEvent() {
    if (btnClose) btnClose->onClick.AddListener(this, &UIPanel::Close);
    if (btnClose2) btnClose2->onClick.AddListener(this, &UIPanel::Close);
}

// Clears the two close buttons only; the listeners of OK stay until the next OnAppear replaces
// them.
void PopupBuyConfirm::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    if (btnClose2) btnClose2->onClick.RemoveAllListeners();
}
