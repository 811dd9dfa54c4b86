/*
 * Play turns the authored frame numbers into a queue of clip times. Update compares that queue
 * with the states of the Animation, spawns what is due and moves it to playingEffects, where it
 * follows its parent. An entry fires once and returns only when Play rebuilds the queue.
 * isPlayEffect gates Update, so nothing spawns after Stop.
 */
#include "game/battle/fx/PlayEffectByFrame.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animation.h"

void PlayEffectByFrame::OnEnable() {
    if (playOnEnable) Play();
}

void PlayEffectByFrame::Play() {
    ani = gameObject()->GetComponent<engine::Animation>();
    queue.clear();
    playingEffects.clear();
    // Frame 15 at 30 FPS becomes 0.5 s; without the float casts the division would give 0.
    for (const EffectData& e : effects)
        for (const FrameData& f : e.frames)
            if (!f.fxObj.empty())
                queue.push_back({e.clip, static_cast<float>(f.frame) / static_cast<float>(FPS), f.fxObj,
                                 f.parent, f.removeOnFinishClip});
    isPlayEffect = true;
}

void PlayEffectByFrame::Update() {
    if (!isPlayEffect) return;
    if (ani) {
        // The index advances only when an entry stays, because erasing moves the next entry into
        // slot i.
        for (std::size_t i = 0; i < queue.size();) {
            const QueueAction& a = queue[i];
            const engine::AnimationState* reached = nullptr;
            for (const engine::AnimationState& s : ani->states())
                if (s.name == a.clip) {
                    if (s.time >= a.time) reached = &s;
                    break;
                }
            if (!reached) {
                ++i;
                continue;
            }
            engine::GameObject* fx = engine::Object::Instantiate(a.fxObj);
            if (fx) {
                // Callbacks run before the effect is placed on its parent. They must not call
                // Play, since a still refers into queue.
                for (auto& fn : On_Spawn) fn(fx);
                FxParentData d{a.parent ? a.parent : engine::Ref<engine::GameObject>(gameObject()),
                               a.removeOnFinishClip ? reached->name : std::string(), a.removeOnFinishClip};
                playingEffects.emplace_back(fx, std::move(d));
                fx->SetActive(true);
            }
            // The entry goes even if no object was created, so a failed spawn is not retried.
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Gone or inactive effects are dropped; one made inactive here goes on the next frame.
    std::size_t kept = 0;
    // Compacts in place: if the second of three effects is gone, the third moves to index 1 and
    // the list shrinks to two.
    for (std::size_t i = 0; i < playingEffects.size(); ++i) {
        auto& [fx, d] = playingEffects[i];
        if (!fx || !fx->activeSelf()) continue;
        if (d.parent) {
            fx->transform()->SetPosition(d.parent->transform()->position());
            fx->transform()->SetRotation(d.parent->transform()->rotation());
        }
        if (d.removeOnFinishClip && !IsPlayingAnimationClip(ani, d.clipName)) fx->SetActive(false);
        if (kept != i) playingEffects[kept] = std::move(playingEffects[i]);
        ++kept;
    }
    playingEffects.resize(kept);
}

void PlayEffectByFrame::Stop() {
    for (auto& [fx, d] : playingEffects)
        if (fx) engine::Destroy(fx.get());
    playingEffects.clear();
    isPlayEffect = false;
}

void PlayEffectByFrame::OnDestroy() {
    isPlayEffect = false;
    // Play skips empty templates, so a later call would queue nothing.
    for (EffectData& e : effects)
        for (FrameData& f : e.frames) f.fxObj.clear();
}

bool PlayEffectByFrame::IsPlayingAnimationClip(const engine::Animation* animation, const std::string& clip) {
    return animation && animation->IsPlaying(clip);
}
