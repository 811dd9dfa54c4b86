/*
 * Runs the hire board: a grid of candidates on the left and, on the right, the picked one with its
 * negotiation progress. OnAppear takes the hire data from the profile, rebuilding it first when it
 * is due, and LoadUI draws the board from it. The slot on view (selected) and the slot under
 * negotiation (hireData->selectedHero) are separate, and can differ until HireActions changes the
 * latter. Button handlers let HireActions change the data and then redraw through
 * LoadInfoSelectedHero or LoadUI. A tick each second updates the countdown and closes the screen
 * when the period ends.
 */
#include "game/heroes/ScreenHire.h"

#include <fmt/format.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/data/HireActions.h"
#include "game/data/HireHeroData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/heroes/GradientText.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HireItem.h"
#include "game/heroes/PopupHireChance.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILocalize.h"

namespace {

// Null while the config or its hero table is not there. Callers then leave out the art or fall
// back on a default element, but still show the numbers.
const HeroConfig* RowOf(HERO code) {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(code) : nullptr;
}

void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

ScreenHire* ScreenHire::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenHire>(UI_PANEL::HireScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenHire::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    // Indexed by the numeric value of the rarity, so the order must not change: a rarity of 2
    // picks BigBG_EPIC.
    sprBackdrop = {"BigBG_COMMON", "BigBG_RARE", "BigBG_EPIC", "BigBG_LEGENDARY"};
    b.Image("Background").Stretch().Color(0x16203AFF);
    b.Node("Top").Size(1920, 120).Anchor(engine::ui::Top).Children([&] {
        b.Button("Close", &btnClose)
            .Size(100, 100)
            .Anchor(engine::ui::Left)
            .Pos(60, 0)
            .Color(0xC0392BFF)
            .Label("X")
            .FontSize(50);
        b.Text("Title")
            .Size(600, 100)
            .Anchor(engine::ui::Top)
            .Pos(0, -10)
            .FontSize(56)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Hire); });
        b.Text("Time", &txtTime)
            .Size(400, 70)
            .Anchor(engine::ui::Right)
            .Pos(-330, 0)
            .FontSize(38)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        b.Button("Help", &btnHelp)
            .Size(80, 80)
            .Anchor(engine::ui::Right)
            .Pos(-70, 0)
            .Color(0x3A4E7AFF)
            .Label("?")
            .FontSize(44);
    });
    b.Node("Board")
        .Size(4 * 190 + 3 * 20, 2 * 250 + 20)
        .Pos(-460, -60)
        .Grid({190, 250}, {20, 20})
        .Children([&] {
            // The slot number doubles as the index into listItem and as the argument of GetHire,
            // so the items must be made in order.
            for (int i = 0; i < kSlots; ++i) listItem.emplace_back(HireItem::Make(b, i));
        });
    engine::ui::RectTransform* group = nullptr;
    b.Node("Selected", &group).Size(860, 900).Pos(460, -60).Children([&] {
        b.Image("Backdrop", &imgBackdrop).Size(560, 560).Pos(-120, 120).RaycastTarget(false);
        b.Image("Avatar", &playerAvatar).Size(420, 420).Pos(-120, 120).RaycastTarget(false);
        b.Node("Animation").Size(460, 460).Pos(-120, 120).Add<engine::SkeletonGraphic>().Bind(&heroView);
        infoHero = HeroItem::Make(b, "Card", 200, 250);
        b.Pos(300, 250);
        b.Image("Progress").Size(600, 50).Pos(-40, -210).Color(0x0B1020FF).Children([&] {
            b.Image("Fill", &imgFill).Stretch(3).Color(0xF6B236FF).Fill(0.0f).RaycastTarget(false);
            b.Text("Label", &txtProgress)
                .Stretch()
                .FontSize(30)
                .Bold()
                .RichText(true)
                .Align(engine::ui::Center)
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
        });
        b.Text("ScoreAdd", &txtScoreAdd)
            .Size(500, 70)
            .Pos(-40, -140)
            .FontSize(40)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        // Both buttons have the same size and place. LoadInfoSelectedHero shows at most one of
        // them: Hire once the score is full, Negotiate before that.
        PopupFrame::CaptionButton(b, "Negotiate", &btnNegotiate, 340, 110, -40, -330, 0x2E9E4FFF,
                                  EnumToInt(KEY_LOCALIZATION::NegotiateLb));
        PopupFrame::CaptionButton(b, "Hire", &btnHire, 340, 110, -40, -330, 0xC77A1EFF,
                                  EnumToInt(KEY_LOCALIZATION::Hire));
    });
    selectedGroup = group->gameObject();
    engine::ui::Text* hint = nullptr;
    // Stands where the selected group is. The two are switched in opposite directions, the hint
    // being shown while no slot is picked.
    b.Text("PickHint", &hint)
        .Size(800, 100)
        .Pos(460, -60)
        .FontSize(36)
        .Align(engine::ui::Center)
        .TextColor(0xC8D2E6FF)
        .RaycastTarget(false)
        .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::HirePickHint); });
    txtSelectedHero = hint->gameObject();
}

