#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

// Effect objects attached to bones, shown and hidden by time after each
// enable, or by events at given times of a named animation.
class BindingAnim : public engine::Behaviour {
  public:
    struct BindingInfo {
        engine::Transform* boneParent = nullptr;
        engine::Vector3 offset;
        std::string fxObj;  // effect template
        bool isBindingIntoAnim = false;
        float startTime = 0.0f;
        float endTime = 0.0f;
        std::string animationName;
        float startSpawnTime = 0.0f;
        float duration = 0.0f;  // not used
    };

    std::vector<BindingInfo> bindingInfos;
    engine::Animator* _animator = nullptr;
    std::vector<float> countTimers, countTimers_Hide, maxTime;
    std::vector<engine::Ref<engine::GameObject>> fxObjs;

    static void ShowFx(engine::GameObject* fx);
    static void HideFx(engine::GameObject* fx);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    static constexpr float kDisarmed = -999999.0f;
};
