/*
 * Creates an effect object for each usable bindingInfos entry and shows and hides it through
 * ShowFx and HideFx, which are called from timers in Update and from animation events. The vectors
 * run parallel to bindingInfos, so index i means the same entry in all of them. Start builds the
 * objects, while OnEnable only resets the timers.
 */
#include "game/battle/fx/BindingAnim.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

void BindingAnim::Awake() {
    _animator = gameObject()->GetComponent<engine::Animator>();
}

void BindingAnim::OnEnable() {
    // The timers restart each time the object is enabled.
    countTimers.assign(bindingInfos.size(), 0.0f);
    // Zero here means that no hide is pending, since Update acts only on values above 0.
    countTimers_Hide.assign(bindingInfos.size(), 0.0f);
}

void BindingAnim::Start() {
    _animator = gameObject()->GetComponent<engine::Animator>();
    const std::size_t n = bindingInfos.size();
    countTimers.assign(n, 0.0f);
    countTimers_Hide.assign(n, 0.0f);
    maxTime.assign(n, 0.0f);
    fxObjs.assign(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        const BindingInfo& b = bindingInfos[i];
        engine::GameObject* fx = b.fxObj.empty() ? nullptr : engine::Object::Instantiate(b.fxObj);
        // A skipped entry keeps its null in fxObjs, so the indices stay aligned and Update passes
        // over it.
        if (!fx) continue;
        fx->SetActive(false);
        fx->transform()->SetParent(b.boneParent ? b.boneParent : transform(), false);
        fx->transform()->SetLocalPosition(b.offset);
        fx->transform()->SetLocalScale(engine::Vector3::one());
        // Offset and scale are relative to the bone, but this rotation is not set as a local one.
        fx->transform()->SetRotation(engine::Quaternion::identity());
        fxObjs[i] = fx;
        if (!b.isBindingIntoAnim) {
            maxTime[i] = b.endTime;
            continue;
        }
        if (!_animator) continue;
        engine::AnimationEvent show(b.startTime, "ShowFx"), hide(b.endTime, "HideFx");
        // The event carries its effect object, so one pair of handlers can serve all entries.
        show.objectReferenceParameter = fx;
        hide.objectReferenceParameter = fx;
        _animator->AddEvent(b.animationName, show);
        _animator->AddEvent(b.animationName, hide);
    }
    if (_animator) {
        auto target = [](const engine::AnimationEvent& e) {
            return dynamic_cast<engine::GameObject*>(e.objectReferenceParameter.get());
        };
        _animator->AddEventHandler("ShowFx", this,
                                   [target](const engine::AnimationEvent& e) { ShowFx(target(e)); });
        _animator->AddEventHandler("HideFx", this,
                                   [target](const engine::AnimationEvent& e) { HideFx(target(e)); });
    }
}

void BindingAnim::Update() {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < fxObjs.size() && i < countTimers.size(); ++i) {
        engine::GameObject* fx = fxObjs[i].get();
        if (!fx) continue;
        const BindingInfo& b = bindingInfos[i];
        if (countTimers[i] >= 0) countTimers[i] += dt;
        // With startTime 0.5 and endTime 2, the effect shows once the count reaches 0.5 and the
        // hide counter starts at 1.5. kDisarmed is negative, so the first timer neither counts nor
        // fires again until OnEnable resets it.
        if (countTimers[i] >= b.startTime) {
            countTimers_Hide[i] = b.endTime - b.startTime;
            ShowFx(fx);
            countTimers[i] = kDisarmed;
        }
        if (countTimers_Hide[i] > 0) {
            countTimers_Hide[i] -= dt;
            if (countTimers_Hide[i] <= 0) HideFx(fx);
        }
    }
}

void BindingAnim::ShowFx(engine::GameObject* fx) {
    if (!fx) return;
    fx->SetActive(true);
    if (auto* ps = fx->GetComponent<engine::ParticleSystem>()) ps->Play(true);
}

void BindingAnim::HideFx(engine::GameObject* fx) {
    if (!fx) return;
    // An effect with a particle system is stopped but its object stays active; others are made
    // inactive.
    if (auto* ps = fx->GetComponent<engine::ParticleSystem>())
        ps->Stop(true);
    else
        fx->SetActive(false);
}
