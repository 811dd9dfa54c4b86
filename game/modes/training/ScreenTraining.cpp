/*
 * Leads a training duel from floor choice through preparation and battle to the result.
 * Context::stateTraining decides what is shown and which taps count: ShowState maps it to a group
 * of controls, and Update runs the clock just in START_BATTLE. A fight ends through
 * OnTrainingEndBattle, raised here when time runs out or the player quits, and OnEndBattle answers
 * it by restoring normal speed, paying a win and opening the result popup. Closing that popup
 * raises the reload event, and LoadUIFloor then shows any held reward and the floors again.
 */
#include "game/modes/training/ScreenTraining.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/HeroBaseStat.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/TeamTactic.h"
#include "game/core/Context.h"
#include "game/core/DamageInTraining.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"
#include "game/data/FormationData.h"
#include "game/data/HeroesData.h"
#include "game/data/TrainingFloorWin.h"
#include "game/data/TrainingTeamData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupShowReward.h"
#include "game/features/ProgressionLinks.h"
#include "game/modes/field/ModeQuit.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/training/PopupTrainingLose.h"
#include "game/modes/training/PopupTrainingWin.h"
#include "game/modes/training/TrainingFormation.h"
#include "game/modes/training/TrainingGroup.h"
#include "game/modes/training/TrainingHeroCard.h"
#include "game/modes/training/TrainingLinks.h"
#include "game/modes/training/TrainingSpawner.h"
#include "game/modes/training/TrainingTally.h"
#include "game/modes/training/TrainintFloorItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutObjective.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {
// Keys that tell this screen's hub subscriptions apart; UnregisterEvent must pass the same key
// that RegisterEvent used.
enum : std::uintptr_t { kEnd = 1, kReload, kTactic, kPower };
constexpr int kPlayModeTraining = 1;  // the analytics play mode of the duel
constexpr float kRewardSeconds = 5.0f;

void Click() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
}

// Advances the training tutorial when it shows that step.
void TutStep(int step) {
    // Both the tutorial and the step have to match, so the handlers can call this on every run and
    // it does nothing outside the tutorial.
    if (TutorialHelper::ShowingTut() == Tutorial::TrainingTut && TutorialHelper::ShowingStep() == step)
        PopupTutorial::NextStep();
}

// Null without a profile or its training part; readers of the floor then fall back to 0 and
// readers of the speed to 1.
TrainingTeamData* Team() {
    UserProfile* p = UserProfile::Peek();
    return p ? p->Training.get() : nullptr;
}

const TrainingModeConfig* Floors() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->configTraining.get() : nullptr;
}

// Real time ignores the time scale, so a duel's length measured with it is not doubled at speed 2.
float RealNow() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

// The default team built from the campaign and the owned heroes.
void BuildDefaultTeam(UserProfile& p) {
    // p.Training must exist already, as it is dereferenced below without a check; both callers see
    // to that. A missing campaign formation or hero list counts as empty.
    const std::vector<FormationUnit> campaign =
        p.Formation ? p.Formation->CampaignFormation : std::vector<FormationUnit>{};
    const std::vector<Hero> owned = p.Heroes ? p.Heroes->Heroes : std::vector<Hero>{};
    p.Training->TrainingFormation = TrainingFormation::BuildDefault(campaign, owned);
}

// The builder is still on the button when this returns, so callers place it with a following Pos
// or Anchor. out must not be null, since the result is read back through it.
engine::ui::Button* TextButton(engine::ui::Builder& b, const std::string& name,
                               engine::Ref<engine::ui::Button>* out, float w, float h, std::uint32_t color,
                               const std::string& caption, TutObj target = TutObj::NONE) {
    b.Button(name, out).Size(w, h).Color(color);
    b.Label(caption).FontSize(38).Bold();
    // What the training tutorial points at.
    if (target != TutObj::NONE) b.node().AddComponent<TutObjective>()->Type = target;
    return out->get();
}
}  // namespace

