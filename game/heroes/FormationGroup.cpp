/*
 * Edits one formation through the vector behind Data. Adding or removing a hero changes that
 * vector, redraws the slots through InitFormation, then goes to UpdateFormation, which checks it,
 * writes a filtered copy into the profile, saves and raises the event for the play mode. The hero
 * list takes another path: StartSelectHero gives the filter bar fresh heroes, and the callback
 * registered in Make fills the cells through InitListHeroes. Make has to run first, then Init with
 * the list to edit.
 */
#include "game/heroes/FormationGroup.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/Utils.h"
#include "game/data/ElementTeamData.h"
#include "game/data/FormationData.h"
#include "game/data/HeroesData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/heroes/FormationSelectSlot.h"
#include "game/heroes/FormationSlot.h"
#include "game/heroes/HeroFilterBar.h"
#include "game/heroes/HeroLook.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"

namespace {

// Pairs with the object pointer to identify the subscription, so OnEnable and OnDisable must use
// the same value.
constexpr std::uintptr_t kInfoKey = 1;
constexpr float kCell = 170, kCellHeight = 220;

void Warn(std::string_view key) {
    PopupWarning::Show(Localization::Get(key), 2.0f);
}

// The label ignores raycasts so that a tap on the text still reaches the button beneath it.
engine::ui::Button* Labelled(engine::ui::Builder& b, const std::string& name, const std::string& key, float x,
                             float y, std::uint32_t color) {
    engine::ui::Button* button = nullptr;
    b.Button(name, &button).Size(220, 90).Pos(x, y).Color(color).Children([&] {
        b.Text("Label")
            .Stretch(6)
            .FontSize(32)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(std::string_view(key)))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, key); });
    });
    return button;
}

}  // namespace

// Slots are appended in order from 1, so Slots[i] shows position i + 1, which InitFormation relies
// on. The row gives each slot its cell width plus the gap: five slots take 5 x (170 + 16) = 930.
FormationGroup* FormationGroup::Make(engine::ui::Builder& b, const std::string& name, float width, int slots,
                                     float listHeight) {
    FormationGroup* group = nullptr;
    b.Node(name).Size(width, 240).AddTo<FormationGroup>(&group).Children([&] {
        b.Node("Slots").Size(slots * (kCell + 16), kCellHeight).Pos(-200, 0).Row(16).Children([&] {
            for (int s = 1; s <= slots; ++s) {
                FormationSlot* slot =
                    FormationSlot::Make(b, "Slot" + std::to_string(s), s, kCell, kCellHeight);
                slot->group = group;
                group->Slots.emplace_back(slot);
            }
        });
        // Edit and Save share one spot. Refresh shows Edit and StartSelectHero shows Save, so the
        // two must be switched together.
        group->btnEdit = Labelled(b, "Edit", "EditLb", width / 2 - 300, 40, 0x2980B9FF);
        group->btnSave = Labelled(b, "Save", "SaveLb", width / 2 - 300, 40, 0x3FAE5AFF);
        b.Text("CP")
            .Size(280, 50)
            .Pos(width / 2 - 300, -60)
            .FontSize(30)
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .AddTo<UILabel>(&group->cPText);
        b.Image("Selection")
            .Size(width, listHeight)
            .Anchor(engine::ui::Bottom)
            .Pos(0, -listHeight - 10)
            .Color(0x101828F8)
            .Bind(&group->groupListHero)
            .Children([&] {
                group->filter = HeroFilterBar::Make(b, "Filter", 600, 70);
                b.Anchor(engine::ui::Top).Pos(0, -50);
                engine::ui::ScrollRect* scroll = nullptr;
                b.ScrollView("List", &scroll).Size(width - 40, listHeight - 110).Pos(0, -45);
                group->listHero = scroll->content();
                engine::ui::Builder(*group->listHero->gameObject())
                    .Grid({kCell, kCellHeight}, {14, 14})
                    .FitContent();
            });
    });
    group->btnEdit->onClick.AddListener(group, &FormationGroup::StartSelectHero);
    group->btnSave->onClick.AddListener(group, &FormationGroup::SaveFormation);
    // Registered last because the callback ends in InitListHeroes, which needs groupListHero and
    // listHero already bound.
    group->filter->Init(Selectable(),
                        [group](const HeroFilter::HeroList& heroes) { group->InitListHeroes(heroes); });
    return group;
}

// Gives 0 while the hook is unset. IsFull then holds for any bound list, and a non-empty campaign
// formation is refused by UpdateFormation.
int FormationGroup::MaxHeroInBattle() {
    return UserDataLinks::MaxHeroInBattle ? UserDataLinks::MaxHeroInBattle() : 0;
}

// The owned heroes not channelled into another, in saved order.
HeroFilter::HeroList FormationGroup::Selectable() {
    // Without a profile or its heroes the result is empty, which StartSelectHero answers with a
    // warning instead of opening the list.
    HeroFilter::HeroList out;
    if (const UserProfile* profile = HeroLook::Profile(); profile && profile->Heroes)
        for (const Hero& h : profile->Heroes->Heroes)
            if (!h.IsChanneledByOther) out.push_back(h.CodeName);
    return out;
}

