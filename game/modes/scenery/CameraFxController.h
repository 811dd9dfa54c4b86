#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Placed at the rush viewpoint: during a rush the main camera glides here
// (1 s, ease-out-sine) with the rush effect on, and back afterwards.
class CameraFxController : public engine::Behaviour {
  public:
    static constexpr float kGlideSeconds = 1.0f;

    engine::Ref<engine::GameObject> fxRush;
    engine::Transform* mainCam = nullptr;
    engine::Ref<engine::GameObject> rushCamPos, fxCam;
    engine::Vector3 _originPos;
    engine::Quaternion _originRot;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Glide(bool toRush);
};