// The isInited check keeps a second call from reloading the board. Without a profile the panel
// opens but stays unfilled.
void ScreenHire::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    if (HireActions::NeedsRebuild(*user, GameClock::UtcNow()))
        ReloadHireData();
    else {
        hireData = user->HireData.get();
        LoadUI(true);
    }
    // Opening this screen is what step 3 of the hire tutorial waits for, so it moves on here,
    // after the board has been loaded.
    if (TutorialHelper::ShowingTut() == Tutorial::HireTut && TutorialHelper::ShowingStep() == 3)
        PopupTutorial::NextStep();
}

// Old listeners are cleared before new ones are added, so registering again cannot make one tap
// act twice, which for Negotiate or Hire would run the action twice.
void ScreenHire::RegisterEvent() {
    using S = ScreenHire;
    const std::pair<engine::ui::Button*, void (S::*)()> buttons[] = {
        {btnNegotiate.get(), &S::OnClickNegotiate},
        {btnHire.get(), &S::OnClickHire},
        {btnHelp.get(), &S::OnClickHelp}};
    for (const auto& [button, fn] : buttons)
        if (button) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, fn);
        }
    if (btnClose) {
        btnClose->onClick.RemoveAllListeners();
        btnClose->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
    for (int i = 0; i < static_cast<int>(listItem.size()); ++i)
        if (listItem[i] && listItem[i]->btnClick) {
            listItem[i]->btnClick->onClick.RemoveAllListeners();
            // Captures the slot number by value, because the loop variable is gone by the time the
            // item is tapped.
            listItem[i]->btnClick->onClick.AddListener([this, i] { OnClickHeroItem(i); });
        }
    if (auto* hub = EventGlobalManager::Instance())
        hub->UpdateTimePerSecond.AddListener(this, &S::UpdateTime);
}

void ScreenHire::UnregisterEvent() {
    for (engine::ui::Button* button : {btnClose.get(), btnNegotiate.get(), btnHire.get(), btnHelp.get()})
        if (button) button->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.RemoveListener(this, &ScreenHire::UpdateTime);
}

void ScreenHire::ReloadHireData() {
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    HireActions::Rebuild(*user);
    // Fetched again after the rebuild, because hireData only borrows the object the profile holds,
    // and a rebuild may put another in its place.
    hireData = user->HireData.get();
    LoadUI(true);
}

// Redraws everything from the data, so a slot the player was only looking at gives way to the one
// under negotiation. reloadAnimation is passed on and decides whether the skeleton is set up
// again.
void ScreenHire::LoadUI(bool reloadAnimation) {
    if (!hireData) return;
    for (int s = 0; s < static_cast<int>(listItem.size()); ++s) {
        HireItem* item = listItem[s].get();
        const Hire* hire = hireData->GetHire(s);
        if (!item) continue;
        // A slot without a hire is hidden rather than removed, so the positions in listItem keep
        // matching the slot numbers.
        item->gameObject()->SetActive(hire != nullptr);
        if (!hire) continue;
        const HeroConfig* row = RowOf(hire->codeName);
        item->Init(std::string(EnumName(hire->codeName)), row ? row->Element : ELEMENT::NONE,
                   StringExtensions::FillFormat(
                       "{0}/{1}", {std::to_string(hire->countLeft), std::to_string(hire->countAll)}));
    }
    selected = hireData->selectedHero;
    UpdateTime();
    // A negative selectedHero means no negotiation is running, so the hint takes the place of the
    // details.
    if (selected < 0) {
        if (selectedGroup) selectedGroup->SetActive(false);
        if (txtSelectedHero) txtSelectedHero->SetActive(true);
        return;
    }
    MarkNegotiation();
    if (selectedGroup) selectedGroup->SetActive(true);
    if (txtSelectedHero) txtSelectedHero->SetActive(false);
    LoadInfoSelectedHero(reloadAnimation);
}

