/*
 * Reads the sound table from JSON and answers lookups of clips. LoadDefault fetches the text and
 * hands it to Parse, which leaves out bad entries with a warning, so one broken row does not cost
 * the others. Both return a table in every case, if need be an empty one, and not null. The tracks
 * are read before listMusic because the playlists are checked against them. GetAudio builds its
 * index on first use.
 */
#include "game/ui/AudioClipManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace {

void Warn(const std::string& what) {
    engine::LogWarning("sounds.json: " + what);
}

std::shared_ptr<const engine::AudioClip> Clip(const nlohmann::json& v, const std::string& where) {
    // A row without a clip key ends here too, since its callers pass a null value in that case.
    if (!v.is_string()) {
        Warn(where + ": the clip is not a text");
        return nullptr;
    }
    auto clip = engine::AudioClip::Load(v.get<std::string>());
    if (!clip) Warn(where + ": clip '" + v.get<std::string>() + "' cannot be loaded");
    return clip;
}

float Number(const nlohmann::json& root, const char* key, float fallback) {
    auto it = root.find(key);
    if (it == root.end()) return fallback;
    if (!it->is_number()) {
        Warn(std::string(key) + " is not a number");
        return fallback;
    }
    return it->get<float>();
}

}  // namespace

std::shared_ptr<AudioClipManager> AudioClipManager::Parse(std::string_view text) {
    auto table = std::make_shared<AudioClipManager>();
    // The last argument turns exceptions off: broken text gives a discarded value, which is not an
    // object and so takes the exit below.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Warn("not a JSON object; no sounds");
        return table;
    }
    if (auto list = root.find("m_list"); list != root.end() && list->is_array()) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& row = (*list)[i];
            const std::string where = "m_list[" + std::to_string(i) + "]";
            TYPE_SOUND type = TYPE_SOUND::NONE;
            // The order of these tests matters: a key may be read only from an object that has it,
            // because [] on a const JSON value does not handle a missing key.
            if (!row.is_object() || !row.contains("m_typeSound") || !row["m_typeSound"].is_string() ||
                !EnumTryParse(row["m_typeSound"].get<std::string>(), type) || type == TYPE_SOUND::NONE) {
                Warn(where + ": no known m_typeSound; row left out");
                continue;
            }
            bool repeated = false;
            // A type counts as listed once its clip has loaded, so after a row whose clip failed,
            // a second row of the same type is still taken.
            for (const UniAudioClip& c : table->m_list) repeated = repeated || c.m_typeSound == type;
            if (repeated) {
                Warn(where + ": " + std::string(EnumName(type)) + " is listed twice; the first row holds");
                continue;
            }
            if (auto clip = Clip(row.value("m_audioClip", nlohmann::json()), where))
                table->m_list.push_back({clip, type});
        }
    } else {
        Warn("no m_list");
    }
    // GetAudio falls back on this clip for types that are not listed, so the table is searched for
    // it once all rows are in.
    bool hasClaim = false;
    for (const UniAudioClip& c : table->m_list)
        hasClaim = hasClaim || c.m_typeSound == TYPE_SOUND::CLAIM_BUTTON;
    if (!hasClaim) Warn("no CLAIM_BUTTON row: unlisted cues stay silent");

    if (auto list = root.find("tracks"); list != root.end() && list->is_array()) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& row = (*list)[i];
            const std::string where = "tracks[" + std::to_string(i) + "]";
            if (!row.is_object() || !row.contains("name") || !row["name"].is_string() ||
                row["name"].get<std::string>().empty()) {
                Warn(where + ": no name; left out");
                continue;
            }
            // Equal names are kept here, unlike equal types in m_list, because PlayMusic draws one
            // of them at random.
            if (auto clip = Clip(row.value("track", nlohmann::json()), where))
                table->tracks.push_back({row["name"].get<std::string>(), clip});
        }
    }
    if (auto zones = root.find("listMusic"); zones != root.end() && zones->is_object()) {
        for (const auto& [name, names] : zones->items()) {
            ZONE zone = ZONE::NONE;
            if (!EnumTryParse(name, zone) || zone == ZONE::NONE || !names.is_array()) {
                Warn("listMusic." + name + ": not a zone with a list of names; left out");
                continue;
            }
            // The zone's entry is made before its names are checked, so a zone whose names are all
            // left out still has an empty playlist. A track whose clip failed to load is not in
            // tracks, so its name is left out as well.
            std::vector<std::string>& playlist = table->listMusic[zone];
            for (std::size_t i = 0; i < names.size(); ++i) {
                const nlohmann::json& n = names[i];
                const std::string where = "listMusic." + name + "[" + std::to_string(i) + "]";
                if (!n.is_string()) {
                    Warn(where + ": not a track name; left out");
                    continue;
                }
                // A name no track has would play silence for its turn.
                const std::string track = n.get<std::string>();
                bool known = std::any_of(table->tracks.begin(), table->tracks.end(),
                                         [&](const auto& t) { return t.name == track; });
                if (!known) {
                    Warn(where + ": \"" + track + "\" is no track of \"tracks\"; left out");
                    continue;
                }
                playlist.push_back(track);
            }
        }
    }
    if (auto clips = root.find("unitClips"); clips != root.end() && clips->is_object()) {
        for (const auto& [name, v] : clips->items())
            if (auto clip = Clip(v, "unitClips." + name)) table->unitClips.emplace(name, clip);
    }
    // A missing or non-numeric value gives the fallback, 2 for the fade and 0 for the delay.
    table->timeFadeMusic = Number(root, "timeFadeMusic", 2.0f);
    table->timeDelayPlayNewMusic = Number(root, "timeDelayPlayNewMusic", 0.0f);
    return table;
}

std::shared_ptr<AudioClipManager> AudioClipManager::LoadDefault() {
    std::optional<std::string> text = engine::Resources::LoadText("sounds.json");
    if (!text) {
        Warn("missing; the game plays no sound");
        return std::make_shared<AudioClipManager>();
    }
    return Parse(*text);
}

std::shared_ptr<const engine::AudioClip> AudioClipManager::GetAudio(TYPE_SOUND type) {
    // The index is taken from m_list once, at the first call, so rows added to m_list afterwards
    // are not found.
    if (!built_) {
        for (const UniAudioClip& c : m_list) dictAudioClip.emplace(c.m_typeSound, c.m_audioClip);
        built_ = true;
    }
    if (auto it = dictAudioClip.find(type); it != dictAudioClip.end()) return it->second;
    // With only CLICK_BUTTON and CLAIM_BUTTON listed, a third type gets the CLAIM_BUTTON clip.
    // Without that row the result is null, and Shot plays nothing.
    auto claim = dictAudioClip.find(TYPE_SOUND::CLAIM_BUTTON);
    return claim != dictAudioClip.end() ? claim->second : nullptr;
}

std::shared_ptr<const engine::AudioClip> AudioClipManager::GetUnitClip(std::string_view name) const {
    // Unlike GetAudio, an unknown name has no fallback clip here, so callers must expect null.
    auto it = unitClips.find(name);
    return it != unitClips.end() ? it->second : nullptr;
}
