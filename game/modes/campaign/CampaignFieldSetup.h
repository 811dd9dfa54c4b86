#pragma once

// The campaign's pieces of the main scene, made in one place by the main
// scene's builder: the stage flow (LevelSpawnManager with its WaveSpawner),
// the parallax layers, the zone background and the rush camera viewpoint.
// The play field (ScenePlayController), the camera tagged "MainCamera" and
// the unit lists (PlayerInGameManager) come first; the first stage starts
// on OnFinishLoadScene.
class CampaignFieldSetup {
  public:
    // World position of the rush viewpoint the camera glides to.
    static constexpr float kRushViewY = 1.5f;
    static void Build();
    // Reads every enemy template the level patterns use and fills the enemy
    // pool with as many of each as a stage can have alive at once, so a
    // bigger wave later in the campaign builds nothing.
    static void ReserveEnemies();
};