// Follows the stored choice, not the slot on view, so the mark stays put while the player looks at
// other candidates.
void ScreenHire::MarkNegotiation() {
    for (int s = 0; s < static_cast<int>(listItem.size()); ++s)
        if (listItem[s] && listItem[s]->objNegotiating)
            listItem[s]->objNegotiating->SetActive(hireData && s == hireData->selectedHero);
}

// Changes only what is on view. The profile's negotiation stays as it is until OnClickNegotiate is
// used on this slot.
void ScreenHire::OnClickHeroItem(int slot) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (!hireData || !hireData->GetHire(slot)) return;
    selected = slot;
    for (int s = 0; s < static_cast<int>(listItem.size()); ++s)
        if (listItem[s] && listItem[s]->imgActive) listItem[s]->imgActive->SetActive(s == slot);
    if (selectedGroup) selectedGroup->SetActive(true);
    if (txtSelectedHero) txtSelectedHero->SetActive(false);
    LoadInfoSelectedHero(true);
}

// Also gives the Negotiate button back after OnClickNegotiate has switched it off, so the paths
// there that spend or mark must end here.
void ScreenHire::LoadInfoSelectedHero(bool reloadAnimation) {
    const Hire* hire = hireData ? hireData->GetHire(selected) : nullptr;
    if (!hire) return;
    const HeroConfig* row = RowOf(hire->codeName);
    if (row) {
        const bool still = row->skeletonData.empty();
        if (still) {
            SetShown(heroView.get(), false);
            if (playerAvatar) {
                playerAvatar->gameObject()->SetActive(true);
                playerAvatar->SetSprite(row->playerAvatar);
            }
        } else if (reloadAnimation) {
            SetShown(playerAvatar.get(), false);
            if (heroView) {
                heroView->gameObject()->SetActive(true);
                heroView->SetSkeletonData(engine::SkeletonData::WithClip(row->skeletonData, "idle", 1.0f));
                heroView->Initialize();
                heroView->state().SetAnimation(0, "idle", true);
            }
        }
        const int rarity = EnumToInt(row->Rarity);
        // A rarity outside the list, including a negative one, keeps the previous backdrop instead
        // of reading past the end.
        if (imgBackdrop && rarity >= 0 && static_cast<std::size_t>(rarity) < sprBackdrop.size())
            imgBackdrop->SetSprite(sprBackdrop[static_cast<std::size_t>(rarity)]);
        if (infoHero) infoHero->Init(*row);
    }
    // There is a single score, and it belongs to the slot under negotiation. With a score of 40
    // and an expMax of 100, that slot shows 40 / 100 and a fill of 0.4, while any other slot shows
    // 0.
    const bool negotiating = selected == hireData->selectedHero;
    const int score = negotiating ? hireData->scoreHire : 0;
    if (txtProgress)
        txtProgress->SetText(StringExtensions::FillFormat(
            "<color=#F6B236>{0}</color> / {1}", {std::to_string(score), std::to_string(hire->expMax)}));
    // The expMax test avoids a division by zero and leaves the bar empty.
    if (imgFill) imgFill->SetFillAmount(hire->expMax > 0 ? static_cast<float>(score) / hire->expMax : 0.0f);
    const bool full = negotiating && hireData->scoreHire >= hire->expMax;
    SetShown(btnHire.get(), full);
    // With no copies left and the score not full, neither button is shown.
    SetShown(btnNegotiate.get(), !full && hire->countLeft > 0);
    if (btnNegotiate && !full) btnNegotiate->SetInteractable(hire->countLeft > 0);
}

