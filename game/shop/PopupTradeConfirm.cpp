/*
 * Asks the player to confirm a trade and runs the caller's action if they agree. Show opens the
 * panel, fills in the reward and price through Init and stores the action; Confirm runs that
 * action and closes, while the close button and the background close without running it. The popup
 * checks no balance and grants nothing itself, so that work belongs to the action.
 */
#include "game/shop/PopupTradeConfirm.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"
#include "game/features/RewardItem.h"
#include "game/heroes/HeroItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UISprite.h"

PopupTradeConfirm* PopupTradeConfirm::Show(const Reward& reward, const Reward& cost,
                                           std::function<void()> action) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupTradeConfirm>(UI_PANEL::PopupTradeConfirm) : nullptr;
    // Without a panel the action is dropped unrun, and the caller gets null.
    if (!popup) return nullptr;
    popup->OnAppear(0.0f);
    popup->Init(reward, cost);
    // Stored on each Show, which replaces an action left over from a popup that was closed without
    // confirming.
    popup->confirmAction = std::move(action);
    return popup;
}

void PopupTradeConfirm::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    b.Button("Background", &CloseBG).Stretch().Color(0x000000B4);
    b.Image("Box").Size(900, 640).Color(0x23304AFF).Children([&] {
        b.Text("Title")
            .Size(820, 80)
            .Pos(0, 250)
            .FontSize(46)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFE27AFF)
            .AddTo<UILabel>(&titleLb);
        b.Button("Close", &CloseButton).Size(80, 80).Pos(410, 280).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        // The hero background, the reward cell and the hero slot share the centre (0, 40); Init
        // shows either the cell or the other two, so they do not overlap.
        b.Image("HeroBg", &heroBg).Size(300, 330).Pos(0, 40).RaycastTarget(false);
        b.Node("Reward").Size(220, 220).Pos(0, 40).AddTo<RewardItem>(&item);
        item->Build(b, 220);
        b.Node("HeroSlot").Size(240, 300).Pos(0, 40).Children([&] {
            heroItem = HeroItem::Make(b, "Hero", 240, 300);
        });
        b.Button("Confirm", &confirmButton).Size(360, 110).Pos(0, -230).Color(0x27AE60FF).Children([&] {
            b.Image("CostIcon")
                .Size(70, 70)
                .Pos(-110, 0)
                .RaycastTarget(false)
                .With<UISprite>([](UISprite& s) { s.Atlas = "items"; });
            costSpr = b.Get<UISprite>();
            b.Text("Cost")
                .Size(220, 100)
                .Pos(40, 0)
                .FontSize(44)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&costLb);
        });
    });
}

void PopupTradeConfirm::Init(const Reward& reward, const Reward& cost) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroSystemConfig* heroes = cfg ? cfg->HeroSystemCfg.get() : nullptr;
    // Stays null for other reward types, without hero configuration, or when the lookup finds
    // nothing. The reward then appears as an ordinary item, even if its type is HERO.
    const HeroConfig* hero = reward.Type == REWARD_TYPE::HERO && heroes
                                 ? heroes->GetHeroByName(StringExtensions::ToEnum<HERO>(reward.CodeName()))
                                 : nullptr;
    if (item) item->gameObject()->SetActive(!hero);
    if (heroItem) heroItem->gameObject()->SetActive(hero != nullptr);
    if (heroBg) heroBg->gameObject()->SetActive(hero != nullptr);
    if (hero) {
        if (heroItem) heroItem->Init(*hero);
        if (heroBg) {
            // heroes needs no check here, since a non-null hero can only have come from it. The
            // rarity's number picks the colour.
            const ConfigColor c = heroes->GetBGColor(static_cast<int>(hero->Rarity));
            heroBg->SetColor({c.r, c.g, c.b, c.a});
        }
    } else if (item) {
        item->Init(reward);
    }
    if (costLb) costLb->SetText(Utils::ToFormatString(cost.Quantity));
    if (costSpr) costSpr->SetSprite(cost.CodeName());
    // The title is the localized name of the reward, for heroes and items alike.
    if (titleLb) titleLb->SetText(Localization::Get(std::string_view(reward.CodeName())));
}

void PopupTradeConfirm::Confirm() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // Taken first: the action may open this popup again with a new one.
    std::function<void()> action = std::move(confirmAction);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly; another
    // Confirm without a new Show then just closes.
    confirmAction = nullptr;
    if (action) action();
    Close();
}

void PopupTradeConfirm::RegisterEvent() {
    if (confirmButton) confirmButton->onClick.AddListener(this, &PopupTradeConfirm::Confirm);
    // Both ways out lead straight to Close, so confirmAction is not called.
    for (engine::ui::Button* button : {CloseButton.get(), CloseBG.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

// Mirrors RegisterEvent; listeners left behind would make one click run Confirm twice after the
// next registration.
void PopupTradeConfirm::UnregisterEvent() {
    for (engine::ui::Button* button : {confirmButton.get(), CloseButton.get(), CloseBG.get()})
        if (button) button->onClick.RemoveAllListeners();
}
