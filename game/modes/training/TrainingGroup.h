#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/data/FormationUnit.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class Hero;
class TrainingSelectSlot;
class UILabel;

// The training team editor inside the training screen: the owned heroes,
// each marked while in a working copy of the team; closing writes the copy
// back slot by slot (a hero put in slot i stands where slot i's hero
// stood), saves and rebuilds the player's side. There is no cancel.
class TrainingGroup : public engine::Behaviour {
  public:
    static constexpr float kRowSize = 150.0f;

    std::vector<FormationUnit> Data;  // the working copy
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::ui::Button> btnClose2;
    engine::Ref<engine::ui::Button> btnSave;
    engine::Ref<UILabel> txtSave;
    engine::Ref<engine::GameObject> listHero;  // the rows' container
    std::vector<TrainingSelectSlot*> listSlots;

    // The editor under the builder's parent, hidden; its node becomes current.
    static TrainingGroup* Make(engine::ui::Builder& b);
    // Opens over the saved team and the owned heroes.
    void Open();
    // Writes back, saves, rebuilds the player's side, hides.
    void OnClickClose();
    // Refused with the "FormationFull" warning when in or full.
    bool AddHeroToFormation(HERO code);
    // Refused silently for the last hero or one not in.
    bool RemoveHeroFromFormation(HERO code);
    const FormationUnit* GetHero(HERO code) const;
    const FormationUnit* GetSlot(HERO code) const;
    // Slot numbers from 1.
    const FormationUnit* GetSlot(int slot) const;
    bool IsFull() const { return Data.size() > 5; }
    bool IsLess() const { return Data.size() < 2; }
    void InitListHeroes(const std::vector<Hero>& heroes);
    TrainingSelectSlot* GetSlotItem(HERO code) const;

  private:
    void DrawSave();
    std::vector<TrainingSelectSlot*> rows_;  // every row made, reused
};
