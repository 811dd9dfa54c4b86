/*
 * Lets the player fill a mission's team by auto-select and start it, or view the team of a mission
 * already running. OnAppear stores the mission and the free heroes, and LoadUI draws the
 * requirements and one of the two modes. Auto-select fills listHeroSelected and isPassAllRequire,
 * which confirming then relies on: the mission is started only when that flag is set. The mission
 * screen is told to reload before the popup closes on confirm.
 */
#include "game/features/PopupMissionSelectHero.h"

#include <algorithm>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroesData.h"
#include "game/data/MissionActions.h"
#include "game/data/UserProfile.h"
#include "game/features/HeroMissionItem.h"
#include "game/features/MissionAutoSelect.h"
#include "game/features/PopupFrame.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"

namespace {

void Warn() {
    PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::NotEnoughtHero), 2.0f);
}

void ReloadBoard() {
    if (auto* hub = EventGlobalManager::Instance()) hub->ReloadUIPanel.Raise(UI_PANEL::MissionScreen);
}

// Builds one requirement tile. Its canvas group is handed back so that LoadActiveRequire can dim
// the tile and its icon together.
void Group(engine::ui::Builder& b, const char* name, float x, engine::Ref<engine::ui::CanvasGroup>* group,
           engine::Ref<engine::ui::Image>* icon) {
    b.Image(name).Size(220, 120).Pos(x, 150).Color(0x34425EFF).AddGroup(group).Children([&] {
        b.Image("Icon", icon).Size(80, 80).Pos(-40, 0).RaycastTarget(false);
    });
}

}  // namespace

PopupMissionSelectHero* PopupMissionSelectHero::Show(
    const MissionActive& data, int index, const std::optional<std::vector<InfoHeroMission>>& listHeroData) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupMissionSelectHero>(UI_PANEL::PopupMissionSelectHero) : nullptr;
    if (popup) popup->OnAppear(data, index, listHeroData);
    return popup;
}

void PopupMissionSelectHero::Build(engine::ui::Builder& b) {
    // The template must be registered before the slots below are made from it.
    HeroMissionItem::RegisterTemplate();
    PopupFrame::Build(b, *this, 1100, 700, &txtTitle, &btnClose, &btnClose2, [&] {
        Group(b, "Rarity", -300, &alphaRarity, &imgRarity);
        Group(b, "Star", 0, &alphaStar, &imgStar);
        b.Children([&] {
            b.Text("Count", &txtStar)
                .Size(100, 60)
                .Pos(50, 0)
                .FontSize(40)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false);
        });
        Group(b, "Element", 300, &alphaElement, &sprElement);
        // The width is four tiles plus 60, which is three gaps of 20. The 4 is written out here,
        // so it has to change together with kSlots.
        b.Node("Slots")
            .Size(4 * HeroMissionItem::kSize + 60, HeroMissionItem::kSize)
            .Pos(0, -60)
            .Row(20)
            .Children([&] {
                for (int k = 0; k < kSlots; ++k) {
                    engine::GameObject* slot = nullptr;
                    b.Instance(HeroMissionItem::kTemplate, &slot);
                    // A slot that could not be made is still added as null, so listHero[k] always
                    // matches position k; the loops over the slots index it without a size check
                    // and test for null.
                    listHero.emplace_back(slot ? slot->GetComponent<HeroMissionItem>() : nullptr);
                }
            });
        PopupFrame::CaptionButton(b, "AutoSelect", &btnAutoSelect, 300, 100, -180, -270, 0x3F6FD8FF,
                                  static_cast<int>(KEY_LOCALIZATION::MissionAutoLb));
        PopupFrame::CaptionButton(b, "Confirm", &btnConfirm, 300, 100, 180, -270, 0x3A8F4BFF,
                                  static_cast<int>(KEY_LOCALIZATION::Start));
    });
}

void PopupMissionSelectHero::OnAppear(const MissionActive& mission, int position,
                                      const std::optional<std::vector<InfoHeroMission>>& listHeroData) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    data = mission;
    index = position;
    // Without a list the heroes held so far are kept; an empty list clears them. Heroes already
    // dispatched are left out, so auto-select never sees them.
    if (listHeroData) {
        listInfoHero.clear();
        for (const InfoHeroMission& info : *listHeroData)
            if (!info.isDispatched) listInfoHero.push_back(info);
        // Gives auto-select the same order of candidates whatever order the caller used; equal
        // code names keep their incoming order.
        std::stable_sort(
            listInfoHero.begin(), listInfoHero.end(),
            [](const InfoHeroMission& a, const InfoHeroMission& b) { return a.codeName < b.codeName; });
    }
    listHeroSelected.clear();
    LoadUI();
}

// The two action buttons are cleared before adding, so a repeated registration doesn't run a click
// twice. UnregisterEvent clears only the close buttons.
void PopupMissionSelectHero::RegisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnAutoSelect) {
        btnAutoSelect->onClick.RemoveAllListeners();
        btnAutoSelect->onClick.AddListener(this, &PopupMissionSelectHero::OnClickAutoSelect);
    }
    if (btnConfirm) {
        btnConfirm->onClick.RemoveAllListeners();
        btnConfirm->onClick.AddListener(this, &PopupMissionSelectHero::OnClickConfirm);
    }
}

void PopupMissionSelectHero::UnregisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.RemoveAllListeners();
}