// The button is switched off before the action runs, and each result has to bring it back:
// directly, through a redraw, or after the bar has moved. A new result that returns without doing
// so would leave it dead.
void ScreenHire::OnClickNegotiate() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = UserProfile::Peek();
    if (!user || !btnNegotiate) return;
    btnNegotiate->SetInteractable(false);
    const HireActions::Negotiation n = HireActions::Negotiate(*user, selected);
    switch (n.result) {
        // The slot was only marked as the one under negotiation, so there is no gain to animate.
        case HireActions::Result::Marked:
            MarkNegotiation();
            LoadInfoSelectedHero(false);
            return;
        case HireActions::Result::NotEnough:
            AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
            btnNegotiate->SetInteractable(true);
            PopupWarning::Show(
                StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::EnoughCurrency),
                                             {Localization::Get(KEY_LOCALIZATION::HIRE_TICKET)}),
                2.0f);
            return;
        // Another hero is already under negotiation. Nothing changes unless the player confirms,
        // so the button comes back at once, and the confirmation runs OnChangeNegotiate.
        case HireActions::Result::Switch:
            btnNegotiate->SetInteractable(true);
            PopupConfirm::Show(
                Localization::Get(KEY_LOCALIZATION::DiscardHireTit),
                Localization::Get(KEY_LOCALIZATION::DiscardHireDes), "", [this] { OnChangeNegotiate(); },
                true);
            return;
        case HireActions::Result::Scored:
            break;
        default:
            LoadInfoSelectedHero(false);
            return;
    }
    const Hire* hire = hireData ? hireData->GetHire(selected) : nullptr;
    if (!hire) return;
    // Moves the bar from the score before this try to the stored one: 30 to 45 with an expMax of
    // 100 runs from 0.30 to 0.45 in half a second.
    const float from = hire->expMax > 0 ? static_cast<float>(n.before) / hire->expMax : 0.0f;
    const float to = hire->expMax > 0 ? static_cast<float>(hireData->scoreHire) / hire->expMax : 0.0f;
    // The tween gets its own reference to the image instead of this screen, and tests it at each
    // step, since the screen may close before the tween ends.
    engine::Ref<engine::ui::Image> fill = imgFill;
    engine::Tweens::Float(from, to, 0.5f, [fill](float v) {
        if (fill) fill->SetFillAmount(v);
    });
    // The button answers again with the redraw, so a fast second tap spends nothing.
    Schedule("Redraw", 0.5f, [this] { LoadInfoSelectedHero(true); });
    if (txtScoreAdd && n.multiplier >= 0) {
        const auto i = static_cast<std::size_t>(n.multiplier);
        // A multiplier beyond the label list uses the last label. The color list has its own
        // length, so past its end the gradient is left unchanged.
        txtScoreAdd->SetText(Localization::Get(lsLcl[std::min(i, lsLcl.size() - 1)]) + " +" +
                             std::to_string(n.add));
        const ConfigManager* cfg = ConfigManager::Peek();
        if (cfg && cfg->CommanderSystemCfg && i < cfg->CommanderSystemCfg->ColorByChance.size())
            GradientText::Apply(*txtScoreAdd, cfg->CommanderSystemCfg->ColorByChance[i]);
    }
    Schedule("HideScore", 0.5f, [this] {
        if (txtScoreAdd) txtScoreAdd->SetText("");
    });
}

// Reads selected when the player confirms, not when the question was opened. If HireActions
// refuses the change, the screen stays as it was.
void ScreenHire::OnChangeNegotiate() {
    UserProfile* user = UserProfile::Peek();
    if (!user || !HireActions::ChangeNegotiate(*user, selected)) return;
    MarkNegotiation();
    LoadInfoSelectedHero(true);
}

void ScreenHire::OnClickHire() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    const HireActions::Result r = HireActions::HireSelected(*user);
    // Only these two results redraw the board, with the skeleton left as it is. After any other
    // result the screen keeps its state.
    if (r == HireActions::Result::Done || r == HireActions::Result::NotStored) LoadUI(false);
}

void ScreenHire::OnClickHelp() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    PopupHireChance::Show();
}

// Runs on the one-second tick and from LoadUI, so the time is right as soon as the board is drawn.
// The IsOpen test stops a late tick from closing the screen twice.
void ScreenHire::UpdateTime() {
    if (!hireData || !IsOpen()) return;
    const engine::TimeSpan left = hireData->timeStart.AddDays(HireActions::kPeriodDays) - GameClock::UtcNow();
    // The cast drops the fraction, so with less than one second left the value is already 0 and
    // the screen closes.
    const auto seconds = static_cast<long long>(left.TotalSeconds());
    if (seconds <= 0) {
        Close();
        return;
    }
    if (txtTime)
        txtTime->SetText(fmt::format("{:02}d {:02}:{:02}:{:02}", seconds / 86400, seconds / 3600 % 24,
                                     seconds / 60 % 60, seconds % 60));
}
