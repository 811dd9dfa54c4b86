/*
 * Hangs one particle trail per element under a merge effect and lets only the one matching the
 * field's CurrentMergeElement play. Ensure builds the child objects and the list on first use and
 * returns the existing manager after that. Ensure and the three lifecycle callbacks all end in
 * InitFx, which reads the element afresh, so the field has to set it before the effect is enabled.
 */
#include "game/modes/field/MergeFxManager.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/enums/ELEMENT.h"
#include "game/modes/field/PlayerInGameManager.h"

namespace {
// THUNDER, WOOD, FIRE, WATER.
constexpr std::uint32_t kTrailColours[MergeFxManager::kTrails] = {0xFFE45AFF, 0x6EDB5AFF, 0xFF6A3DFF,
                                                                  0x4DB8FFFF};
}  // namespace

MergeFxManager* MergeFxManager::Ensure(engine::GameObject& effect) {
    if (auto* existing = effect.GetComponent<MergeFxManager>()) return existing;
    std::vector<engine::Ref<engine::ParticleSystem>> trails;
    for (int i = 0; i < kTrails; ++i) {
        // Trail i belongs to the element whose value is i + 1, so index 2 holds element 3. InitFx
        // tests with the same shift, and kTrailColours follows the same order.
        const ELEMENT element = static_cast<ELEMENT>(i + 1);
        engine::GameObject* go =
            engine::GameObject::Create("Trail_" + std::string(EnumName(element)), effect.transform());
        auto* trail = go->AddComponent<engine::ParticleSystem>();
        engine::ParticleSystem::Settings& s = trail->settings();
        s.playOnAwake = false;
        s.duration = 2.0f;
        s.startLifetime = 0.8f;
        s.startSpeed = 3.0f;
        s.startSize = 0.25f;
        s.rateOverTime = 40.0f;
        s.shapeAngle = 180.0f;
        s.startColor = engine::Color::FromRGBA(kTrailColours[i]);
        s.endSizeMultiplier = 0.2f;
        trails.emplace_back(trail);
    }
    auto* manager = effect.AddComponent<MergeFxManager>();
    manager->ElementTrail = std::move(trails);
    // An InitFx run from within AddComponent would find ElementTrail still empty and switch
    // nothing, so it is called again now that the list is in place.
    manager->InitFx();
    return manager;
}

void MergeFxManager::Awake() {
    InitFx();
}

void MergeFxManager::Start() {
    InitFx();
}

void MergeFxManager::OnEnable() {
    InitFx();
}

void MergeFxManager::InitFx() {
    const PlayerInGameManager* field = PlayerInGameManager::Peek();
    const ELEMENT element = field ? field->CurrentMergeElement : ELEMENT::NONE;
    if (element == ELEMENT::NONE) return;
    for (std::size_t i = 0; i < ElementTrail.size(); ++i) {
        engine::ParticleSystem* trail = ElementTrail[i].get();
        // An empty slot is passed over but keeps its index, so the other trails still match their
        // elements.
        if (!trail) continue;
        if (static_cast<int>(i) + 1 == EnumToInt(element)) {
            trail->gameObject()->SetActive(true);
            trail->Play();
        } else {
            trail->Stop();
            trail->gameObject()->SetActive(false);
        }
    }
}
