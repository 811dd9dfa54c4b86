/*
 * Connects the player data's hooks to the UI and keeps one sound object for the whole run.
 * Register fills the hooks and touches the singletons, OnLogin sets up the sound player and the
 * music, and OnTick drives the music afterwards. Music is reached through the AudioAssistant's
 * object, so without one the music calls are skipped.
 */
#include "game/ui/UiServices.h"

#include "engine/objects/GameObject.h"
#include "game/core/Context.h"
#include "game/data/UserDataLinks.h"
#include "game/features/PopupShowReward.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/MusicController.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutorialHelper.h"

namespace {
// Looked up on each call and not cached; null when there is no sound player or it has no
// MusicController beside it.
MusicController* Music() {
    AudioAssistant* player = AudioAssistant::instance.get();
    return player ? player->GetComponent<MusicController>() : nullptr;
}
}  // namespace

void UiServices::Register() {
    // The shot-sound heroes the unit sound parts follow, chosen when the profile loads.
    UserDataLinks::GetVolumeListHero = &Context::GetVolumeListHero;
    // Every grant shows what it granted in the reward popup.
    UserDataLinks::ShowReward = [](const RewardList& rewards, const std::string& title, float seconds) {
        PopupShowReward::Show(rewards, title, seconds);
    };
    LocalNotification::Instance();
    Shortcut::Instance();
    TutorialHelper::Instance();
    // Both the registered instance and a scene search must come up empty, so a second sound object
    // is not made beside an existing one. The new object has to survive scene changes.
    if (!AudioAssistant::instance && !engine::Object::FindObjectOfType<AudioAssistant>()) {
        engine::GameObject* sound = AudioAssistant::CreateSoundObject();
        engine::Object::DontDestroyOnLoad(sound);
    }
}

void UiServices::OnLogin() {
    AudioAssistant* player = AudioAssistant::instance.get();
    if (!player) player = engine::Object::FindObjectOfType<AudioAssistant>();
    if (player) player->InitConstant();
    if (MusicController* music = Music()) music->Init();
}

void UiServices::OnTick() {
    if (MusicController* music = Music()) music->UpdateFrame();
}
