/*
 * Builds the commander panel and runs its actions on the player's profile. Two pages share the
 * space, the stats and the list of commanders, and the stats page itself switches between a basic
 * and an extra view by turning two groups of objects on and off. Button handlers pass the work to
 * CommanderActions, then redraw through FillStats for the stat rows and ShowInfo for level, costs
 * and progress. ShowInfo tells the view from the redistribute button's active state, so the groups
 * must be switched before it runs.
 */
#include "game/heroes/ScreenCommander.h"

#include <fmt/format.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/CommanderActions.h"
#include "game/data/CommanderData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/features/RewardItem.h"
#include "game/heroes/CommanderItem.h"
#include "game/heroes/CommanderStatTab.h"
#include "game/heroes/CommanderVisualItem.h"
#include "game/heroes/GradientText.h"
#include "game/heroes/PopupCommanderChance.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILocalize.h"

namespace {

// Null while the configuration manager or the commander configuration is absent; callers check
// before use.
const CommanderSystem* Config() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->CommanderSystemCfg.get() : nullptr;
}

// Gives a profile only once it is loaded and has commander data, so callers may use
// user->Commander after a single null check.
UserProfile* Player() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded && u->Commander ? u : nullptr;
}

void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

ScreenCommander* ScreenCommander::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenCommander>(UI_PANEL::CommanderScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenCommander::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    // Comes before the two RewardItem::kTemplate instances further down, which are made from this
    // template.
    RewardItem::RegisterTemplate();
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
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Commander); });
    });
    b.Node("Figure").Size(620, 860).Pos(-560, -40).Children([&] {
        b.Image("Stage").Size(560, 560).Pos(0, 80).Color(0x24324DFF).RaycastTarget(false);
        commanderVisual = CommanderVisualItem::Make(b, 480, 520);
        // Make takes a size but no position, so the figure is placed through the builder right
        // after it.
        b.Pos(0, 90);
        b.Text("Name", &nameLb)
            .Size(560, 70)
            .Pos(0, -250)
            .FontSize(46)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        b.Text("Description", &desLb)
            .Size(560, 140)
            .Pos(0, -350)
            .FontSize(26)
            .Align(engine::ui::Center)
            .TextColor(0xC8D2E6FF)
            .RaycastTarget(false);
    });
    // Gives the four page and view buttons one size and colour; only name, place and caption key
    // differ.
    const auto tab = [&](const char* name, engine::Ref<engine::ui::Button>* out, float x, float y, int key) {
        PopupFrame::CaptionButton(b, name, out, 260, 80, x, y, 0x3A4E7AFF, key);
    };
    tab("Stats", &btnStats, 0, 400, EnumToInt(KEY_LOCALIZATION::CommanderStatsTab));
    tab("Commanders", &btnCommanders, 290, 400, EnumToInt(KEY_LOCALIZATION::CommanderListTab));
    b.Button("Chance", &btnChance).Size(80, 80).Pos(860, 400).Color(0x3A4E7AFF).Label("?").FontSize(44);
    engine::ui::RectTransform* stats = nullptr;
    b.Node("StatGroup", &stats).Size(1100, 780).Pos(330, -80).Children([&] {
        tab("Basic", &btnBasic, -250, 330, EnumToInt(KEY_LOCALIZATION::CommanderBasicTab));
        tab("Extra", &btnExtra, 30, 330, EnumToInt(KEY_LOCALIZATION::CommanderExtraTab));
        b.Text("Level", &levelLb)
            .Size(300, 70)
            .Pos(380, 330)
            .FontSize(44)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false);
        b.Node("Stats").Size(760, 8 * 70 + 7 * 6).Pos(-160, -40).Column(6).Children([&] {
            // The position in this list serves as the STAT_TYPE value in FillStats, so the order
            // of the rows must follow that enum.
            for (int i = 0; i < 8; ++i) listStats.emplace_back(CommanderStatTab::Make(b, i));
        });
        // The level-up part.
        engine::ui::RectTransform* bar = nullptr;
        b.Image("ExpBar", nullptr).Size(300, 36).Pos(380, 160).Color(0x0B1020FF).Bind(&bar).Children([&] {
            b.Image("Fill", &progBar).Stretch(3).Color(0x5AD16AFF).Fill(0.0f).RaycastTarget(false);
            b.Text("Label", &progLb)
                .Stretch()
                .FontSize(24)
                .Bold()
                .Align(engine::ui::Center)
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
        });
        // The frame's object goes into the group, so the fill and the label inside it are hidden
        // along with it.
        basicGrp.emplace_back(bar->gameObject());
        b.Text("Factor", &factorLb)
            .Size(420, 70)
            .Pos(380, 230)
            .FontSize(38)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        basicGrp.emplace_back(factorLb->gameObject());
        engine::GameObject* cost = nullptr;
        // This cost and the redistribution cost share one spot, as do the level-up, break and
        // redistribute buttons. That works because the two groups are shown in turn and ShowInfo
        // picks between level-up and break.
        b.Instance(RewardItem::kTemplate, &cost).Size(200, 200).Scale(0.6f).Pos(380, 40);
        costItem = cost ? cost->GetComponent<RewardItem>() : nullptr;
        if (cost) basicGrp.emplace_back(cost);
        PopupFrame::CaptionButton(b, "LevelUp", &btnLevelUp, 300, 100, 380, -90, 0x2E9E4FFF,
                                  EnumToInt(KEY_LOCALIZATION::CommanderLevelUp));
        PopupFrame::CaptionButton(b, "Break", &btnBreak, 300, 100, 380, -90, 0xC77A1EFF,
                                  EnumToInt(KEY_LOCALIZATION::CommanderBreak));
        b.Text("BreakLb", &breakLb)
            .Size(420, 60)
            .Pos(380, -170)
            .FontSize(26)
            .Align(engine::ui::Center)
            .TextColor(0xFFB35AFF)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::CommanderBreakHint); });
        basicGrp.emplace_back(btnLevelUp->gameObject());
        basicGrp.emplace_back(btnBreak->gameObject());
        basicGrp.emplace_back(breakLb->gameObject());
        // The extra stat's part.
        b.Text("TotalExtra", &totalExtraLb)
            .Size(420, 70)
            .Pos(380, 200)
            .FontSize(30)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0x5AD16AFF)
            .RaycastTarget(false);
        redistributeGrp.emplace_back(totalExtraLb->gameObject());
        engine::GameObject* gems = nullptr;
        b.Instance(RewardItem::kTemplate, &gems).Size(200, 200).Scale(0.6f).Pos(380, 40);
        redistributeCostItem = gems ? gems->GetComponent<RewardItem>() : nullptr;
        if (gems) redistributeGrp.emplace_back(gems);
        PopupFrame::CaptionButton(b, "Redistribute", &btnRedistribute, 300, 100, 380, -90, 0x7A4FC7FF,
                                  EnumToInt(KEY_LOCALIZATION::CommanderRedistribute));
        redistributeGrp.emplace_back(btnRedistribute->gameObject());
    });
    statGroup = stats->gameObject();
    engine::ui::RectTransform* list = nullptr;
    // Starts hidden, since it covers the same area as the stats page; ShowStats and ShowCommanders
    // swap the two.
    b.Node("CommandersGroup", &list).Size(1100, 780).Pos(330, -80).Active(false).Children([&] {
        // Three cards of 220 with two gaps of 30 make a row 720 wide.
        b.Node("List").Size(3 * 220 + 2 * 30, 260).Pos(0, 120).Row(30).Children([&] {
            for (int i = 0; i < 3; ++i) listCommanders.emplace_back(CommanderItem::Make(b, i));
        });
        PopupFrame::CaptionButton(b, "Change", &btnChange, 300, 100, 0, -200, 0x2E9E4FFF,
                                  EnumToInt(KEY_LOCALIZATION::CommanderChange));
    });
    commandersGroup = list->gameObject();
}