void PopupMissionSelectHero::LoadUI() {
    if (txtTitle) txtTitle->SetText(Localization::Get(data.missionRewardConfig.Content));
    const MissionRequire& require = data.missionRequire;
    // The enum's name is part of the sprite names, so renaming a rarity value also needs its frame
    // and star sprites renamed.
    const std::string rarity(EnumName(require.rarityRequire));
    if (imgRarity) imgRarity->SetSprite("Frame_" + rarity);
    if (imgStar) imgStar->SetSprite("STAR_" + rarity);
    if (txtStar) txtStar->SetText("x" + std::to_string(require.starRequire));
    if (sprElement) {
        // NONE means that any element will do, so the icon is switched off instead of looking for
        // a sprite.
        const bool any = require.elementRequire == ELEMENT::NONE;
        sprElement->SetEnabled(!any);
        if (!any) sprElement->SetSprite(std::string(EnumName(require.elementRequire)));
    }
    UserProfile* user = UserProfile::Peek();
    // Capped by the tiles that exist. With slotHero 2 the tiles 0 and 1 are used and the rest are
    // hidden.
    const int slots = std::min(require.slotHero, kSlots);
    if (data.isRunning) {
        // A running mission is shown with every requirement lit, without checking its team again.
        LoadActiveRequire(true, true, true);
        for (int k = 0; k < kSlots; ++k) {
            HeroMissionItem* slot = listHero[k].get();
            if (!slot) continue;
            // The position is checked before listHeroUse is read. With three slots and two heroes
            // in use, the third tile is drawn empty, as is one whose hero is not found.
            const Hero* hero =
                k < slots && k < static_cast<int>(data.listHeroUse.size()) && user && user->Heroes
                    ? user->Heroes->GetHero(data.listHeroUse[k])
                    : nullptr;
            if (hero)
                slot->Init(*hero);
            else if (k < slots)
                slot->Init();
            else
                slot->gameObject()->SetActive(false);
        }
        // The team of a running mission is fixed, so there is nothing to select.
        if (btnAutoSelect) btnAutoSelect->gameObject()->SetActive(false);
        return;
    }
    // Until auto-select finds a fitting team, confirming only warns.
    isPassAllRequire = false;
    LoadActiveRequire(false, false, false);
    for (int k = 0; k < kSlots; ++k) {
        if (!listHero[k]) continue;
        if (k < slots)
            listHero[k]->Init();
        else
            listHero[k]->gameObject()->SetActive(false);
    }
    if (btnAutoSelect) btnAutoSelect->gameObject()->SetActive(true);
}

// A requirement that is met is drawn at full opacity, one that is not at 0.6.
void PopupMissionSelectHero::LoadActiveRequire(bool rarity, bool star, bool element) {
    if (alphaRarity) alphaRarity->SetAlpha(rarity ? 1.0f : 0.6f);
    if (alphaStar) alphaStar->SetAlpha(star ? 1.0f : 0.6f);
    if (alphaElement) alphaElement->SetAlpha(element ? 1.0f : 0.6f);
}

// Redraws only the tiles the mission uses, as the others were hidden by LoadUI. With three slots
// and two heroes selected, the third is reset to empty, which removes a hero left from an earlier
// selection.
void PopupMissionSelectHero::LoadHeroSelected() {
    const int slots = std::min(data.missionRequire.slotHero, kSlots);
    for (int k = 0; k < slots; ++k)
        if (listHero[k]) {
            if (k < static_cast<int>(listHeroSelected.size()))
                listHero[k]->Init(listHeroSelected[k]);
            else
                listHero[k]->Init();
        }
}

void PopupMissionSelectHero::OnClickAutoSelect() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    listHeroSelected.clear();
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroSystemConfig* system = cfg ? cfg->HeroSystemCfg.get() : nullptr;
    std::vector<MissionAutoSelect::Candidate> candidates;
    for (const InfoHeroMission& info : listInfoHero) {
        // A hero without a configuration stays a candidate, with NONE for rarity and element; its
        // stars come from the player's own hero.
        const HeroConfig* hero = system ? system->GetHeroByName(info.codeName) : nullptr;
        candidates.push_back({info.codeName, hero ? hero->Rarity : RARITY::NONE,
                              hero ? hero->Element : ELEMENT::NONE, info.hero.Star});
    }
    const MissionAutoSelect::Pick pick = MissionAutoSelect::Select(data.missionRequire, candidates);
    if (pick.notEnoughHeroes) {
        Warn();
        return;
    }
    // The pick holds code names only. The heroes are copied from listInfoHero in the order of the
    // pick, which is also the order of the tiles.
    for (HERO code : pick.selected)
        for (const InfoHeroMission& info : listInfoHero)
            if (info.codeName == code) listHeroSelected.push_back(info.hero);
    LoadHeroSelected();
    // Each requirement is lit by itself, so a team that misses one is still shown along with what
    // it lacks, while isPassAllRequire holds back the start.
    LoadActiveRequire(pick.rarityMet, pick.starMet, pick.elementMet);
    isPassAllRequire = pick.isPassAllRequire;
}

void PopupMissionSelectHero::OnClickConfirm() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // For a running mission the button starts nothing; it reloads the board and closes.
    if (data.isRunning) {
        ReloadBoard();
        Close();
        return;
    }
    // Depends on the last successful auto-select, not on a fresh look at the tiles.
    if (!isPassAllRequire) {
        Warn();
        return;
    }
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    std::vector<HERO> team;
    for (const Hero& h : listHeroSelected) team.push_back(h.CodeName);
    const TimedResult r = MissionActions::Start(*user, data, team);
    // Start can still refuse the team although the flag was set; the popup then stays open for
    // another selection.
    if (r.outcome == TimedOutcome::NotEnoughHeroes) {
        Warn();
        return;
    }
    // Started, or the mission left the board meanwhile: the board shows what is.
    ReloadBoard();
    Close();
}