ScreenTraining* ScreenTraining::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenTraining>(UI_PANEL::TrainingScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenTraining::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    using engine::ui::Align;
    // The top bar: the close control and the title.
    b.Node("Top").Size(1920, 120).Anchor(Align::Top).Children([&] {
        b.Button("Close", &btnClose).Size(100, 100).Anchor(Align::Left).Pos(40, 0).Color(0xC0392BFF);
        b.Label("X").FontSize(50).Bold();
        b.Text("Title")
            .Size(600, 100)
            .Anchor(Align::Top)
            .Pos(0, -10)
            .FontSize(56)
            .Bold()
            .Align(Align::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(KEY_LOCALIZATION::Training));
    });

    // The floor choice.
    b.Node("UISelectFloor").Stretch().Bind(&UISelectFloor).Children([&] {
        b.Image("Floors").Size(900, 860).Pos(-470, -50).Color(0x0E1422D0).Children([&] {
            for (std::size_t k = 0; k < kFloorRows; ++k) {
                // The lowest floor at the bottom, the way the tower climbs.
                listFloor[k] = TrainintFloorItem::Make(b, "Floor" + std::to_string(k), 860, 120);
                // Each row stands 138 above the one before: row 0 at -350, row 1, the current
                // floor, at -212.
                b.Pos(0, -350.0f + 138.0f * static_cast<float>(k));
            }
        });
        b.Image("Info").Size(880, 860).Pos(470, -50).Color(0x0E1422D0).Children([&] {
            b.Node("InfoFloor").Stretch().Bind(&objInfoFloor).Children([&] {
                // Repeats the current floor beside the tower; LoadUIFloor fills it together with
                // row 1.
                rewardFloor = TrainintFloorItem::Make(b, "RewardFloor", 840, 130);
                b.Anchor(Align::Top).Pos(0, -90);
                b.Text("FloorCP")
                    .Size(800, 70)
                    .Anchor(Align::Top)
                    .Pos(0, -200)
                    .FontSize(44)
                    .Bold()
                    .Align(Align::Center)
                    .TextColor(0xFFD966FF)
                    .RaycastTarget(false)
                    .AddTo<UILabel>(&txtFloorCP);
                b.Node("Competitors").Size(840, 300).Pos(0, 20).Children([&] {
                    for (std::size_t i = 0; i < listFloorCompetitor.size(); ++i) {
                        listFloorCompetitor[i] = TrainingHeroCard::Make(b, "Hero" + std::to_string(i), 120);
                        b.Pos(-340.0f + 136.0f * static_cast<float>(i), 0);
                    }
                });
                TextButton(b, "Challenge", &btnChallenge, 420, 110, 0xE67E22FF,
                           Localization::Get(KEY_LOCALIZATION::TrainingChallenge), TutObj::ChallengeBtn);
                b.Anchor(Align::Bottom).Pos(0, 90);
            });
            // Shares the Info box with objInfoFloor; LoadUIFloor activates one or the other,
            // depending on whether the current floor is configured.
            b.Text("ComingSoon")
                .Stretch()
                .FontSize(60)
                .Bold()
                .Align(Align::Center)
                .TextColor(0xB8C0D0FF)
                .RaycastTarget(false)
                .Label(Localization::Get(KEY_LOCALIZATION::TrainingComingSoon))
                .Bind(&objComingSoon);
        });
    });

    // The preparation: both teams stand on the field.
    b.Node("UIBeginFight").Stretch().Bind(&UIBeginFight).Children([&] {
        b.Text("CPPlayer")
            .Size(600, 70)
            .Anchor(Align::Top)
            .Pos(-480, -160)
            .FontSize(44)
            .Bold()
            .Align(Align::Center)
            .TextColor(0x8FC1FFFF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtCPPlayer);
        b.Text("CPCompetitor")
            .Size(600, 70)
            .Anchor(Align::Top)
            .Pos(480, -160)
            .FontSize(44)
            .Bold()
            .Align(Align::Center)
            .TextColor(0xFF9A8FFF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtCPCompetitor);
        b.Button("Tactic", &btnTactic)
            .Size(110, 110)
            .Anchor(Align::Top)
            .Pos(-860, -170)
            .Color(0x2B3346FF)
            .Children([&] {
                b.Image("Icon").Stretch(8).RaycastTarget(false).AddTo<UISprite>(&teamTacticIcon);
                teamTacticIcon->Atlas = "elements";
                // Lies over the icon's place as the sign for no tactic; UpdateTeamTatic shows one
                // of the two at a time.
                b.Text("Off")
                    .Stretch()
                    .Label("-")
                    .FontSize(50)
                    .Align(Align::Center)
                    .RaycastTarget(false)
                    .Bind(&teamTacticOff);
            });
        b.Node("Buttons").Size(1920, 140).Anchor(Align::Bottom).Pos(0, 90).Children([&] {
            TextButton(b, "EditDeck", &btnEditDeck, 300, 110, 0x3A6FD8FF,
                       Localization::Get(KEY_LOCALIZATION::TrainingEditDeck), TutObj::EditDeckBtn);
            b.Pos(-560, 0);
            TextButton(b, "RestartDeck", &btnRestartDeck, 240, 110, 0x566178FF,
                       Localization::Get(KEY_LOCALIZATION::Reset));
            b.Pos(-270, 0);
            TextButton(b, "Element", &btnElement, 110, 110, 0x8E44ADFF, "?");
            b.Pos(-80, 0);
            TextButton(b, "StartFight", &btnStartFight, 380, 120, 0xE67E22FF,
                       Localization::Get(KEY_LOCALIZATION::TrainingFight), TutObj::StartChallengeBtn);
            b.Pos(560, 0);
        });
    });

    // The battle: the clock, the speed and both health bars.
    b.Node("UIFighting").Stretch().Bind(&UIFighting).Children([&] {
        // Makes one health bar and hands back its two moving parts: the fill, and the white mark
        // that UpdateStatusFight keeps at the fill's edge.
        auto bar = [&](const char* name, float x, std::uint32_t color, engine::Ref<engine::ui::Image>* fill,
                       engine::Ref<engine::ui::RectTransform>* mark) {
            b.Image(name)
                .Size(400, 40)
                .Anchor(Align::Top)
                .Pos(x, -170)
                .Color(0x1B2233FF)
                .RaycastTarget(false)
                .Children([&] {
                    b.Image("Fill", fill).Stretch().Color(color).Fill(1.0f).RaycastTarget(false);
                    b.Image("Mark").Size(12, 52).Color(0xFFFFFFFF).RaycastTarget(false).Bind(mark);
                });
        };
        bar("HealthPlayer", -300, 0x4F8FE0FF, &imgHealthPlayer, &tfEffectHealthPlayer);
        bar("HealthCompetitor", 300, 0xE05A4FFF, &imgHealthCompetitor, &tfEffectHealthCompetitor);
        // The bars drain toward the clock in the middle: the player's from its left end.
        if (imgHealthPlayer) imgHealthPlayer->SetFillOrigin(1);
        b.Text("Time")
            .Size(160, 90)
            .Anchor(Align::Top)
            .Pos(0, -170)
            .FontSize(64)
            .Bold()
            .Align(Align::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtTime);
        b.Button("Speed", &btnSpeed)
            .Size(140, 100)
            .Anchor(Align::BottomRight)
            .Pos(-120, 90)
            .Color(0x2B3346FF);
        engine::ui::Text* speed = PanelLayout::LabelOf(b, sprBtnSpeed[0]);
        b.FontSize(44).Bold();
        txtSpeed = b.node().AddComponent<UILabel>();
        // Ties the label to the button's caption text, so that DrawSpeed can change the caption
        // through txtSpeed.
        txtSpeed->plainText = speed;
    });

    // Back: to the floor choice while preparing, quitting during the battle.
    TextButton(b, "Back", &btnBack, 200, 100, 0x566178FF, Localization::Get(KEY_LOCALIZATION::Back));
    b.Anchor(Align::TopLeft).Pos(140, -60);

    trainingSelectHero = TrainingGroup::Make(b);
}