// Runs its setup once per panel, guarded by isInited. The commander has to reach the stat rows
// before ShowBasic, because that fills them and passes on only the stat type.
void ScreenCommander::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    const CommanderSystem* cfg = Config();
    if (cfg)
        for (std::size_t i = 0; i < cfg->LimitBreakCost.size(); ++i)
            if (cfg->LimitBreakCost[i] > 0) {
                // The first level with a break cost opens the extra view. Costs of 0, 0, 0, 50
                // give 3, so level 2 is refused and level 3 let in; if no cost is above 0, the
                // field keeps its 0 and the level check refuses no level from 0 up.
                minLevelUnlockExtra = static_cast<int>(i);
                break;
            }
    UserProfile* user = Player();
    data = user ? user->Commander->GetCurrentCommander() : nullptr;
    if (commanderVisual && data) commanderVisual->Init(data->CodeName);
    for (auto& tab : listStats)
        if (tab) tab->data = data;
    ShowStats();
    ShowBasic();
    // Opening this screen is what step 3 of this tutorial waits for.
    if (TutorialHelper::ShowingTut() == Tutorial::SecretaryTut && TutorialHelper::ShowingStep() == 3)
        PopupTutorial::NextStep();
}

// Hides the figure before the base class handles the rest of the disappearance.
void ScreenCommander::OnDisappear() {
    if (commanderVisual) commanderVisual->gameObject()->SetActive(false);
    UIPanel::OnDisappear();
}

