#pragma once

// The run state's rules that read the player model (Context forwards to
// them through ContextLinks, set by Register when the model comes up).
class ProfileRunRules {
  public:
    ProfileRunRules() = delete;

    static void Register();

    // Mails the power-up pack rewards due at the player's level: pack p sends
    // one mail at each of the levels 50 x (p / 3) + 5, + 10 ... + 50, as soon
    // as the level is reached; a pack done with its 10 mails leaves the list.
    // Saves the shop part with upload. Nothing before the model is loaded.
    static void CheckRewardPowerUpPack();
    // The squad's shot-sound level: 0 while the saved model is not loaded or
    // the campaign formation is empty, 1 with fewer than 4 heroes, else 2.
    static int GetVolumeSoundShootPlayer();
    // The three campaign-formation heroes of highest combat point (equal
    // points keep formation order) into Context::listHeroMaxVolume, then
    // the hub's OnReloadSoundPlayerShoot.
    static void GetVolumeListHero();
    // The current zone's best stage; 0 without a model or zone.
    static int CurrentZoneBestStage();
};