void ScreenTraining::OnAppear(float dismissTimer) {
    if (IsOpen()) return;
    UIPanel::OnAppear(dismissTimer);
    // Set before the floors load, so code reached from there already finds training mode.
    Context::modePlay = MODE_PLAY::TRAINING_MODE;
    LoadUIFloor();
}

// Normal speed is restored and the return to the main scene started before the panel itself
// closes.
void ScreenTraining::Close() {
    OnClickClose();
    UIPanel::Close();
}

void ScreenTraining::OnClickClose() {
    // The time scale is global and may still be 2 from a fight; without this the main scene would
    // run at that speed.
    engine::Time::SetTimeScale(1.0f);
    ProgressionLinks::GoBackToMainScene(nullptr);
}

void ScreenTraining::RegisterEvent() {
    PanelLayout::Rebind(btnClose.get(), [this] { Close(); });
    PanelLayout::Rebind(btnBack.get(), [this] { OnClickBack(); });
    PanelLayout::Rebind(btnChallenge.get(), [this] { OnClickChallenge(); });
    PanelLayout::Rebind(btnElement.get(), [this] { OnClickElenemt(); });
    PanelLayout::Rebind(btnEditDeck.get(), [this] { OnClickEditDeck(); });
    PanelLayout::Rebind(btnRestartDeck.get(), [this] { OnClickRestartDeck(); });
    PanelLayout::Rebind(btnStartFight.get(), [this] { OnClickStartFight(); });
    PanelLayout::Rebind(btnSpeed.get(), [this] { OnClickButtonSpeed(); });
    PanelLayout::Rebind(btnTactic.get(), [this] { ShowTeamTactic(); });
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // Buttons are rebound on every call, but the hub listeners are added once: listening_ stops a
    // second set, which would handle each battle end twice.
    if (!hub || listening_) return;
    listening_ = true;
    hub->OnTrainingEndBattle.AddListener(this, kEnd, [this](bool win) { OnEndBattle(win); });
    hub->OnTrainingReloadScreen.AddListener(this, kReload, [this] { LoadUIFloor(); });
    hub->OnTrainingUpdateTeamTatic.AddListener(this, kTactic, [this] { UpdateTeamTatic(); });
    hub->OnTrainingLoadCPPlayer.AddListener(this, kPower, [this](double v) { LoadCPPlayer(v); });
}