// Binds the buttons to their handlers. There is no data event here, so a handler that changes the
// commander must redraw the screen itself.
void ScreenCommander::RegisterEvent() {
    using S = ScreenCommander;
    const std::pair<engine::ui::Button*, void (S::*)()> buttons[] = {
        {btnLevelUp.get(), &S::LevelUp},           {btnBreak.get(), &S::LimitBreak},
        {btnRedistribute.get(), &S::Redistribute}, {btnBasic.get(), &S::ShowBasic},
        {btnExtra.get(), &S::ShowExtra},           {btnStats.get(), &S::ShowStats},
        {btnCommanders.get(), &S::ShowCommanders}, {btnChange.get(), &S::ChangeCommander},
        {btnChance.get(), &S::ShowChance},
    };
    for (const auto& [button, fn] : buttons)
        if (button) {
            // Without this, registering twice would run a handler twice per click, for instance
            // paying for two level-ups.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, fn);
        }
    if (btnClose) {
        btnClose->onClick.RemoveAllListeners();
        btnClose->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
}

void ScreenCommander::UnregisterEvent() {
    for (engine::ui::Button* button :
         {btnClose.get(), btnLevelUp.get(), btnBreak.get(), btnRedistribute.get(), btnBasic.get(),
          btnExtra.get(), btnStats.get(), btnCommanders.get(), btnChange.get(), btnChance.get()})
        if (button) button->onClick.RemoveAllListeners();
}

// Hides the rows, then sets up those whose stat is above 0 at the commander's level. A row is not
// turned back on here; that is left to CommanderStatTab::Init. Without configuration or commander
// the rows stay hidden. The basic view passes false for reveal, the extra view and a finished
// redistribution pass true.
void ScreenCommander::FillStats(bool reveal) {
    for (auto& tab : listStats)
        if (tab) tab->gameObject()->SetActive(false);
    const CommanderSystem* cfg = Config();
    if (!cfg || !data) return;
    // Row t stands for stat type t, so a stat of 0 leaves its own row hidden and does not shift
    // the others.
    for (int t = 0; t < static_cast<int>(listStats.size()); ++t)
        if (cfg->GetStatByLevel(static_cast<STAT_TYPE>(t), data->Level) > 0 && listStats[t])
            listStats[t]->Init(static_cast<STAT_TYPE>(t), reveal);
}

// Switches the page only; which view it holds, basic or extra, stays as it was last set.
void ScreenCommander::ShowStats() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (commandersGroup) commandersGroup->SetActive(false);
    if (statGroup) statGroup->SetActive(true);
}

// Runs FillStats ahead of the null check, so the stat rows are cleared even when there is no
// commander.
void ScreenCommander::ShowBasic() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    FillStats(false);
    if (!data) return;
    if (commanderVisual) commanderVisual->Init(data->CodeName);
    // The enum name is the text key for the name, and the same key with "_des" appended gives the
    // description.
    const std::string name(EnumName(data->CodeName));
    if (nameLb) nameLb->SetText(Localization::Get(name));
    if (desLb) desLb->SetText(Localization::Get(name + "_des"));
    // This turns on both the level-up and the break button, which lie on top of each other;
    // ShowInfo at the end hides the one that does not apply.
    for (auto& obj : basicGrp)
        if (obj) obj->SetActive(true);
    for (auto& obj : redistributeGrp)
        if (obj) obj->SetActive(false);
    ShowInfo();
}

