/*
 * Builds one formation slot and switches it between three states: holding a hero, open and empty,
 * or locked. Make lays out the views for all three states on top of each other, and Init or
 * InitNull then shows the fitting ones and rebinds the tap to match. Data holds the shown hero, or
 * NONE, and PeekHeroInfo reads it to decide what a tap does. Make leaves group unset, and without
 * it taps on a hero or an open slot do nothing.
 */
#include "game/heroes/FormationSlot.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/Hero.h"
#include "game/heroes/FormationGroup.h"
#include "game/heroes/FormationSelectSlot.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

FormationSlot* FormationSlot::Make(engine::ui::Builder& b, const std::string& name, int slot, float width,
                                   float height) {
    FormationSlot* item = nullptr;
    b.Button(name).Size(width, height).Color(0x1E2740FF).AddTo<FormationSlot>(&item);
    item->Slot = slot;
    item->Interaction = b.Get<engine::ui::Button>();
    b.Children([&] {
        b.Image("Empty")
            .Stretch(10)
            .Color(0x2C3A5CFF)
            .RaycastTarget(false)
            .Bind(&item->ItemBase)
            .Label(std::to_string(slot))
            .FontSize(48);
        b.Image("Locked").Stretch(10).Color(0x141926FF).RaycastTarget(false).Bind(&item->lockObj);
        b.Text("Level")
            .Size(width - 10, 40)
            .Pos(0, -height / 2 + 30)
            .FontSize(24)
            .Align(engine::ui::Center)
            .TextColor(0xF5B041FF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&item->QuantityLb);
        item->MyHero = HeroItem::Make(b, "Hero", width, height);
        b.Pos(0, 0);
    });
    // The card covers the slot: its tap is the slot's.
    if (item->MyHero && item->MyHero->Interaction) {
        // Drops the listeners the card came with, so a tap runs PeekHeroInfo alone.
        item->MyHero->Interaction->onClick.RemoveAllListeners();
        item->MyHero->Interaction->onClick.AddListener(item, &FormationSlot::PeekHeroInfo);
    }
    return item;
}

// Serves the locked texts only; whether the slot is open is decided by MaxHeroInBattle in
// InitNull. Without a table it returns 99999.
int FormationSlot::UnlockLevel() const {
    const HeroSystemConfig* table = HeroLook::Table();
    return table ? table->GetLevelRequireToUnlockFormationSlot(Slot) : 99999;
}

// A hero the player doesn't own is treated like NONE and empties the slot. Old listeners are
// removed first, so repeated calls don't stack taps.
void FormationSlot::Init(HERO hero) {
    const Hero* owned = hero == HERO::NONE ? nullptr : HeroLook::Owned(hero);
    if (!owned) {
        InitNull();
        return;
    }
    Data = hero;
    if (MyHero) {
        MyHero->gameObject()->SetActive(true);
        MyHero->Init(owned);
    }
    SetShown(ItemBase, false);
    SetShown(lockObj, false);
    if (QuantityLb) QuantityLb->gameObject()->SetActive(false);
    if (Interaction) {
        Interaction->onClick.RemoveAllListeners();
        Interaction->onClick.AddListener(this, &FormationSlot::PeekHeroInfo);
    }
}

// Compares the 1-based Slot with the current limit: with a limit of 3, slot 3 is open and slot 4
// is locked. An open slot's tap starts hero selection, a locked one's shows the required level.
void FormationSlot::InitNull() {
    Data = HERO::NONE;
    if (MyHero) MyHero->gameObject()->SetActive(false);
    if (Interaction) Interaction->onClick.RemoveAllListeners();
    const bool open = FormationGroup::MaxHeroInBattle() >= Slot;
    SetShown(lockObj, !open);
    SetShown(ItemBase, open);
    if (QuantityLb) {
        QuantityLb->gameObject()->SetActive(!open);
        if (!open)
            QuantityLb->SetText(
                HeroLook::Fill(Localization::Get(std::string_view("Level")), std::to_string(UnlockLevel())));
    }
    if (Interaction)
        Interaction->onClick.AddListener(this,
                                         open ? &FormationSlot::SelectHero : &FormationSlot::LockNotify);
}

void FormationSlot::LockNotify() {
    PopupWarning::Show(HeroLook::Fill(Localization::Get(std::string_view("FormationSlotLocked")),
                                      std::to_string(UnlockLevel())),
                       2.0f);
}

void FormationSlot::SelectHero() {
    if (group) group->StartSelectHero();
}

// While the group is selecting, a tap takes the hero out of the formation; otherwise it opens the
// detail screen.
void FormationSlot::PeekHeroInfo() {
    const Hero* hero = Data == HERO::NONE ? nullptr : HeroLook::Owned(Data);
    if (!hero || !group) return;
    AudioAssistant::Shot(TYPE_SOUND::SELECT_HERO);
    if (!group->IsSelecting) {
        ScreenHeroDetail::Show(*hero, group->Heroes);
        return;
    }
    // Copied because InitNull resets Data to NONE if the removal empties this slot.
    const HERO code = Data;
    if (group->RemoveHeroFromFormation(code))
        if (FormationSelectSlot* cell = group->GetSlotItem(code); cell && cell->toggle)
            cell->toggle->SetIsOnWithoutNotify(false);
}