void ScreenTraining::UnregisterEvent() {
    if (!listening_) return;
    // Cleared before the hub is looked up, so the screen can register again even if the hub has
    // already gone.
    listening_ = false;
    EventGlobalManager* hub = EventGlobalManager::Peek();
    if (!hub) return;
    hub->OnTrainingEndBattle.RemoveListener(this, kEnd);
    hub->OnTrainingReloadScreen.RemoveListener(this, kReload);
    hub->OnTrainingUpdateTeamTatic.RemoveListener(this, kTactic);
    hub->OnTrainingLoadCPPlayer.RemoveListener(this, kPower);
}

void ScreenTraining::ShowState() {
    const STATE_TRAINING s = Context::stateTraining;
    // CHOOSE_LEVEL and END_BATTLE map to the same group. OnEndBattle does not call ShowState, so
    // the fight view stays behind the result popup until LoadUIFloor runs.
    if (UISelectFloor)
        UISelectFloor->SetActive(s == STATE_TRAINING::CHOOSE_LEVEL || s == STATE_TRAINING::END_BATTLE);
    if (UIBeginFight) UIBeginFight->SetActive(s == STATE_TRAINING::BEGIN_BATTLE);
    if (UIFighting) UIFighting->SetActive(s == STATE_TRAINING::START_BATTLE);
    // The close control is not offered while a battle is prepared or fought.
    const bool fighting = s == STATE_TRAINING::BEGIN_BATTLE || s == STATE_TRAINING::START_BATTLE;
    if (btnClose) btnClose->gameObject()->SetActive(!fighting);
    if (btnBack) btnBack->gameObject()->SetActive(fighting);
}

