/*
 * Runs one selectable hero row of the team editor. Init binds the row to a hero and sets its mark
 * from the group's working copy; a tap then goes to SelectHero, which asks the group to add or
 * remove the hero. The group decides, and the mark changes only after it accepts, so the two stay
 * in step.
 */
#include "game/modes/training/TrainingSelectSlot.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/modes/training/TrainingGroup.h"
#include "game/modes/training/TrainingHeroCard.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UISprite.h"

TrainingSelectSlot* TrainingSelectSlot::Make(engine::ui::Builder& b, TrainingGroup& group, float size) {
    b.Button("Row").Size(size, size).Color(0x2A3345FF);
    engine::GameObject& node = b.node();
    auto* row = node.AddComponent<TrainingSelectSlot>();
    row->Group = &group;
    row->Interaction = node.GetComponent<engine::ui::Button>();
    row->ItemIcon = node.AddComponent<UISprite>();
    row->ItemIcon->Atlas = "ui";
    b.Children([&] {
        row->MyHero = TrainingHeroCard::Make(b, "Hero", size - 12.0f);
        // Not interactable, so the mark changes only through code and a tap counts for the row as
        // a whole.
        b.Toggle("Picked", &row->toggle)
            .Size(44, 44)
            .Anchor(engine::ui::TopRight)
            .Pos(-6, -6)
            .Interactable(false);
    });
    return row;
}

void TrainingSelectSlot::Init(const Hero* hero) {
    // A row given no hero destroys its own object, so the caller must not use it afterwards.
    if (!hero) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // Keeps a copy, so a later tap does not depend on the caller's hero still being there.
    Data = *hero;
    hasHero = true;
    gameObject()->SetActive(true);
    if (MyHero) MyHero->InitHero(hero->CodeName);
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroConfig* row =
        cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(hero->CodeName) : nullptr;
    if (ItemIcon) ItemIcon->SetSprite("BG_Hero_" + std::string(EnumName(row ? row->Rarity : RARITY::NONE)));
    if (toggle) toggle->SetIsOn(Group && Group->GetHero(hero->CodeName) != nullptr);
    if (Interaction) {
        // Rows are reused, so Init can run again on the same button. A second listener would make
        // one tap call SelectHero twice, adding the hero and at once removing it.
        Interaction->onClick.RemoveAllListeners();
        Interaction->onClick.AddListener(this, &TrainingSelectSlot::SelectHero);
    }
    // Only the row with index 0 becomes the tutorial's target, so ItemIndex must be set before
    // Init.
    if (TutorialHelper::ShowingTut() == Tutorial::TrainingTut && TutorialHelper::ShowingStep() > 6 &&
        ItemIndex == 0)
        if (TutorialHelper* helper = TutorialHelper::Peek())
            helper->TutObjs[TutObj::FirstHeroInFormation] = gameObject();
}

void TrainingSelectSlot::SelectHero() {
    if (!hasHero || !Group) return;
    // The tutorial moves on at the tap itself, even if the group then refuses the change.
    if (TutorialHelper::ShowingTut() == Tutorial::TrainingTut && TutorialHelper::ShowingStep() == 9)
        PopupTutorial::NextStep();
    const bool in = toggle ? toggle->isOn() : Group->GetHero(Data.CodeName) != nullptr;
    if (in) {
        if (Group->RemoveHeroFromFormation(Data.CodeName) && toggle) toggle->SetIsOn(false);
    } else {
        if (Group->AddHeroToFormation(Data.CodeName) && toggle) toggle->SetIsOn(true);
    }
}
