/*
 * Offers a re-roll of the double-reward flags in two ways. The video way ends in OnAdsComplete,
 * which leaves the re-roll to the screen's OnRefresh. The gem way asks for confirmation, then
 * OnCompleteNow buys the re-roll through ElementActions and the screen only reloads its stages.
 * Both answers arrive later through callbacks, so the popup and the screen are held by Ref and
 * tested before use.
 */
#include "game/modes/element/PopupElementRefreshX2Reward.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/core/Context.h"
#include "game/core/StringExtensions.h"
#include "game/data/ElementActions.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"
#include "game/modes/element/ScreenElement.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupWarning.h"

PopupElementRefreshX2Reward* PopupElementRefreshX2Reward::Show(ScreenElement* screen) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup =
        gui ? gui->NewPanel<PopupElementRefreshX2Reward>(UI_PANEL::PopupElementRefreshX2Reward) : nullptr;
    if (popup) popup->OnAppear(screen);
    return popup;
}

void PopupElementRefreshX2Reward::OnAppear(ScreenElement* screen) {
    // A second Show while the popup is open changes nothing, and the first screen stays linked.
    if (IsOpen()) return;
    UIPanel::OnAppear(0.0f);
    screenElement = screen;
}

void PopupElementRefreshX2Reward::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.2f;
    using engine::ui::Align;
    // This button covers the whole canvas and is bound to Close, so a press on the dimmed area
    // works like the X.
    b.Button("CloseBG", &btnClose2).Stretch().Color(0x000000A0);
    b.Image("Box").Size(900, 520).Color(0x141B2BF5).Children([&] {
        b.Text("Title")
            .Size(800, 90)
            .Anchor(Align::Top)
            .Pos(0, -30)
            .FontSize(52)
            .Bold()
            .Align(Align::Center)
            .Label(Localization::Get(KEY_LOCALIZATION::ElementRefreshTitle));
        b.Text("Content")
            .Size(800, 160)
            .Pos(0, 40)
            .FontSize(34)
            .Align(Align::Center)
            .Label(Localization::Get(KEY_LOCALIZATION::ElementRefreshDes));
        b.Button("WatchAds", &btnWatchAds).Size(320, 110).Pos(-190, -150).Color(0x3A6FD8FF);
        b.Label(Localization::Get(KEY_LOCALIZATION::ElementWatchAds)).FontSize(34).Bold();
        b.Button("UseDiamons", &btnUseDiamons).Size(320, 110).Pos(190, -150).Color(0x27AE60FF);
        // The number comes from price, so the label follows the constant.
        b.Label(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::ElementUseGems),
                                             {std::to_string(price)}))
            .FontSize(34)
            .Bold();
        b.Button("Close", &btnClose).Size(90, 90).Anchor(Align::TopRight).Pos(-25, -25).Color(0xC0392BFF);
        b.Label("X").FontSize(46).Bold();
    });
}

void PopupElementRefreshX2Reward::RegisterEvent() {
    PanelLayout::Rebind(btnClose.get(), [this] { Close(); });
    PanelLayout::Rebind(btnClose2.get(), [this] { Close(); });
    PanelLayout::Rebind(btnWatchAds.get(), [this] { OnClickBoost(); });
    PanelLayout::Rebind(btnUseDiamons.get(), [this] { OnClickCompleteNow(); });
}

void PopupElementRefreshX2Reward::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    if (btnClose2) btnClose2->onClick.RemoveAllListeners();
}

void PopupElementRefreshX2Reward::OnClickBoost() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // The popup may be gone when the video ends; self is then null and no refresh is made.
    engine::Ref<PopupElementRefreshX2Reward> self(this);
    Context::ShowVideoAds("REFRESH_ELEMENT_MODE", [self] {
        if (self) self->OnAdsComplete();
    });
}

void PopupElementRefreshX2Reward::OnAdsComplete() {
    // Without the screen there is no re-roll here, but the popup still closes.
    if (screenElement) screenElement->OnRefresh();
    Close();
}

void PopupElementRefreshX2Reward::OnClickCompleteNow() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    engine::Ref<PopupElementRefreshX2Reward> self(this);
    // BuyRefresh is not passed this price, so the amount shown here must be kept equal to what it
    // charges.
    PopupBuyConfirm::Show(Localization::Get(KEY_LOCALIZATION::Element),
                          Localization::Get(KEY_LOCALIZATION::CompleteNow),
                          Localization::Get(KEY_LOCALIZATION::Ok), Reward("GEM", price), [self] {
                              if (self) self->OnCompleteNow();
                          });
}

void PopupElementRefreshX2Reward::OnCompleteNow() {
    UserProfile* p = UserProfile::Peek();
    // Without a profile nothing is bought and the popup stays open.
    if (!p) return;
    // The gems and the new flags in one commit.
    const ElementActions::Outcome out = ElementActions::BuyRefresh(*p);
    // When the purchase is not applied, the popup stays open after the warning, so the video can
    // still be chosen.
    if (!Applied(out.result)) {
        AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
        PopupWarning::Show(
            StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::EnoughCurrency), {"GEM"}),
            ScreenElement::kWarningSeconds);
        return;
    }
    // BuyRefresh has already stored the new flags, so the screen has only to show them; OnRefresh
    // belongs to the video way.
    if (screenElement) screenElement->ReloadStages();
    Close();
}