// Runs when the screen opens and when a result popup asks for a reload. It shows a held reward,
// makes sure a team exists, returns the state to CHOOSE_LEVEL and fills the tower rows. With a
// configured floor it goes on to store the floor's data and its opponents' stats; otherwise it
// stops at the coming soon text and leaves those as they were.
void ScreenTraining::LoadUIFloor() {
    if (trainingSelectHero) trainingSelectHero->gameObject()->SetActive(false);
    // Cleared before the popup is shown, so one win's reward appears once however often the screen
    // reloads.
    if (isShowReward) {
        isShowReward = false;
        PopupShowReward::Show(rw, "", kRewardSeconds);
    }
    UserProfile* p = UserProfile::Peek();
    if (p && (!p->Training || p->Training->TrainingFormation.empty())) {
        // A first visit: a new part, so only the team is written.
        if (!p->Training) p->Training = std::make_shared<TrainingTeamData>();
        // Also reached when the training part exists but its team is empty.
        BuildDefaultTeam(*p);
        p->Training->Save(true);
    }
    Context::stateTraining = STATE_TRAINING::CHOOSE_LEVEL;
    ShowState();

    const TrainingTeamData* team = Team();
    const int floor = team ? team->Floor : 0;
    const TrainingModeConfig* floors = Floors();
    for (std::size_t k = 0; k < kFloorRows; ++k) {
        TrainintFloorItem* row = listFloor[k].get();
        if (!row) continue;
        // Row 0 is the floor below the current one, row 1 the current one and the rest lie above.
        // On floor 5 the rows start 4, 5, 6; on floor 0 row 0 would be -1 and is hidden.
        const int f = floor - 1 + static_cast<int>(k);
        if (f < 0) {
            row->gameObject()->SetActive(false);
            continue;
        }
        const TrainingData* data = floors ? floors->GetFloor(f) : nullptr;
        // A floor past the configured ones still gets its row, just with no rewards.
        const std::vector<Reward> rewards = data ? TrainingFloorWin::RewardsOf(*data) : std::vector<Reward>{};
        row->Init(f, rewards, k == 1, k == 0);
        if (k == 1 && rewardFloor) rewardFloor->Init(f, rewards, true, false);
    }

    const TrainingData* current = floors ? floors->GetFloor(floor) : nullptr;
    if (objInfoFloor) objInfoFloor->SetActive(current != nullptr);
    if (objComingSoon) objComingSoon->SetActive(current == nullptr);
    if (!current) return;
    // Kept as a copy, because OnEndBattle pays a win from it.
    dataTraining = *current;
    Context::listDataCompetitor = TrainingSpawner::CompetitorStats(dataTraining);
    double power = 0.0;
    for (const auto& stat : Context::listDataCompetitor) power += stat->GetCombatPoint();
    // The same sum goes to the floor info and to the preparation view, so the two cannot disagree.
    for (UILabel* label : {txtCPCompetitor.get(), txtFloorCP.get()})
        if (label) label->SetText(Utils::ToFormatString(power));

    const ConfigManager* cfg = ConfigManager::Peek();
    for (std::size_t i = 0; i < listFloorCompetitor.size(); ++i) {
        TrainingHeroCard* card = listFloorCompetitor[i].get();
        if (!card) continue;
        if (i >= dataTraining.CodeName.size()) {
            card->gameObject()->SetActive(false);
            continue;
        }
        const HERO code = dataTraining.CodeName[i];
        const HeroConfig* row = cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(code) : nullptr;
        // Star may be shorter than CodeName; a hero without an entry is shown with 4 stars. One
        // missing from the hero config still gets a card, with NONE for element and rarity.
        card->Init(code, row ? row->Element : ELEMENT::NONE, row ? row->Rarity : RARITY::NONE,
                   i < dataTraining.Star.size() ? dataTraining.Star[i] : 4);
    }
    // The tutorial passes through the floor choice at two different steps; a call whose step is
    // not the one showing does nothing.
    TutStep(2);
    TutStep(12);
}

