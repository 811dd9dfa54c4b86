/*
 * Checks a request for a hero and star, and assembles the preview's objects. Build copies the
 * static request into a new spawner, attaches its bullet passes and fills its target list with
 * placed dummies. The spawner's Start reads both the passes and the list, so they have to be in
 * place before it runs.
 */
#include "game/modes/preview/AttackPreviewScene.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/EnemyPool.h"
#include "game/modes/field/ModeSceneSetup.h"
#include "game/modes/preview/AttackPatternSpawner.h"
#include "game/modes/preview/BulletUpdateInAttackPattern.h"

namespace {
// The dummies stand in a column across the field's right half, the hero on the left.
constexpr float kDummyX = 4.0f;
constexpr float kDummyStepY = 1.6f;
}  // namespace

bool AttackPreviewScene::CheckRequest(std::string_view name, int star, HERO* hero, std::string* why) {
    // Each refusal goes through here, so the reason is written only on failure and a caller may
    // pass null for it.
    auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    HERO found = HERO::NONE;
    // Text starting with a digit or minus is turned away before parsing, so "12" cannot pass as an
    // enum value.
    const bool named = !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
                       name.front() != '-' && EnumTryParse(name, found);
    if (!named || found == HERO::NONE || found == HERO::TOTAL)
        return refuse(fmt::format("no hero is called '{}'", name));
    // Relies on the enum's order: each value up to NOVICE11 counts as a novice.
    if (EnumToInt(found) <= EnumToInt(HERO::NOVICE11))
        return refuse(fmt::format("{} is a novice, not a hero", EnumName(found)));
    if (star < kMinStar || star > kMaxStar)
        return refuse(fmt::format("a hero's star is {} to {}, not {}", kMinStar, kMaxStar, star));
    if (hero) *hero = found;
    return true;
}

AttackPatternSpawner* AttackPreviewScene::Build(engine::Camera* camera) {
    ModeSceneSetup::Prepare(camera);
    engine::GameObject* root = engine::GameObject::Create("AttackPatternSpawner");
    auto* spawner = root->AddComponent<AttackPatternSpawner>();
    spawner->updateBullet = root->AddComponent<BulletUpdateInAttackPattern>();
    spawner->hero = requestedHero;
    spawner->star = requestedStar;
    for (int i = 0; i < kDummies; ++i) {
        engine::GameObject* go = EnemyPool::Spawn(kDummyTemplate);
        auto* dummy = go ? go->GetComponent<AbsEnemyController>() : nullptr;
        if (!dummy) {
            engine::LogError(std::string("[Preview] the dummy template ") + kDummyTemplate +
                             " cannot be built");
            break;
        }
        // Centred on y 0: with five dummies, i - 2 runs from -2 to 2, giving -3.2, -1.6, 0, 1.6
        // and 3.2.
        const float y = kDummyStepY * static_cast<float>(i - kDummies / 2);
        go->transform()->SetPosition({kDummyX, y, 0.0f});
        dummy->IdGroup = 1;
        spawner->listEnemy->emplace_back(dummy);
    }
    return spawner;
}
