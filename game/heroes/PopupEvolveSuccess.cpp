/*
 * Celebrates a finished evolve with the hero's animated artwork and card on a background chosen by
 * rarity. Build creates the empty parts and the list of background names; OnAppear reads the owned
 * hero from the profile and fills them. Only the hero's code is passed in, so the card shows the
 * record as it stands when the popup opens. Tapping the box or the area around it closes the
 * popup.
 */
#include "game/heroes/PopupEvolveSuccess.h"

#include "engine/objects/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/HeroConfig.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroLook.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UISprite.h"

// Returns null when there is no GUIManager or it gives no panel.
PopupEvolveSuccess* PopupEvolveSuccess::Show(HERO codeName) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupEvolveSuccess>(UI_PANEL::PopupEvolveSuccess) : nullptr;
    if (popup) popup->OnAppear(codeName);
    return popup;
}

void PopupEvolveSuccess::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    backgrounds = {"MergeBg_COMMON", "MergeBg_RARE", "MergeBg_EPIC", "MergeBg_LEGENDARY"};
    b.Button("Background", &BGInteract).Stretch().Color(0x000000C8);
    b.Button("Box", &closeButton).Size(900, 760).Color(0xFFFFFFFF).Sliced().Children([&] {
        b.Text("Title")
            .Size(800, 80)
            .Pos(0, 310)
            .FontSize(52)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false)
            .Label(Localization::Get(std::string_view("HeroEvolveSuccessLb")))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "HeroEvolveSuccessLb"); });
        b.Node("Artwork").Size(420, 420).Pos(-190, 20).Add<engine::SkeletonGraphic>().Bind(&animatedArtwork);
        heroCard = HeroItem::Make(b, "Card", 240, 300);
        b.Pos(220, 0);
        // The card is there to be looked at, so its own tap handling is switched off.
        if (heroCard->Interaction) heroCard->Interaction->SetInteractable(false);
    });
    // The box is both a close button and the rarity background. The sprite component drives the
    // button's own image, which lets OnAppear change the picture without another node.
    if (closeButton) {
        auto* sprite = closeButton->gameObject()->AddComponent<UISprite>();
        sprite->Atlas = "heroes";
        sprite->image = closeButton->gameObject()->GetComponent<engine::ui::Image>();
        background = sprite;
    }
}

void PopupEvolveSuccess::OnAppear(HERO codeName) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    myData = codeName;
    const Hero* hero = HeroLook::Owned(codeName);
    // The hero is looked up when the queue shows this popup, so it may no longer be owned; then
    // there is nothing to show.
    if (!hero) {
        Close();
        return;
    }
    myCfg = hero->GetConfig();
    // Without a configuration the popup stays open, but with no artwork, card or rarity background
    // set.
    if (!myCfg) return;
    if (animatedArtwork) {
        // A hero without skeleton data gets its artwork node hidden, so no empty graphic is drawn.
        animatedArtwork->gameObject()->SetActive(!myCfg->skeletonData.empty());
        if (!myCfg->skeletonData.empty()) {
            animatedArtwork->SetSkeletonData(
                engine::SkeletonData::WithClip(myCfg->skeletonData, "idle", 1.0f));
            // Initialize must come after the data is set and before state() is used, since the
            // animation plays on the skeleton just loaded. The last argument makes the idle clip
            // loop.
            animatedArtwork->Initialize();
            animatedArtwork->state().SetAnimation(0, "idle", true);
        }
    }
    if (heroCard) heroCard->Init(hero);
    const int rarity = EnumToInt(myCfg->Rarity);
    // A rarity outside the list leaves the box with the image it already has.
    if (background && rarity >= 0 && static_cast<std::size_t>(rarity) < backgrounds.size())
        background->SetSprite(backgrounds[static_cast<std::size_t>(rarity)]);
}

void PopupEvolveSuccess::RegisterEvent() {
    // Both buttons close the popup, and a missing one is skipped. The cast picks the overload of
    // Close that takes no arguments.
    for (engine::ui::Button* button : {BGInteract.get(), closeButton.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupEvolveSuccess::UnregisterEvent() {
    for (engine::ui::Button* button : {BGInteract.get(), closeButton.get()})
        if (button) button->onClick.RemoveAllListeners();
}