void ScreenTraining::OnClickChallenge() {
    // Challenging needs a configured floor.
    const TrainingTeamData* team = Team();
    const TrainingModeConfig* floors = Floors();
    if (!floors || !floors->GetFloor(team ? team->Floor : 0)) return;
    TutStep(5);
    Click();
    // The state changes before the event goes out, so listeners preparing the field already read
    // BEGIN_BATTLE.
    Context::stateTraining = STATE_TRAINING::BEGIN_BATTLE;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnTrainingSelectFloor.Raise();
    ShowState();
}

void ScreenTraining::OnClickStartFight() {
    // A second tap once the fight is on finds another state and stops here, so the clock and the
    // start event are not repeated.
    if (Context::stateTraining != STATE_TRAINING::BEGIN_BATTLE) return;
    TutStep(11);
    Click();
    if (trainingSelectHero) trainingSelectHero->gameObject()->SetActive(false);
    timeFight = kFightSeconds;
    // Reset along with timeFight: 0.8 left over from the last fight would end the new one's first
    // second after little more than 0.2.
    cache = 0.0f;
    UpdateTime();
    DrawSpeed();
    const TrainingTeamData* team = Team();
    engine::Time::SetTimeScale(static_cast<float>(team ? team->Speed : 1));
    // Stamped before the start event; OnEndBattle subtracts it to get the elapsed real seconds.
    Context::timeStartFightTraining = RealNow();
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnTrainingStartBattle.Raise();
    // Drawn after the event, so a state set by its listeners is the one shown.
    ShowState();
    UpdateStatusFight(1.0f, 1.0f);
    if (TrainingLinks::LogPlayMode) TrainingLinks::LogPlayMode(kPlayModeTraining);
}

void ScreenTraining::Update() {
    UIPanel::Update();
    if (Context::stateTraining != STATE_TRAINING::START_BATTLE) return;
    // deltaTime follows the time scale, so at speed 2 the clock runs down twice as fast, in step
    // with the battle.
    StepClock(engine::Time::deltaTime());
    // StepClock may just have ended the battle; OnEndBattle has then drawn the last health values
    // itself.
    if (Context::stateTraining != STATE_TRAINING::START_BATTLE) return;
    if (const TrainingSpawner* spawner = TrainingSpawner::Peek())
        UpdateStatusFight(spawner->PercentHpPlayer(), spawner->PercentHpCompetitor());
}

void ScreenTraining::StepClock(float scaledDelta) {
    // With frames of 0.3 the sum goes 0.3, 0.6, 0.9, 1.2: the fourth frame takes one second off
    // the clock and drops the extra 0.2.
    cache += scaledDelta;
    if (cache <= 1.0f) return;
    // What passed beyond the second is dropped: every counted second lasts at least one.
    cache = 0.0f;
    timeFight -= 1;
    if (timeFight <= 0) {
        timeFight = 0;
        // The zero is drawn here because the return below skips the usual redraw.
        UpdateTime();
        // Leaving START_BATTLE before the event stops Update from counting on and lets a quit
        // answered later see that the battle is over. Running out of time counts as a loss.
        Context::stateTraining = STATE_TRAINING::END_BATTLE;
        if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnTrainingEndBattle.Raise(false);
        return;
    }
    UpdateTime();
}

void ScreenTraining::UpdateTime() {
    if (txtTime) txtTime->SetText(std::to_string(timeFight));
}

