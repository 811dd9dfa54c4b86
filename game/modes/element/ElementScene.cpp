/*
 * Assembles the element fight: one root object carries the spawner and the bullet passes, and the
 * team manager is its singleton. The passes' own links are not set here, and their Init builds
 * nothing until they are.
 */
#include "game/modes/element/ElementScene.h"

#include "engine/objects/GameObject.h"
#include "game/modes/element/BulletUpdateInElement.h"
#include "game/modes/element/ElementSpawnPlayer.h"
#include "game/modes/element/ElementSpawner.h"
#include "game/modes/field/ModeSceneSetup.h"

ElementSpawner* ElementScene::Build(engine::Camera* camera) {
    ModeSceneSetup::Prepare(camera);
    engine::GameObject* root = engine::GameObject::Create("ElementSpawner");
    auto* spawner = root->AddComponent<ElementSpawner>();
    spawner->spawnPlayer = ElementSpawnPlayer::Instance();
    spawner->updateBullet = root->AddComponent<BulletUpdateInElement>();
    return spawner;
}
