#include "game/modes/campaign/CampaignFieldSetup.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "game/modes/campaign/LevelSpawnManager.h"
#include "game/modes/scenery/BackgroundManager.h"
#include "game/modes/scenery/CameraFxController.h"
#include "game/modes/scenery/ParallaxEffect.h"

void CampaignFieldSetup::Build() {
    engine::GameObject::Create("LevelSpawnManager")->AddComponent<LevelSpawnManager>();
    // The scenery's art and background templates come with the main scene's art.
    engine::GameObject::Create("Parallax")->AddComponent<ParallaxEffect>();
    engine::GameObject::Create("Background")->AddComponent<BackgroundManager>();
    engine::GameObject* rushView = engine::GameObject::Create("RushCamera");
    rushView->transform()->SetPosition({0, kRushViewY, 0});
    rushView->AddComponent<CameraFxController>();
}