void ScreenTraining::UpdateStatusFight(float healthPlayer, float healthCompetitor) {
    if (imgHealthPlayer) imgHealthPlayer->SetFillAmount(healthPlayer);
    if (imgHealthCompetitor) imgHealthCompetitor->SetFillAmount(healthCompetitor);
    // The marks follow the fills' edges, and the two formulas mirror each other because the bars
    // drain in opposite directions. At half health the player's mark sits at +10 and the
    // opponent's at -10; falling health moves the first right and the second left, both toward the
    // clock.
    if (tfEffectHealthPlayer)
        tfEffectHealthPlayer->SetAnchoredPosition({(0.5f - healthPlayer) * kBarTravel + 10.0f, 0.0f});
    if (tfEffectHealthCompetitor)
        tfEffectHealthCompetitor->SetAnchoredPosition({(healthCompetitor - 0.5f) * kBarTravel - 10.0f, 0.0f});
}

void ScreenTraining::OnClickBack() {
    Click();
    const STATE_TRAINING s = Context::stateTraining;
    // Nothing is lost by leaving the preparation, so no question is asked. The floor has not
    // changed either, so ShowState is enough and nothing is reloaded.
    if (s == STATE_TRAINING::BEGIN_BATTLE) {
        Context::stateTraining = STATE_TRAINING::CHOOSE_LEVEL;
        if (trainingSelectHero) trainingSelectHero->gameObject()->SetActive(false);
        ShowState();
        return;
    }
    // Only a running battle can be quit; the floor choice and a shown result have nothing to lose.
    if (s != STATE_TRAINING::START_BATTLE) return;
    ModeQuit::Ask([this] { OnBack(); }, [this] { OnNoBack(); });
}

void ScreenTraining::OnBack() {
    // The battle may have ended while the question was open.
    if (Context::stateTraining != STATE_TRAINING::START_BATTLE) {
        // The battle's end has been handled already, so no second event is raised; just normal
        // speed is set.
        engine::Time::SetTimeScale(1.0f);
        return;
    }
    // Quitting takes the same way as running out of time: first the state, then the event with
    // false, which brings up the loss popup.
    Context::stateTraining = STATE_TRAINING::END_BATTLE;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnTrainingEndBattle.Raise(false);
}

void ScreenTraining::OnNoBack() {
    // OnEndBattle has set the speed back to 1 if the battle ended while the question was open;
    // restoring the saved speed then would carry it into the result.
    if (Context::stateTraining != STATE_TRAINING::START_BATTLE) return;
    const TrainingTeamData* team = Team();
    engine::Time::SetTimeScale(static_cast<float>(team ? team->Speed : 1));
}

void ScreenTraining::DrawSpeed() {
    const TrainingTeamData* team = Team();
    // Any stored speed other than 2 is drawn as 1, which keeps the index into sprBtnSpeed at 0 or
    // 1.
    const int speed = team && team->Speed == 2 ? 2 : 1;
    if (txtSpeed) txtSpeed->SetText(sprBtnSpeed[static_cast<std::size_t>(speed - 1)]);
}

void ScreenTraining::OnClickButtonSpeed() {
    Click();
    TrainingTeamData* team = Team();
    if (!team) return;
    // Switches 1 to 2 and anything else to 1. The new speed applies to the running battle at once
    // and is saved, so the next fight starts with it.
    team->Speed = team->Speed == 1 ? 2 : 1;
    engine::Time::SetTimeScale(static_cast<float>(team->Speed));
    DrawSpeed();
    team->Save(false);
}

