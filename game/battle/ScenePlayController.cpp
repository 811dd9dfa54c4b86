/*
 * Holds the scene's single controller, turns the camera's view into the battle's limit rectangles
 * and keeps two parallel lists of live enemies. Awake claims the instance and tries the bounds;
 * Start tries again only if no camera was found by then. AddEnemy and RemoveEnemy change both
 * lists together.
 */
#include "game/battle/ScenePlayController.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"

void ScenePlayController::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    InitBoundGame();
}

void ScenePlayController::Start() {
    // The scene may hand the camera over after creation.
    if (!boundsSet_) InitBoundGame();
}

void ScenePlayController::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the first controller.
    if (instance_.get() == this) instance_ = nullptr;
}

void ScenePlayController::InitBoundGame() {
    const engine::Camera* camera = cam ? cam : engine::Camera::main();
    if (!camera) return;
    const float h = camera->orthographicSize();
    const float w = h * camera->aspect();
    // With h = 5 and aspect 0.5, w is 2.5: bullets live to x 3.1 and y 5.3 either way, while units
    // drag within x 2.4 and from y -4.7 up to about 1.67.
    boundBulletL = -(w + 0.6f);
    boundBulletR = w + 0.6f;
    boundBulletT = h + 0.3f;
    boundBulletD = -(h + 0.3f);
    borderDragDragonL = -(w - 0.1f);
    borderDragDragonR = w - 0.1f;
    borderDragDragonT = h / 3.0f;
    borderDragDragonD = -(h - 0.3f);
    boundDamageL = -(w + 0.2f);
    boundDamageR = w + 0.2f;
    boundDamageT = h - 0.2f;
    boundDamageD = -(h - 0.2f);
    boundBulletReflectL = -w;
    boundBulletReflectR = w;
    boundBulletReflectT = h;
    boundBulletReflectD = -h;
    boundsSet_ = true;
}

void ScenePlayController::ReserveEnemies(int count) {
    // Clamped before the cast, since a negative count would wrap to a huge size.
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    listEnemyController.reserve(n);
    competitors->reserve(n);
}

void ScenePlayController::AddEnemy(IObject* enemy) {
    if (!enemy) return;
    listEnemyController.push_back(enemy);
    competitors->push_back(engine::Ref<IObject>(enemy));
}

void ScenePlayController::RemoveEnemy(IObject* enemy) {
    auto it = std::find(listEnemyController.begin(), listEnemyController.end(), enemy);
    if (it != listEnemyController.end()) listEnemyController.erase(it);
    auto& refs = *competitors;
    // This pass also sweeps out references that have become null.
    refs.erase(std::remove_if(refs.begin(), refs.end(),
                              [enemy](const engine::Ref<IObject>& r) { return !r || r.get() == enemy; }),
               refs.end());
}
