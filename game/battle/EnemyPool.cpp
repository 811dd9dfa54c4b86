/*
 * Recycles enemy objects through lists of idle ones kept by name. Reserve fills a list ahead of
 * time, Spawn takes from its end or falls back on EnemyTemplate::Create, and Despawn puts the
 * object back switched off. An entry tests false once its object is destroyed, and stays listed
 * until Spawn drops it.
 */
#include "game/battle/EnemyPool.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/EnemyTemplate.h"

namespace {
std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>>& Idle() {
    static std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> idle;
    return idle;
}
}  // namespace

engine::GameObject* EnemyPool::Spawn(std::string_view templateName) {
    auto it = Idle().find(templateName);
    if (it != Idle().end()) {
        auto& list = it->second;
        while (!list.empty()) {
            engine::Ref<engine::GameObject> go = list.back();
            list.pop_back();
            if (!go) continue;  // destroyed with its scene
            go->SetActive(true);
            return go.get();
        }
    }
    const EnemyTemplate* t = EnemyTemplate::Get(templateName);
    return t ? t->Create() : nullptr;
}

void EnemyPool::Despawn(engine::GameObject* go) {
    // The active check keeps an object from being listed twice and then handed to two spawns.
    if (!go || !go->activeSelf()) return;
    go->SetActive(false);
    // The object's name is the key, so it must keep the one its template gave it.
    Idle()[go->name()].push_back(engine::Ref<engine::GameObject>(go));
}

bool EnemyPool::Reserve(std::string_view templateName, int count, int enemyId, std::size_t pathPoints,
                        std::size_t curveKeys) {
    const EnemyTemplate* t = EnemyTemplate::Get(templateName);
    if (!t) return false;
    auto& list = Idle()[t->Name];
    // Without the clamp a negative count would become a huge size.
    list.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Tops up rather than adds: with 2 live ones waiting and a count of 5, 3 are built.
    for (int idle = CountIdle(templateName); idle < count; ++idle) {
        engine::GameObject* go = t->Create();
        go->SetActive(false);
        // Its parts and state machine are bound now, not on its first spawn.
        if (auto* unit = go->GetComponent<AbsEnemyController>()) {
            unit->InitFirst(enemyId);
            unit->ReservePaths(pathPoints, curveKeys);
        }
        list.emplace_back(go);
    }
    return true;
}

int EnemyPool::CountIdle(std::string_view templateName) {
    auto it = Idle().find(templateName);
    if (it == Idle().end()) return 0;
    int n = 0;
    for (const auto& go : it->second) n += go ? 1 : 0;
    return n;
}

void EnemyPool::Clear() {
    Idle().clear();
}