// Handles every end of a battle, whoever raised the event. The lists are stamped and the bars
// drawn before win and loss part ways; a loss just opens its popup, while a win is paid into the
// profile first.
void ScreenTraining::OnEndBattle(bool isWin) {
    engine::Time::SetTimeScale(1.0f);
    // The clock and OnBack have set this already; repeating it covers an event raised while the
    // state was still START_BATTLE.
    Context::stateTraining = STATE_TRAINING::END_BATTLE;
    const float elapsed = RealNow() - Context::timeStartFightTraining;
    // Both lists get the elapsed time before a popup opens, because the popups compute their
    // figures from them.
    TrainingTally::StampSurvivors(Context::listDmgPlayer, elapsed);
    TrainingTally::StampSurvivors(Context::listDmgCompetitor, elapsed);
    // Update stops refreshing the bars once the state has changed, so the final health is drawn
    // here.
    if (const TrainingSpawner* spawner = TrainingSpawner::Peek())
        UpdateStatusFight(spawner->PercentHpPlayer(), spawner->PercentHpCompetitor());
    if (!isWin) {
        PopupTrainingLose::Show();
        return;
    }
    UserProfile* p = UserProfile::Peek();
    const TrainingTeamData* team = Team();
    if (p && team) {
        // Read once, so the mail text and the payout name the same floor whatever Apply does to
        // the profile.
        const int floor = team->Floor;
        const std::string title = Localization::Get(KEY_LOCALIZATION::TrainingMailTitle);
        // Floors are stored from 0 but named from 1: winning floor 4 puts 5 in the mail.
        const std::string content = StringExtensions::FillFormat(
            Localization::Get(KEY_LOCALIZATION::TrainingMailContent), {std::to_string(floor + 1)});
        TrainingFloorWin::Outcome paid = TrainingFloorWin::Apply(*p, floor, dataTraining, title, content);
        rw = paid.granted;
        // The reward popup waits for LoadUIFloor, so it does not compete with the win popup opened
        // below. It is held back only if Apply reports success and something was granted.
        isShowReward = paid.applied && !rw.Empty();
    }
    PopupTrainingWin::Show();
}

void ScreenTraining::LoadCPPlayer(double value) {
    if (txtCPPlayer) txtCPPlayer->SetText(Utils::ToFormatString(value));
}

void ScreenTraining::UpdateTeamTatic() {
    const BuffManager* buffs = BuffManager::Peek();
    // Decides between icon and off mark; without a BuffManager the tactic counts as unset.
    const bool has = buffs && buffs->CurrentTeamtaticTraining.has_value();
    if (teamTacticIcon) {
        teamTacticIcon->gameObject()->SetActive(has);
        if (has) teamTacticIcon->SetSprite(buffs->CurrentTeamtaticTraining->GetListName());
    }
    if (teamTacticOff) teamTacticOff->SetActive(!has);
}

void ScreenTraining::ShowTeamTactic() {
    // The popup is reached through a hook that may be unset; a tap then leads to Warn instead of a
    // call through an empty hook.
    if (TrainingLinks::ShowTeamTactic)
        TrainingLinks::ShowTeamTactic(1);
    else
        TrainingLinks::Warn("the team tactic popup");
}

void ScreenTraining::OnClickElenemt() {
    Click();
    if (TrainingLinks::ShowTypeEffectiveInfo)
        TrainingLinks::ShowTypeEffectiveInfo(Localization::Get(std::string_view("TypeEffectiveDes")), nullptr,
                                             "");
    else
        TrainingLinks::Warn("the element chart popup");
}

void ScreenTraining::OnClickEditDeck() {
    Click();
    // The hero picker opens before the tutorial moves on, so the next step begins with it on
    // screen.
    if (trainingSelectHero) trainingSelectHero->Open();
    TutStep(7);
}

void ScreenTraining::OnClickRestartDeck() {
    Click();
    UserProfile* p = UserProfile::Peek();
    if (!p || !p->Training) return;
    // Overwrites the player's own arrangement with the default one; the check above matters
    // because this dereferences p.Training.
    BuildDefaultTeam(*p);
    p->Training->Save(false);
    // Raised after the rebuild and the save, so listeners that read the profile find the new team.
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnTrainingChangeFormation.Raise();
}
