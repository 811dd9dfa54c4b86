#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/battle/IObject.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class IObject;

// The battle scene's anchor: the live enemies of the stage and the play
// field's rectangles, derived from the scene's orthographic camera centred
// on the world origin. The first controller made is the Instance; a later
// one destroys its own object at creation.
class ScenePlayController : public engine::Behaviour {
  public:
    static ScenePlayController* Instance() { return instance_.get(); }

    // A bullet beyond these is released.
    float boundBulletL = 0, boundBulletR = 0, boundBulletT = 0, boundBulletD = 0;
    // Units are dragged within these.
    float borderDragDragonL = 0, borderDragDragonR = 0, borderDragDragonD = 0, borderDragDragonT = 0;
    // Only targets strictly inside these can be hit.
    float boundDamageL = 0, boundDamageR = 0, boundDamageT = 0, boundDamageD = 0;
    // The screen edges, where bouncing bullets turn.
    float boundBulletReflectL = 0, boundBulletReflectR = 0, boundBulletReflectT = 0, boundBulletReflectD = 0;
    bool allowBack = true;
    engine::Camera* cam = nullptr;  // null: the main camera
    engine::Ref<engine::GameObject> fxLoading, goTarget, mapRoot;
    std::vector<IObject*> listEnemyController;  // the live enemies of the stage
    // The same enemies as the main field's units' Competitor list (shared, not copied).
    std::shared_ptr<IObjectList> competitors = std::make_shared<IObjectList>();
    float gameSpeed = 1.0f;

    // The four rectangles from the camera's half height h and half width
    // h x aspect; nothing without a camera.
    void InitBoundGame();
    // A live enemy joins both lists; leaving takes it off both (the others keep their order).
    void AddEnemy(IObject* enemy);
    void RemoveEnemy(IObject* enemy);
    // Room in both lists for that many enemies alive at once.
    void ReserveEnemies(int count);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<ScenePlayController> instance_;
    bool boundsSet_ = false;
};