bool FormationGroup::ElementMode() const {
    return Context::modePlay == MODE_PLAY::ELEMENT_MODE;
}

void FormationGroup::OnEnable() {
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateHeroInfo.AddListener(this, kInfoKey, [this] { UpdateCP(); });
        listening_ = true;
    }
    // In element mode the filter starts from the hero types allowed there, highest CP first.
    // Refresh comes after ForceUpdate because the filter callback opens the selection list, and
    // enabling the editor should leave it closed.
    if (ElementMode() && filter) {
        filter->Filter = Context::GetHeroTypeCanUseElementMode();
        filter->Sort = SortBy::CpHigh;
        filter->ForceUpdate();
        Refresh();
    }
}

void FormationGroup::OnDisable() {
    // Without a subscription made in OnEnable there is nothing to remove. The flag is cleared even
    // when the hub is already gone.
    if (!listening_) return;
    listening_ = false;
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroInfo.RemoveListener(this, kInfoKey);
}

// Keeps the pointer, not a copy, so the vector must outlive its use here. Null is allowed and
// empties the slots. Heroes receives just the owned units, while Data itself is left as it is.
void FormationGroup::Init(std::vector<FormationUnit>* data) {
    Data = data;
    Heroes.clear();
    if (Data)
        for (const FormationUnit& unit : *Data)
            if (HeroLook::Owned(unit.CodeName)) Heroes.push_back(unit.CodeName);
    InitFormation();
    Refresh();
}

// Slots past the end of the list are cleared with HERO::NONE. Since slots follow list order,
// removing the second of three units moves the third into slot 2 and empties slot 3.
void FormationGroup::InitFormation() {
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        if (!Slots[i]) continue;
        const FormationUnit* unit = GetSlot(static_cast<int>(i) + 1);
        Slots[i]->Init(unit ? unit->CodeName : HERO::NONE);
    }
    UpdateCP();
}

// Returns to the closed state, undoing what StartSelectHero and InitListHeroes switched. It
// touches the display and IsSelecting, not the formation.
void FormationGroup::Refresh() {
    if (btnEdit) btnEdit->gameObject()->SetActive(true);
    if (btnSave) btnSave->gameObject()->SetActive(false);
    IsSelecting = false;
    if (groupListHero) groupListHero->SetActive(false);
    for (auto& go : listToggleOnSelect)
        if (go) go->SetActive(true);
}

// Slots count from 1: with three units, slot 3 reads index 2, while 0 and 4 give null. The pointer
// goes into the vector, so adding or removing units can invalidate it.
const FormationUnit* FormationGroup::GetSlot(int slot) const {
    if (!Data || slot < 1 || static_cast<std::size_t>(slot) > Data->size()) return nullptr;
    return &(*Data)[static_cast<std::size_t>(slot - 1)];
}

// Searches from the back, as RemoveHeroFromFormation does, so for a duplicated hero both settle on
// the same last entry.
const FormationUnit* FormationGroup::GetHero(HERO hero) const {
    if (!Data) return nullptr;
    for (auto it = Data->rbegin(); it != Data->rend(); ++it)
        if (it->CodeName == hero) return &*it;
    return nullptr;
}

bool FormationGroup::IsFull() const {
    return Data && static_cast<int>(Data->size()) >= MaxHeroInBattle();
}

// Cells in use come before the hidden spare ones, so a hero on display is found in its visible
// cell even if a spare still holds the same code.
FormationSelectSlot* FormationGroup::GetSlotItem(HERO hero) const {
    for (const auto& cell : listSlots)
        if (cell && cell->Data == hero) return cell.get();
    return nullptr;
}

