/*
 * Picks music tracks and times their changes with a countdown. Init loads the playlists and arms
 * the countdown, UpdateFrame runs it down, and NextTrack draws an index that SetUpNextTrack plays.
 * The mode handlers swap listMusicPlay and start a track at once. All paths share listMusicPlay,
 * currentIndexTrack and songTimeCounter, so the list and the index must be set before
 * SetUpNextTrack runs.
 */
#include "game/ui/MusicController.h"

#include "engine/audio/AudioClip.h"
#include "engine/platform/Random.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/AudioClipManager.h"

void MusicController::Init() {
    // Playlists that are already filled keep their own timings too; the sound table replaces all
    // three values or none.
    if (listMusic.empty()) {
        ConfigManager* cfg = ConfigManager::Peek();
        if (cfg && !cfg->audioManager) cfg->audioManager = AudioClipManager::LoadDefault();
        if (cfg && cfg->audioManager) {
            listMusic = cfg->audioManager->listMusic;
            timeFadeMusic = cfg->audioManager->timeFadeMusic;
            timeDelayPlayNewMusic = cfg->audioManager->timeDelayPlayNewMusic;
        }
    }
    UseZonePlaylist();
    isPlaying = true;
    // One tick takes off 1.0, so 0.2 falls to -0.8 and the first tick calls NextTrack.
    songTimeCounter = 0.2f;
    // The flag keeps a repeated Init from adding OnReturn twice.
    if (auto* hub = EventGlobalManager::Instance(); hub && !listening_)
        listening_ = hub->OnStartReturn.AddListener(this, &MusicController::OnReturn);
}

void MusicController::UseZonePlaylist() {
    UserProfile* user = UserProfile::Peek();
    // Without a profile or campaign the THUNDER playlist is used; a zone without an entry gives an
    // empty list and index 0.
    const ZONE zone = user && user->Campaign ? user->Campaign->CurrentZone : ZONE::THUNDER;
    auto it = listMusic.find(zone);
    listMusicPlay = it != listMusic.end() ? it->second : std::vector<std::string>{};
    currentIndexTrack =
        listMusicPlay.empty() ? 0 : static_cast<int>(engine::Random::Index(listMusicPlay.size()));
}

void MusicController::UpdateFrame() {
    if (!isPlaying) return;
    songTimeCounter -= 1.0f;
    if (songTimeCounter <= 0.0f) NextTrack();
}

void MusicController::NextTrack() {
    const int count = static_cast<int>(listMusicPlay.size());
    // The redraw loop ends only because a second index exists; a single track simply plays again.
    if (count > 1) {
        int next = currentIndexTrack;
        while (next == currentIndexTrack) next = static_cast<int>(engine::Random::Index(count));
        currentIndexTrack = next;
    } else {
        currentIndexTrack = 0;
    }
    SetUpNextTrack();
}

void MusicController::SetUpNextTrack() {
    // An empty playlist stops here, leaving the current music and the countdown untouched.
    if (currentIndexTrack < 0 || currentIndexTrack >= static_cast<int>(listMusicPlay.size())) return;
    AudioAssistant* player = AudioAssistant::instance.get();
    const engine::AudioClip* clip =
        player ? player->PlayMusic(listMusicPlay[currentIndexTrack], timeFadeMusic, timeDelayPlayNewMusic)
               : nullptr;
    if (OnSongChange) OnSongChange(currentIndexTrack);
    // A clip of 90.5 s is replaced on the 91st tick. Without a clip the counter is 0, so the next
    // tick tries another track.
    songTimeCounter = clip ? clip->length : 0.0f;
    isPlaying = true;
}

void MusicController::OnReturn() {
    UseZonePlaylist();
    SetUpNextTrack();
}

void MusicController::OnGoToNormal() {
    OnReturn();
}

void MusicController::OnGoToTraining() {
    listMusicPlay = {"training"};
    currentIndexTrack = 0;
    SetUpNextTrack();
}

void MusicController::OnGoToElement() {
    listMusicPlay = {"element"};
    currentIndexTrack = 0;
    SetUpNextTrack();
}

void MusicController::OnDestroy() {
    if (!listening_) return;
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnStartReturn.RemoveListener(this, &MusicController::OnReturn);
}
