/*
 * Fills the function slots of ProgressionLinks, TrainingLinks and TutorialHelper with lambdas that
 * reach the shop, the hero cards, the popups and the battle managers. Connect has to run before a
 * slot is used. The lambdas capture nothing and look up managers and scene objects when called, so
 * Connect itself may run before those exist, and a lookup that finds nothing ends in a zero, an
 * empty list or no action.
 */
#include "game/launch/ScreenLinks.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/PoolObjectManager.h"
#include "game/features/PopupRating.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/ScreenDroneSearch.h"
#include "game/heroes/CommanderVisualItem.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/PopupTeamTactic.h"
#include "game/heroes/PopupTypeEffectiveInfo.h"
#include "game/heroes/StarBar.h"
#include "game/launch/GameManager.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/production/ShipController.h"
#include "game/modes/training/TrainingHeroCard.h"
#include "game/modes/training/TrainingLinks.h"
#include "game/shop/ShopTabController.h"
#include "game/shop/ShopTradeItem.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UISprite.h"

void ScreenLinks::Connect() {
    // The newbie event's trade tab is the shop's list of its packs.
    ProgressionLinks::FillNewbieTrade = [](engine::GameObject& tradePanel) {
        // A list already under the panel is reused, so a later call only runs InitTab again. The
        // template is registered before Make, which refers to it by kTemplate.
        auto* list = tradePanel.GetComponentInChildren<ShopTabController>();
        if (!list) {
            ShopTradeItem::RegisterTemplate();
            engine::ui::Builder b(tradePanel);
            list = ShopTabController::Make(b, "Trade", 1300, 640, ShopTradeItem::kTemplate, 300, 420);
        }
        if (list) list->InitTab(SHOP_TAB::NEWBIE_TRADE);
    };
    // The commander's picture in a slot (the empty mailbox): made once, showing the current commander.
    ProgressionLinks::DrawCommander = [](engine::GameObject& slot) {
        if (slot.GetComponentInChildren<CommanderVisualItem>(true)) return;
        auto* rect = engine::ui::RectTransform::Of(slot.transform());
        engine::ui::Builder b(slot);
        // The picture takes the slot's size, or 300 by 300 when the slot has no RectTransform.
        CommanderVisualItem::Make(b, rect ? rect->width() : 300.0f, rect ? rect->height() : 300.0f);
    };
    // The side modes' screens leave through it.
    ProgressionLinks::BackToMainScene = [](std::function<void()> onLoaded) {
        // With no manager nothing happens, and onLoaded is dropped without being called.
        if (GameManager* manager = GameManager::Peek()) manager->BackToMainScene(std::move(onLoaded));
    };
    ProgressionLinks::GameVersion = [] { return GameManager::GAME_VERSION; };
    ProgressionLinks::ProductLimit = [] {
        // Without a BuffManager the answer is 0, which a caller cannot tell from a real limit of
        // 0. The next two slots do the same.
        return BuffManager::Peek() ? BuffManager::Peek()->ProductLimit : 0;
    };
    ProgressionLinks::MaxNoviceInBattle = [] {
        return BuffManager::Peek() ? BuffManager::Peek()->MaxNoviceInBattle : 0;
    };
    ProgressionLinks::ReturnRewardIncreased = [] {
        return BuffManager::Peek() ? BuffManager::Peek()->ReturnRewardIncreased : 0.0f;
    };
    ProgressionLinks::NovicesOnField = [] {
        PlayerInGameManager* field = PlayerInGameManager::Peek();
        // This is the size of the whole list, null entries included, whereas FieldNovices below
        // skips them. A list of five with one null gives 5 here and four pairs there.
        return field ? static_cast<int>(field->GetPlayerNormal().size()) : 0;
    };
    ProgressionLinks::ShowRating = [] { PopupRating::Show(); };
    ProgressionLinks::LoadDroneSearch = [](UIPanel& droneScreen) {
        // A panel of another type is ignored.
        if (auto* screen = dynamic_cast<ScreenDroneSearch*>(&droneScreen)) screen->LoadUI();
    };
    ProgressionLinks::SetShipTierInfo = [](bool on) {
        if (auto* ship = engine::Object::FindObjectOfType<ShipController>()) ship->SetTierInfoActive(on);
    };
    // The training cards draw as the hero screens' cards; a tap still goes to the row holding the card.
    TrainingLinks::InitHeroCard = [](engine::GameObject& card, HERO code, ELEMENT element, RARITY rarity,
                                     int star) {
        // The HeroItem is built on the first call for a card and found again on later ones, so the
        // setup in this branch is done once per card.
        auto* item = card.GetComponentInChildren<HeroItem>(true);
        if (!item) {
            auto* rect = engine::ui::RectTransform::Of(card.transform());
            // The width serves for both sides, so the item is square: a card 150 wide and 200 high
            // gets a 150 by 150 item.
            const float size = rect ? rect->width() : 120.0f;
            engine::ui::Builder b(card);
            item = HeroItem::Make(b, "HeroCard", size, size);
            // False tells the caller that no item was made. The card's own parts are still showing
            // then, as they are hidden only further down.
            if (!item) return false;
            if (item->Interaction) item->Interaction->onClick.RemoveAllListeners();
            if (item->ColorBg) item->ColorBg->SetRaycastTarget(false);
            if (auto* standIn = card.GetComponent<TrainingHeroCard>()) {
                // The card's own avatar, element and stars would otherwise show along with the new
                // item. Each may be missing, hence the null check.
                engine::Component* parts[] = {standIn->uiAvatar.get(), standIn->uiElement.get(),
                                              standIn->starBar.get()};
                for (engine::Component* part : parts)
                    if (part) part->gameObject()->SetActive(false);
            }
        }
        // Runs on every call, so a card that is reused for another hero takes the new code,
        // element, rarity and star.
        item->Init(code, element, rarity, star);
        return true;
    };
    // The training screen's team tactic and element chart buttons.
    TrainingLinks::ShowTeamTactic = [](int type) { PopupTeamTactic::Show(type); };
    TrainingLinks::ShowTypeEffectiveInfo = [](const std::string& content, std::function<void()> onConfirm,
                                              const std::string& button) {
        PopupTypeEffectiveInfo::Show(content, std::move(onConfirm), button);
    };
    // The main screen's battery button opens the saver as the idle timer does.
    ProgressionLinks::ShowBatteryMode = [] { Shortcut::GoTo(ShortcutType::BatteryMode); };
    // The tutorial steps that point at units find them on the main field.
    TutorialHelper::FieldNovices = [] {
        std::vector<std::pair<HERO, engine::GameObject*>> novices;
        if (PlayerInGameManager* field = PlayerInGameManager::Peek())
            for (AbsPlayerController* unit : field->GetPlayerNormal())
                if (unit) novices.emplace_back(unit->codeName, unit->gameObject());
        return novices;
    };
    TutorialHelper::MarkNovice = [](engine::GameObject* novice) {
        auto* unit = novice ? novice->GetComponent<AbsPlayerController>() : nullptr;
        // effectTut holds the mark set at the end, so a unit that has one does not get a second
        // while the field stays set.
        if (!unit || unit->effectTut) return;
        engine::GameObject* fx =
            PoolObjectManager::Spawn(&PoolObjectManager::fxTut, novice->transform()->position());
        if (!fx) return;
        // The parent is set first because the local position and scale below are relative to the
        // novice. A collider offset of (0, 0.5) puts the mark half a local unit above the novice's
        // origin, and a novice scaled by 2 shows it at 1.2.
        fx->transform()->SetParent(novice->transform());
        const auto* box = novice->GetComponent<engine::BoxCollider2D>();
        const engine::Vector2 at = box ? box->offset() : engine::Vector2{};
        fx->transform()->SetLocalPosition({at.x, at.y, 0.0f});
        fx->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
        unit->effectTut = fx;
    };
}
