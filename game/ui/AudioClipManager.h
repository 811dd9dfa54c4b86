#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/enums/ZONE.h"
#include "game/ui/MusicTrack.h"
#include "game/ui/UniAudioClip.h"

// The sound table (assets/sounds.json, made by tools/gen/sounds.py): the clip
// of every effect cue, the music track list, the zone playlists, the fade
// timings and the units' shot clips. Held by ConfigManager as audioManager.
class AudioClipManager {
  public:
    std::vector<UniAudioClip> m_list;
    std::vector<MusicTrack> tracks;
    std::map<ZONE, std::vector<std::string>> listMusic;
    float timeFadeMusic = 2.0f;
    float timeDelayPlayNewMusic = 0.0f;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> unitClips;

    // Reads the table from its JSON text. Faults (unknown cue or zone, a
    // clip that cannot be loaded, a repeated cue, no CLAIM_BUTTON row) are
    // logged as warnings and the entry is left out; never throws.
    static std::shared_ptr<AudioClipManager> Parse(std::string_view json);
    // The shipped table from the assets folder ("sounds.json"); an empty
    // table (and a warning) when it is missing.
    static std::shared_ptr<AudioClipManager> LoadDefault();

    // The clip of a cue, else the CLAIM_BUTTON clip; nullptr when neither.
    std::shared_ptr<const engine::AudioClip> GetAudio(TYPE_SOUND type);
    // A unit shot clip by name; nullptr when unlisted.
    std::shared_ptr<const engine::AudioClip> GetUnitClip(std::string_view name) const;

  private:
    std::map<TYPE_SOUND, std::shared_ptr<const engine::AudioClip>> dictAudioClip;
    bool built_ = false;
};
