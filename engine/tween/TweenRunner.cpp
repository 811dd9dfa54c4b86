#include "engine/tween/TweenRunner.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
Ref<TweenRunner> gRunner;
}

// Before the game's behaviours: a tween made during frame N first moves in
// frame N + 1, and Updates read this frame's tweened values.
TweenRunner::TweenRunner() {
    SetExecutionOrder(-500);
}

TweenRunner* TweenRunner::Ensure() {
    if (TweenRunner* r = gRunner.get()) return r;
    if (!Application::Current()) return nullptr;
    GameObject* go = GameObject::Create("[Tweens]");
    if (!go) return nullptr;
    DontDestroyOnLoad(go);
    TweenRunner* r = go->AddComponent<TweenRunner>();
    gRunner = r;
    return r;
}

void TweenRunner::Update() {
    detail::TweenManager::Get().Step(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenRunner::OnDestroy() {
    if (gRunner.get() == this || !gRunner) {
        gRunner.reset();
        detail::TweenManager::Get().Clear();
    }
}

}  // namespace engine
