#pragma once

// Where the launch plugs in badges, navigation, tutorials and sound, so the
// game manager needs three calls and no knowledge of their parts.
struct UiServices {
    UiServices() = delete;
    // At service registration (splash scene): the badge model (which also
    // answers UserDataLinks::RefreshBadge), the navigator, the tutorial
    // registry, the sound object of the splash scene and the shot-sound
    // hero choice (UserDataLinks::GetVolumeListHero), and the reward popup
    // of every grant (UserDataLinks::ShowReward).
    static void Register();
    // At login, once the player model is loaded: the sound player takes its
    // volumes and starts its mixing window; the music picks the zone's playlist.
    static void OnLogin();
    // Once a second while logged in (after UpdateTimePerSecond): the music timer.
    static void OnTick();
};
