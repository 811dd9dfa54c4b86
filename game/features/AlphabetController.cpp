/*
 * Draws a row of letter balls from the letters held in the campaign data and adds a random letter
 * when a drop is raised. The widget keeps no copy of the held letters: LoadBall reads the profile
 * each time, so it must run after every change. While enabled it listens to DropBall, which
 * changes the data and then redraws, and to ReloadBall, which only redraws.
 */
#include "game/features/AlphabetController.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/AlphabetActions.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupAlphabet.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutObjective.h"

AlphabetController* AlphabetController::Build(engine::ui::Builder& b, float ballSize) {
    auto* c = b.node().AddComponent<AlphabetController>();
    b.Children([&] {
        b.Image("Active").Stretch(-6).Color(0xF6B23650).RaycastTarget(false);
        c->imgActive = &b.node();
        b.Button("Alphabet", &c->btnClick).Stretch().Color(0x00000001).Row(6);
        // The alphabet tutorial points here and waits for the tap that opens the popup.
        b.node().AddComponent<TutObjective>()->Type = TutObj::AlphabetShortcutBtn;
        b.Children([&] {
            for (int k = 0; k < AlphabetActions::kLetters; ++k) {
                engine::ui::Image* ball = nullptr;
                // Balls and letters ignore raycasts, so a tap anywhere on the row reaches the
                // nearly invisible button that holds them.
                b.Image("Ball" + std::to_string(k), &ball)
                    .Size(ballSize, ballSize)
                    .Color(kLock)
                    .RaycastTarget(false);
                b.Children([&] {
                    b.Text("Letter")
                        .Stretch()
                        .FontSize(static_cast<int>(ballSize * 0.6f))
                        .Bold()
                        .Align(engine::ui::Center)
                        .RaycastTarget(false)
                        .Label(std::string(1, kWord[k]));
                });
                c->listBall.emplace_back(ball);
            }
        });
    });
    if (c->btnClick) c->btnClick->onClick.AddListener([] { Shortcut::GoTo(ShortcutType::Alphabet); });
    return c;
}

void AlphabetController::DrawBalls(const std::vector<engine::Ref<engine::ui::Image>>& balls) {
    const UserProfile* u = UserProfile::Peek();
    if (!u || !u->Campaign) return;
    const std::vector<bool>& held = u->Campaign->AlphabetCharacterIndexes;
    // A full set overrides the single letters. With only V and O held, balls 0 and 4 get kUnlock
    // at full opacity and the others kLock at 0.6; once all are held, every ball gets kActive.
    const bool full = AlphabetActions::Held(*u) >= AlphabetActions::kLetters;
    for (std::size_t k = 0; k < balls.size(); ++k) {
        if (!balls[k]) continue;
        // The size test lets a saved list be shorter than the row: a ball past its end counts as
        // missing.
        const bool on = k < held.size() && held[k];
        engine::Color c = engine::Color::FromRGBA(full ? kActive : on ? kUnlock : kLock);
        c.a = full || on ? 1.0f : 0.6f;
        balls[k]->SetColor(c);
    }
}

void AlphabetController::LoadBall() {
    DrawBalls(listBall);
    const UserProfile* u = UserProfile::Peek();
    // Without a profile the glow goes off, while DrawBalls leaves the ball colours as they were.
    if (imgActive) imgActive->SetActive(u && AlphabetActions::Held(*u) >= AlphabetActions::kLetters);
}

void AlphabetController::OnDropBall() {
    UserProfile* u = UserProfile::Peek();
    if (!u || !u->Loaded ||
        u->CheckUnlockedFeature(ShortcutType::Alphabet) != UserProfile::FeatureUnlockState::Available)
        return;
    // The letter is picked without looking at what is held, so a drop can land on one the player
    // already has.
    AlphabetActions::Drop(*u, static_cast<int>(engine::Random::Index(AlphabetActions::kLetters)));
    LoadBall();
    // An open popup shows the same letters and has to be told to reload; the cast gives null when
    // there is no such panel.
    if (GUIManager* gui = GUIManager::Peek())
        if (auto* popup = dynamic_cast<PopupAlphabet*>(gui->GetPanel(UI_PANEL::PopupAlphabet)))
            popup->LoadUI();
}

void AlphabetController::OnEnable() {
    // Redraws at once, because changes raised while the widget was disabled did not reach it.
    LoadBall();
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->DropBall.AddListener(this, &AlphabetController::OnDropBall);
        hub->ReloadBall.AddListener(this, &AlphabetController::LoadBall);
    }
}

void AlphabetController::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->DropBall.RemoveListener(this, &AlphabetController::OnDropBall);
        hub->ReloadBall.RemoveListener(this, &AlphabetController::LoadBall);
    }
}
