/*
 * Runs the team editor over a working copy of the saved formation. Open copies the profile's list
 * into Data, shows the panel and fills the hero rows; adding and removing heroes then changes Data
 * alone. OnClickClose writes the copy back, saves, announces the change and hides the panel. Entry
 * order matters throughout, since a hero's place in Data is its slot.
 */
#include "game/modes/training/TrainingGroup.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/HeroesData.h"
#include "game/data/TrainingTeamData.h"
#include "game/data/UserProfile.h"
#include "game/modes/training/TrainingFormation.h"
#include "game/modes/training/TrainingSelectSlot.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/TutObjective.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILabel.h"

TrainingGroup* TrainingGroup::Make(engine::ui::Builder& b) {
    b.Image("TrainingSelectHero").Stretch().Color(0x000000B0);
    engine::GameObject& node = b.node();
    auto* group = node.AddComponent<TrainingGroup>();
    b.Children([&] {
        // A transparent button stretched over the whole panel and created before the box, so it
        // lies behind it and catches taps outside.
        b.Button("CloseOutside", &group->btnClose2).Stretch().Color(0x00000000);
        b.Image("Box").Size(1400, 860).Color(0x141B2BF5).Children([&] {
            b.Text("Title")
                .Size(800, 80)
                .Anchor(engine::ui::Top)
                .Pos(0, -20)
                .FontSize(46)
                .Bold()
                .Align(engine::ui::Center)
                .Label(Localization::Get(KEY_LOCALIZATION::Formation));
            b.Button("Close", &group->btnClose)
                .Size(80, 80)
                .Anchor(engine::ui::TopRight)
                .Pos(-20, -20)
                .Color(0xC0392BFF);
            b.Label("X").FontSize(40).Bold();
            b.Node("ListHero")
                .Size(1300, 600)
                .Pos(0, 10)
                .Grid({kRowSize, kRowSize}, {14, 14})
                .Bind(&group->listHero);
            b.Button("Save", &group->btnSave)
                .Size(360, 96)
                .Anchor(engine::ui::Bottom)
                .Pos(0, 30)
                .Color(0x27AE60FF);
            engine::ui::Text* caption = PanelLayout::LabelOf(b, "");
            b.FontSize(40).Bold();
            group->txtSave = b.node().AddComponent<UILabel>();
            group->txtSave->plainText = caption;
        });
    });
    // Stays hidden until Open turns it on.
    node.SetActive(false);
    return group;
}

void TrainingGroup::Open() {
    const UserProfile* p = UserProfile::Peek();
    // A copy, so edits do not reach the profile before WriteBack. Without training data the editor
    // starts with an empty team.
    Data = p && p->Training ? p->Training->TrainingFormation : std::vector<FormationUnit>{};
    gameObject()->SetActive(true);
    InitListHeroes(p && p->Heroes ? p->Heroes->Heroes : std::vector<Hero>{});
    DrawSave();
    // The two close buttons and Save share one handler, so every way out through them keeps the
    // edits. Old listeners are removed because Open runs each time the editor is shown, and a
    // second one would save and notify twice.
    for (engine::ui::Button* button : {btnClose.get(), btnClose2.get(), btnSave.get()}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &TrainingGroup::OnClickClose);
    }
}

void TrainingGroup::DrawSave() {
    if (txtSave)
        txtSave->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::Save),
                                                      {std::to_string(Data.size())}));
}

// Reuses the rows in rows_ and creates new ones only when the hero list outgrows them. All are
// hidden first: going from 8 heroes to 5 leaves the last three rows hidden and out of listSlots,
// which holds only the rows in use.
void TrainingGroup::InitListHeroes(const std::vector<Hero>& heroes) {
    listSlots.clear();
    for (TrainingSelectSlot* row : rows_) row->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        if (i >= rows_.size()) {
            // New rows need the list node as parent; without it the loop ends with the rows
            // already reused.
            if (!listHero) break;
            engine::ui::Builder b(*listHero);
            rows_.push_back(TrainingSelectSlot::Make(b, *this, kRowSize));
        }
        TrainingSelectSlot* row = rows_[i];
        row->ItemIndex = static_cast<int>(i);
        row->Init(&heroes[i]);
        listSlots.push_back(row);
    }
}

// The order matters: the formation is written back and saved before the event is raised, so
// listeners that read the profile find the new team.
void TrainingGroup::OnClickClose() {
    UserProfile* p = UserProfile::Peek();
    if (p && p->Training) {
        // Copies codes, not positions, so heroes added here without a position take that of their
        // slot.
        TrainingFormation::WriteBack(p->Training->TrainingFormation, Data);
        p->Training->Save(true);
    }
    // Closing the editor is what completes step 10 of the training tutorial; at other steps the
    // tutorial is left alone.
    if (TutorialHelper::ShowingTut() == Tutorial::TrainingTut && TutorialHelper::ShowingStep() == 10)
        PopupTutorial::NextStep();
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnTrainingChangeFormation.Raise();
    gameObject()->SetActive(false);
}

bool TrainingGroup::AddHeroToFormation(HERO code) {
    // A hero already in the team and a full team are refused alike, with the same warning.
    if (GetHero(code) || IsFull()) {
        PopupWarning::Show(Localization::Get(std::string_view("FormationFull")), 2.0f);
        return false;
    }
    AudioAssistant::Shot(TYPE_SOUND::SELECT_HERO);
    // Appended at the end, so the new hero takes the next free slot and nobody else moves.
    Data.emplace_back(code);
    DrawSave();
    return true;
}

// Returns false and changes nothing if IsLess holds or the hero is not in the team.
bool TrainingGroup::RemoveHeroFromFormation(HERO code) {
    if (IsLess()) return false;
    auto it =
        std::find_if(Data.begin(), Data.end(), [code](const FormationUnit& u) { return u.CodeName == code; });
    if (it == Data.end()) return false;
    // Later heroes close the gap: removing the second of four turns slots 3 and 4 into 2 and 3.
    Data.erase(it);
    DrawSave();
    return true;
}

// Searches from the back, GetSlot(HERO) from the front; both find the same entry while each hero
// appears once, which AddHeroToFormation ensures for its additions. The pointer leads into Data,
// so adding or removing a hero can invalidate it.
const FormationUnit* TrainingGroup::GetHero(HERO code) const {
    auto it = std::find_if(Data.rbegin(), Data.rend(),
                           [code](const FormationUnit& u) { return u.CodeName == code; });
    return it == Data.rend() ? nullptr : &*it;
}

const FormationUnit* TrainingGroup::GetSlot(HERO code) const {
    auto it =
        std::find_if(Data.begin(), Data.end(), [code](const FormationUnit& u) { return u.CodeName == code; });
    return it == Data.end() ? nullptr : &*it;
}

// Here slots count from 1: slot 1 is Data[0], while 0 or a number past the team's size gives null.
const FormationUnit* TrainingGroup::GetSlot(int slot) const {
    return slot >= 1 && slot <= static_cast<int>(Data.size()) ? &Data[static_cast<std::size_t>(slot - 1)]
                                                              : nullptr;
}

TrainingSelectSlot* TrainingGroup::GetSlotItem(HERO code) const {
    // The row's hero code is compared only when hasHero is set, and rows left hidden in rows_ are
    // not searched.
    for (TrainingSelectSlot* row : listSlots)
        if (row->hasHero && row->Data.CodeName == code) return row;
    return nullptr;
}
