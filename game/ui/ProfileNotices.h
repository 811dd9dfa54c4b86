#pragma once

// What the player model tells the player, shown by the UI: the warning
// popup, a sound cue and the spend confirmation, addressed by localization
// key and sound name. Connected once when the panel manager comes up.
class ProfileNotices {
  public:
    ProfileNotices() = delete;
    // Sets the player model's notice links.
    static void Connect();
};
