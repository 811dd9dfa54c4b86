#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/core/SyncBehaviour.h"
#include "game/data/FormationUnit.h"
#include "game/heroes/HeroFilter.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
class RectTransform;
}  // namespace engine::ui
class FormationSelectSlot;
class FormationSlot;
class HeroFilterBar;
class UILabel;

// The formation editor: the numbered slots of a saved formation (the
// campaign's, or in the element mode the selected zone's) and on demand the
// list of heroes to add or remove. It works on the saved list itself, so
// every unit keeps its own position through additions and removals; each
// change is saved at once.
class FormationGroup : public SyncBehaviour {
  public:
    std::vector<engine::Ref<FormationSlot>> Slots;
    std::vector<FormationUnit>* Data = nullptr;
    HeroFilter::HeroList Heroes;
    engine::Ref<engine::ui::Button> btnEdit, btnSave;
    engine::Ref<UILabel> cPText;
    engine::Ref<HeroFilterBar> filter;
    bool IsSelecting = false;
    engine::Ref<engine::ui::RectTransform> listHero;
    engine::Ref<engine::GameObject> groupListHero;
    std::vector<engine::Ref<engine::GameObject>> listToggleOnSelect;
    std::vector<engine::Ref<FormationSelectSlot>> listSlots;

    // The editor under the builder's parent: slots across width, the
    // selection list of listHeight below them.
    static FormationGroup* Make(engine::ui::Builder& b, const std::string& name, float width, int slots,
                                float listHeight);

    void Init(std::vector<FormationUnit>* data);
    bool AddHeroToFormation(HERO hero);
    bool RemoveHeroFromFormation(HERO hero);
    void UpdateFormation(bool refreshGui);
    void SaveFormation();
    void StartSelectHero();
    void InitListHero();
    void InitListHeroes(const HeroFilter::HeroList& heroes);
    void Refresh();
    void InitFormation();
    void UpdateCP();

    const FormationUnit* GetSlot(int slot) const;
    const FormationUnit* GetHero(HERO hero) const;
    bool IsFull() const;
    FormationSelectSlot* GetSlotItem(HERO hero) const;
    // BuffManager's MaxHeroInBattle.
    static int MaxHeroInBattle();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static HeroFilter::HeroList Selectable();
    bool ElementMode() const;
    bool listening_ = false;
};