void FormationGroup::StartSelectHero() {
    if (Selectable().empty()) {
        Warn("HeroEmpty");
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    InitListHero();
    if (btnEdit) btnEdit->gameObject()->SetActive(false);
    if (btnSave) btnSave->gameObject()->SetActive(true);
    IsSelecting = true;
}

// Heroes can be channelled or released after Make ran, so the candidates are collected again each
// time the list opens.
void FormationGroup::InitListHero() {
    if (!filter) return;
    filter->Heroes = Selectable();
    filter->ForceUpdate();
}

void FormationGroup::InitListHeroes(const HeroFilter::HeroList& heroes) {
    if (groupListHero) groupListHero->SetActive(true);
    for (auto& go : listToggleOnSelect)
        if (go) go->SetActive(false);
    if (!listHero) return;
    // Cells are reused and their number just grows. After twelve heroes, a filter leaving eight
    // fills cells 0 to 7 and hides 8 to 11.
    while (listSlots.size() < heroes.size()) {
        engine::ui::Builder b(*listHero->gameObject());
        FormationSelectSlot* cell =
            FormationSelectSlot::Make(b, "Hero" + std::to_string(listSlots.size()), kCell, kCellHeight);
        // Must be set before the cell's Init, which asks the group whether the hero is in the
        // formation.
        cell->Group = this;
        listSlots.emplace_back(cell);
    }
    for (std::size_t i = 0; i < listSlots.size(); ++i) {
        if (!listSlots[i]) continue;
        listSlots[i]->gameObject()->SetActive(i < heroes.size());
        if (i < heroes.size()) listSlots[i]->Init(HeroLook::Owned(heroes[i]));
    }
}

// Returns true only when the hero went into the list; the cell uses this to decide whether to tick
// its mark. A hero already present gets the same warning as a full formation.
bool FormationGroup::AddHeroToFormation(HERO hero) {
    if (!Data) return false;
    if (GetHero(hero) || IsFull()) {
        Warn("FormationFull");
        return false;
    }
    Data->emplace_back(hero);
    InitFormation();
    // Passing false keeps the selection list open, so several heroes can be picked in a row.
    UpdateFormation(false);
    // Only the addition that fills the last place restarts the level: with a maximum of five, the
    // fifth hero does and the fourth does not.
    if (IsFull() && Context::modePlay == MODE_PLAY::NORMAL_MODE)
        if (auto* hub = EventGlobalManager::Instance()) hub->ClearAndSpawnNewLevel.Raise();
    return true;
}

bool FormationGroup::RemoveHeroFromFormation(HERO hero) {
    if (!Data) return false;
    // The last unit can't be removed, because UpdateFormation refuses to save an empty formation.
    if (Data->size() == 1) {
        Warn("InvalidFormation");
        return false;
    }
    for (auto it = Data->end(); it != Data->begin();) {
        --it;
        if (it->CodeName != hero) continue;
        // Erasing invalidates the iterator, so the method returns from inside the loop instead of
        // stepping on.
        Data->erase(it);
        InitFormation();
        UpdateFormation(false);
        return true;
    }
    return false;
}

// Data may be the very vector being replaced, so the new list is built separately, moved in, and
// Data pointed at the stored result. A failed check returns before saving and before Refresh,
// leaving an open selection list open.
void FormationGroup::UpdateFormation(bool refreshGui) {
    UserProfile* profile = HeroLook::Profile();
    if (!Data || !profile) return;
    if (ElementMode()) {
        if (Data->empty()) {
            Warn("InvalidFormation");
            return;
        }
        // Each unit keeps its own position; a new one takes a free spot.
        std::vector<FormationUnit> next;
        for (FormationUnit unit : *Data) {
            if (unit.CodeName == HERO::NONE) continue;
            // A zero position counts as not yet placed. The loop works on copies, so the position
            // reaches the saved list but not the old entries.
            if (unit.Position == engine::Vector3{} && UserDataLinks::EmptyFieldPosition)
                unit.Position = UserDataLinks::EmptyFieldPosition();
            next.push_back(unit);
        }
        if (profile->ElementMode) {
            profile->ElementMode->ElementFormation[Context::selectedElementZone] = std::move(next);
            Data = &profile->ElementMode->ElementFormation[Context::selectedElementZone];
            profile->ElementMode->Save(true);
        }
        if (UserDataLinks::UpdateTeamTaticElementBuff) UserDataLinks::UpdateTeamTaticElementBuff();
        if (auto* hub = EventGlobalManager::Instance()) hub->OnElementUpdateTeamTatic.Raise();
    } else {
        const int max = MaxHeroInBattle();
        if (Data->empty()) {
            Warn("InvalidFormation");
            return;
        }
        if (static_cast<int>(Data->size()) > max) {
            Warn("FormationFull");
            return;
        }
        std::vector<FormationUnit> next;
        for (const FormationUnit& unit : *Data)
            if (unit.CodeName != HERO::NONE && static_cast<int>(next.size()) < max) next.push_back(unit);
        if (profile->Formation) {
            profile->Formation->CampaignFormation = std::move(next);
            Data = &profile->Formation->CampaignFormation;
            profile->Formation->Save(true);
        }
        if (profile->Heroes) profile->Heroes->CalculateSortPoint();
        if (UserDataLinks::UpdateFormationBuff) UserDataLinks::UpdateFormationBuff();
        // Set from four units upwards, cleared at three or fewer. With a stored formation, Data
        // already points at the saved list, so dropped HERO::NONE entries don't count.
        Context::isBlurNoviceBullet = Data->size() > 3;
        // Raised after the save and the buff update, so that listeners read the new state.
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateFormation.Raise();
    }
    UpdateCP();
    if (refreshGui) Refresh();
}

// Additions and removals were already stored, so here the true argument matters most: it closes
// the selection once the checks pass.
void FormationGroup::SaveFormation() {
    AudioAssistant::Shot(TYPE_SOUND::SAVE_HERO);
    UpdateFormation(true);
}

// Sums the list stored in the profile, not Data, so UpdateFormation calls it after writing. With
// no profile it shows the text for 0.
void FormationGroup::UpdateCP() {
    if (!cPText) return;
    const UserProfile* profile = HeroLook::Profile();
    double cp = 0;
    if (profile && ElementMode() && profile->ElementMode)
        cp = profile->ElementMode->GetTotalCP(Context::selectedElementZone);
    else if (profile && profile->Formation)
        cp = FormationData::GetTotalCP(profile->Formation->CampaignFormation);
    cPText->SetText(Utils::ToFormatString(cp));
}