void ScreenCommander::ShowExtra() {
    if (!data) return;
    // Refuses before anything is switched, so the basic view stays intact behind the warning.
    if (data->Level < minLevelUnlockExtra) {
        PopupWarning::Show(Localization::Get(std::string_view("ExtraStatLocked")), 2.0f);
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    FillStats(true);
    // Turning this group on before ShowInfo is what tells it that the extra view is open.
    for (auto& obj : redistributeGrp)
        if (obj) obj->SetActive(true);
    for (auto& obj : basicGrp)
        if (obj) obj->SetActive(false);
    ShowInfo();
}

// Redraws the numbers for the commander's present level. A break cost above 0 means the level is
// gated: the break button and its hint replace the level-up button and the progress text, and the
// cost changes from STAR_POINT to SUPER_STAR_POINT.
void ScreenCommander::ShowInfo() {
    const CommanderSystem* cfg = Config();
    if (!cfg || !data) return;
    const int level = data->Level;
    if (levelLb)
        levelLb->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::Level),
                                                      {std::to_string(level)}));
    const int breakCost = cfg->GetBreakCostByLevel(level);
    // A missing redistribute button counts as the basic view. In the extra view the block below is
    // skipped, as it would bring hidden basic widgets back on top of the redistribute button.
    const bool basic = !btnRedistribute || !btnRedistribute->gameObject()->activeSelf();
    if (basic) {
        SetShown(breakLb.get(), breakCost > 0);
        SetShown(btnBreak.get(), breakCost > 0);
        SetShown(btnLevelUp.get(), breakCost <= 0);
        SetShown(progLb.get(), breakCost <= 0);
    }
    if (breakCost <= 0) {
        const int need = cfg->GetExpByLevel(level);
        if (costItem) costItem->Init(Reward("STAR_POINT", cfg->LevelUpCost));
        // With 30 of 120 experience the bar stands at 0.25 and the text reads "30 / 120"; a need
        // of 0 gives an empty bar and no division.
        if (progBar) progBar->SetFillAmount(need > 0 ? static_cast<float>(data->CurrentExp) / need : 0.0f);
        if (progLb) progLb->SetText(std::to_string(data->CurrentExp) + " / " + std::to_string(need));
    } else {
        if (costItem) costItem->Init(Reward("SUPER_STAR_POINT", breakCost));
        // Experience does not count towards a gated level, so the bar is emptied; its text was
        // hidden above in the basic view.
        if (progBar) progBar->SetFillAmount(0.0f);
    }
    // Filled in both views, hidden or not. The {:g} format drops trailing zeros, so 12.50 shows as
    // 12.5 and 3.0 as 3.
    if (totalExtraLb)
        totalExtraLb->SetText(
            StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::TotalExtraStat),
                                         {fmt::format("{:g}", cfg->GetTotalExtraStat(level))}));
    if (redistributeCostItem) redistributeCostItem->Init(Reward("GEM", cfg->GetRedistributeCost(level)));
}

// Shows a short result text and blanks it again after a delay of 0.5. The gradient is an index
// into ColorByChance; one outside the list applies no new gradient, but the text still appears.
void ScreenCommander::ShowFactor(const std::string& text, int gradient) {
    const CommanderSystem* cfg = Config();
    if (factorLb) {
        factorLb->SetText(text);
        if (cfg && gradient >= 0 && static_cast<std::size_t>(gradient) < cfg->ColorByChance.size())
            GradientText::Apply(*factorLb, cfg->ColorByChance[static_cast<std::size_t>(gradient)]);
    }
    Schedule("HideFactor", 0.5f, [this] {
        if (factorLb) factorLb->SetText("");
    });
}

