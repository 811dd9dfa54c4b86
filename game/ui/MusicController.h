#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "game/config/enums/ZONE.h"

// Chooses the music: a playlist per campaign zone played in random order
// (never the same track twice in a row by the timer), and single tracks for
// the training and element modes. Lives on the sound object.
class MusicController : public engine::Behaviour {
  public:
    float timeFadeMusic = 2.0f;
    float timeDelayPlayNewMusic = 0.0f;
    std::map<ZONE, std::vector<std::string>> listMusic;
    std::vector<std::string> listMusicPlay;
    int currentIndexTrack = 0;
    bool isPlaying = false;
    float songTimeCounter = 0.0f;  // seconds left of the current track
    std::function<void(int)> OnSongChange;

    // Login: the current zone's playlist at a random index; the first track
    // starts at the next per-second tick; listens to OnStartReturn. Takes
    // the playlists and timings from the sound table when none are authored.
    void Init();
    // Once a second while logged in (the game tick).
    void UpdateFrame();
    // Draws the next index (another one when the playlist has several) and changes the track.
    void NextTrack();
    // The zone playlist again, at a random index, at once.
    void OnReturn();
    void OnGoToNormal();
    void OnGoToTraining();
    void OnGoToElement();

  protected:
    void OnDestroy() override;

  private:
    void SetUpNextTrack();
    void UseZonePlaylist();
    bool listening_ = false;
};
