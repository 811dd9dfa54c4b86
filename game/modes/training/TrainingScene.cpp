/*
 * Assembles the training duel's objects and hands back the spawner that refers to them.
 */
#include "game/modes/training/TrainingScene.h"

#include "engine/objects/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/modes/field/ModeSceneSetup.h"
#include "game/modes/training/BulletUpdateInTraining.h"
#include "game/modes/training/TrainingSpawnCompetitor.h"
#include "game/modes/training/TrainingSpawnPlayer.h"
#include "game/modes/training/TrainingSpawner.h"

TrainingSpawner* TrainingScene::Build(engine::Camera* camera) {
    // The camera and field setup comes before any of the duel's objects are created.
    ModeSceneSetup::Prepare(camera);
    engine::GameObject* root = engine::GameObject::Create("TrainingSpawner");
    auto* spawner = root->AddComponent<TrainingSpawner>();
    // The player's side is taken from its singleton, while the opponent's side and the bullet
    // updater are added to the spawner's own object and share its lifetime.
    spawner->spawnPlayer = TrainingSpawnPlayer::Instance();
    spawner->spawnCompetitor = root->AddComponent<TrainingSpawnCompetitor>();
    spawner->updateBullet = root->AddComponent<BulletUpdateInTraining>();
    // The versus backdrop: a dark band across the middle of the field.
    engine::GameObject* vs = engine::GameObject::Create("bgVS");
    vs->transform()->SetPosition({0.0f, 0.0f, 2.0f});
    auto* band = vs->AddComponent<engine::SpriteRenderer>();
    band->SetColor(engine::Color::FromRGBA(0x0B0F1AB0));
    band->SetSize({4.0f, 10.0f});
    // The band starts hidden; the spawner gets the reference through which it can be shown.
    vs->SetActive(false);
    spawner->bgVS = vs;
    return spawner;
}
