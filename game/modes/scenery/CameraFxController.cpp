/*
 * Moves the main camera to this object's pose when a rush starts and back to its starting pose
 * when the rush ends. Start records that pose before subscribing, and Glide serves both
 * directions.
 */
#include "game/modes/scenery/CameraFxController.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventGlobalManager.h"

namespace {
constexpr std::uintptr_t kStartRush = 1, kEndRush = 2;
}

void CameraFxController::Start() {
    // A camera transform assigned beforehand is kept; the main camera is used only when there is
    // none.
    if (!mainCam)
        if (engine::Camera* cam = engine::Camera::main()) mainCam = cam->transform();
    if (mainCam) {
        _originPos = mainCam->position();
        _originRot = mainCam->rotation();
    }
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnStartRush.AddListener(this, kStartRush, [this] { Glide(true); });
        hub->OnEndRush.AddListener(this, kEndRush, [this] { Glide(false); });
    }
}

void CameraFxController::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnStartRush.RemoveListener(this, kStartRush);
        hub->OnEndRush.RemoveListener(this, kEndRush);
    }
}

void CameraFxController::Glide(bool toRush) {
    // The effect is switched before the camera check, so it works even without a camera.
    if (fxRush) fxRush->SetActive(toRush);
    if (!mainCam) return;
    // The target is read from this object at each call, whereas the way back uses the pose saved
    // in Start.
    const engine::Vector3 pos = toRush ? transform()->position() : _originPos;
    const engine::Vector3 rot = toRush ? transform()->eulerAngles() : _originRot.eulerAngles();
    engine::Tweens::Move(mainCam, pos, kGlideSeconds).SetEase(engine::Ease::OutSine);
    engine::Tweens::Rotate(mainCam, rot, kGlideSeconds);
}