// Only a lack of means brings a warning; other failures return silently and change nothing on
// screen. The action gets the profile alone while the redraw reads data, so data has to be the
// commander in use.
void ScreenCommander::LevelUp() {
    UserProfile* user = Player();
    if (!user) return;
    const CommanderActions::LevelUp up = CommanderActions::LevelUpCurrent(*user);
    if (up.result == CommanderActions::Result::NotEnough) {
        UserProfile::WarnNotEnough();
        return;
    }
    if (!up.Ok()) return;
    AudioAssistant::Shot(TYPE_SOUND::LEVEL_UP_COMMANDER);
    // A factor of 2 and a gain of 40 show the text under COMMANDER_EXP_FACTOR_2 followed by "
    // +40", in the gradient at index 2.
    ShowFactor(Localization::Get("COMMANDER_EXP_FACTOR_" + std::to_string(up.factor)) + " +" +
                   std::to_string(up.gain),
               up.factor);
    // The gain may have raised the level, which decides both which stats are above 0 and whether a
    // break is now due.
    FillStats(false);
    LocalNotification::RefreshBadge(ShortcutType::Commander);
    ShowInfo();
}

// Works like LevelUp, but the result may carry a second outcome, that of a redistribution made
// along with the break.
void ScreenCommander::LimitBreak() {
    UserProfile* user = Player();
    if (!user) return;
    const CommanderActions::Break br = CommanderActions::LimitBreakCurrent(*user);
    if (br.result == CommanderActions::Result::NotEnough) {
        UserProfile::WarnNotEnough();
        return;
    }
    if (!br.Ok()) return;
    ShowFactor(Localization::Get(std::string_view("BreakLimitSuccess")), 0);
    FillStats(false);
    LocalNotification::RefreshBadge(ShortcutType::Commander);
    ShowInfo();
    // Judged apart from the break, which has already succeeded here: too few means for the spread
    // bring a warning but leave the break drawn as done. The revealing fill comes last, or the
    // plain one above would replace it.
    if (br.redistributed) {
        if (br.redistribution == CommanderActions::Result::NotEnough)
            UserProfile::WarnNotEnough();
        else if (br.redistribution == CommanderActions::Result::Done ||
                 br.redistribution == CommanderActions::Result::NotStored)
            FillStats(true);
    }
}

// NotStored is drawn like Done, so the new spread shows in both cases; outcomes other than these
// and NotEnough leave the screen as it is.
void ScreenCommander::Redistribute() {
    UserProfile* user = Player();
    if (!user) return;
    const CommanderActions::Result r = CommanderActions::RedistributeCurrent(*user);
    if (r == CommanderActions::Result::NotEnough) {
        UserProfile::WarnNotEnough();
        return;
    }
    if (r != CommanderActions::Result::Done && r != CommanderActions::Result::NotStored) return;
    FillStats(true);
    ShowInfo();
}

void ScreenCommander::ShowCommanders() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (statGroup) statGroup->SetActive(false);
    if (commandersGroup) commandersGroup->SetActive(true);
    // Forgets an earlier choice, so pressing Change without picking a card changes no commander.
    currentSelectCommander = COMMANDER::NONE;
    UserProfile* user = Player();
    std::size_t i = 0;
    if (user)
        for (const Commander& c : user->Commander->Commanders)
            if (c.Level > 0 && i < listCommanders.size() && listCommanders[i])
                listCommanders[i++]->Init(c, *this);
    for (; i < listCommanders.size(); ++i)
        if (listCommanders[i]) listCommanders[i]->gameObject()->SetActive(false);
}

// Returns to the stats page in any case; with no choice made, or a change refused, the commander
// shown stays the same.
void ScreenCommander::ChangeCommander() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = Player();
    if (user && currentSelectCommander != COMMANDER::NONE &&
        CommanderActions::ChangeCommander(*user, currentSelectCommander)) {
        // The old pointer still names the previous commander, so data and the rows' copies are
        // renewed before ShowBasic draws from them.
        data = user->Commander->GetCurrentCommander();
        for (auto& tab : listStats)
            if (tab) tab->data = data;
        if (commanderVisual && data) commanderVisual->Init(data->CodeName);
        // Fills the basic view while the stats page is still hidden; ShowStats then reveals it.
        ShowBasic();
    }
    ShowStats();
}

void ScreenCommander::ShowChance() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    PopupCommanderChance::Show();
}
