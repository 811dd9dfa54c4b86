#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

// Spawns effect objects at given frames of the object's legacy animation
// clips and keeps each on its followed object; an effect marked so goes
// when its clip stops playing.
class PlayEffectByFrame : public engine::Behaviour {
  public:
    // Frames per second of the authored frame numbers.
    static inline int FPS = 30;

    struct FrameData {
        int frame = 0;
        std::string fxObj;                       // effect template
        engine::Ref<engine::GameObject> parent;  // none: this object
        bool removeOnFinishClip = false;
    };
    struct EffectData {
        std::vector<FrameData> frames;
        std::string clip;
    };
    struct QueueAction {
        std::string clip;
        float time = 0.0f;
        std::string fxObj;
        engine::Ref<engine::GameObject> parent;
        bool removeOnFinishClip = false;
    };
    struct FxParentData {
        engine::Ref<engine::GameObject> parent;
        std::string clipName;
        bool removeOnFinishClip = false;
    };

    // Called with every spawned effect; never empty.
    std::vector<std::function<void(engine::GameObject*)>> On_Spawn{[](engine::GameObject*) {}};
    bool playOnEnable = true;
    std::vector<EffectData> effects;
    engine::Animation* ani = nullptr;
    std::vector<QueueAction> queue;
    std::vector<std::pair<engine::Ref<engine::GameObject>, FxParentData>> playingEffects;
    bool isPlayEffect = false;

    // Queues every frame of every effect anew.
    void Play();
    // Destroys every spawned effect.
    void Stop();
    static bool IsPlayingAnimationClip(const engine::Animation* animation, const std::string& clip);

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};
