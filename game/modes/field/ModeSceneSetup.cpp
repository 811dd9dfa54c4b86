/*
 * Makes sure a battle scene has its shared objects and returns the camera in use. The camera is
 * settled first because a newly made ScenePlayController is given it. An existing controller or
 * PoolObjectManager is left as it is, while a ShotEffects object is created and the bullet pools
 * are requested on each call.
 */
#include "game/modes/field/ModeSceneSetup.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "game/battle/HeroParameterManager.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/shots/ShotTemplates.h"

engine::Camera* ModeSceneSetup::Prepare(engine::Camera* camera) {
    if (!camera) {
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camera = camGo->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
    }
    if (!ScenePlayController::Instance()) {
        auto* scene = engine::GameObject::Create("ScenePlay")->AddComponent<ScenePlayController>();
        scene->cam = camera;
        // Called once cam is set, so that the bounds can be worked out from this camera.
        scene->InitBoundGame();
    }
    HeroParameterManager::Instance();
    if (!PoolObjectManager::Peek())
        engine::GameObject::Create("PoolObjectManager")->AddComponent<PoolObjectManager>();
    engine::GameObject::Create("ShotEffects")->AddComponent<ShotEffects>();
    for (const InitializePool& pool : ShotTemplates::InitialPools())
        SalvixObjectPool::Instance()->CreatePool(pool.m_bulletTemplate, pool.m_initialPoolNum);
    return camera;
}
