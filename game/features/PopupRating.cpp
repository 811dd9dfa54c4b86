/*
 * Lets the player pick one to five stars and submit them. Build makes the star buttons, whose
 * clicks go to RatingStarItem, and InitStar keeps the lit stars and choosingStar in step. Rate
 * saves the choice, then opens the store page or offers the fan page, and closes the popup.
 */
#include "game/features/PopupRating.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/enums/ShortcutType.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/features/RatingStarItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/Shortcut.h"
#include "game/ui/UILocalize.h"

PopupRating* PopupRating::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupRating>(UI_PANEL::PopupRating) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupRating::Build(engine::ui::Builder& b) {
    // Only needed during Build: the frame fills it in, and the localisation key is attached at the
    // end.
    engine::Ref<engine::ui::Text> title;
    PopupFrame::Build(b, *this, 1000, 560, &title, &CloseButton, &CloseBG, [&] {
        b.Node("Stars").Size(800, 150).Pos(0, 30).Row(20);
        b.Children([&] {
            for (int star = 1; star <= kStars; ++star) {
                b.Button("Star" + std::to_string(star)).Size(140, 140).Color(0x3A4A66FF);
                // The item carries its star number from 1 to 5 and a pointer back to this popup.
                // Its click is wired here and not in RegisterEvent, so UnregisterEvent leaves it
                // connected.
                auto* item = b.node().AddComponent<RatingStarItem>();
                item->Star = star;
                item->Owner = this;
                item->Interaction = b.Get<engine::ui::Button>();
                item->Interaction->onClick.AddListener(item, &RatingStarItem::SelectStar);
                engine::GameObject* lit = nullptr;
                // The lit glyph is a child laid over the button. It takes no raycasts, so it
                // cannot swallow the click meant for the star.
                b.Children([&] {
                    b.Text("Lit")
                        .Stretch()
                        .FontSize(120)
                        .Align(engine::ui::Center)
                        .TextColor(0xFFD940FF)
                        .RaycastTarget(false)
                        .Label("\u2605");
                    lit = &b.node();
                });
                item->starEnable = lit;
                ListStar.emplace_back(item);
            }
        });
        PopupFrame::CaptionButton(b, "Rate", &btnRate, 360, 110, 0, -190, 0x27AE60FF,
                                  static_cast<int>(KEY_LOCALIZATION::RateLb));
    });
    if (title) title->gameObject()->AddComponent<UILocalize>()->SetKey(std::string("RatingTitle"));
}

void PopupRating::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    choosingStar = kStars;
    // Opens with five stars lit, so pressing Rate without choosing counts as five.
    InitStar(kStars);
}

void PopupRating::InitStar(int star) {
    // Positions start at 0 and stars at 1, hence the + 1: with star 3, positions 0 to 2 are lit
    // and 3 and 4 are dark.
    for (std::size_t p = 0; p < ListStar.size(); ++p)
        if (ListStar[p] && ListStar[p]->starEnable)
            ListStar[p]->starEnable->SetActive(static_cast<int>(p) + 1 <= star);
    choosingStar = star;
}

void PopupRating::Rate() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // Saved before the branch, so the rating is kept whichever way the player goes on. Without a
    // profile nothing is stored, but the rest still runs.
    if (UserProfile* profile = UserProfile::Peek(); profile && profile->Other) {
        profile->Other->RatedGame = choosingStar;
        profile->Other->Save(true);
    }
    // With kStars at 5, only a full rating gets here; 4 stars takes the feedback offer.
    if (choosingStar > 4) {
        Shortcut::OpenLink("StorePage");
        PopupNotify::Show(Localization::Get(std::string_view("RatePositiveDone")), nullptr, "");
    } else {
        PopupConfirm::Show(
            Localization::Get(std::string_view("RatingTitle")),
            Localization::Get(std::string_view("RateNegativeDone")),
            Localization::Get(std::string_view("SendFeedback")),
            [] { Shortcut::GoTo(ShortcutType::Fanpage); }, true, "", nullptr);
    }
    // Reached from both branches; the fan page opens later, from the confirm popup's callback,
    // which captures nothing from this popup.
    Close();
}

void PopupRating::RegisterEvent() {
    for (engine::ui::Button* button : {CloseButton.get(), CloseBG.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnRate) btnRate->onClick.AddListener(this, &PopupRating::Rate);
}

void PopupRating::UnregisterEvent() {
    for (engine::ui::Button* button : {CloseButton.get(), CloseBG.get(), btnRate.get()})
        if (button) button->onClick.RemoveAllListeners();
}
