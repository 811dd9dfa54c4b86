#pragma once

// What the player model tells the player, shown by the UI: the warning
// popup, a sound cue and the spend confirmation, addressed by localization
// key and sound name; and the model's other calls into the UI (texts,
// tutorial queries, notification bars, the navigator, the wait overlay, the
// confirmation popup). Connected once when the panel manager comes up.
class ProfileNotices {
  public:
    ProfileNotices() = delete;
    // Sets the player model's notice links.
    static void Connect();
};
