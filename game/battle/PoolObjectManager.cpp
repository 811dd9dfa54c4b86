/*
 * Builds the battle's effect templates once at creation and hands out pooled copies of them.
 * OnCreated looks up the template names per field, instantiates each under an inactive holder and
 * prewarms its pool; Spawn and GetTakeDamage then copy from those templates. A field without a
 * name, or a manager that does not exist, leads to nullptr or no effect instead of an error.
 */
#include "game/battle/PoolObjectManager.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/Template.h"
#include "game/battle/EffectTemplate.h"
#include "game/battle/EffectTemplates.h"
#include "game/battle/TextDamage.h"
#include "game/core/SimplePool.h"
#include "game/ui/LabelCombine.h"

namespace {

// Copies made up front, so the battle's first effects reuse instead of build.
void Prewarm(engine::GameObject* prefab, int count) {
    if (!prefab || count <= 0) return;
    std::vector<engine::GameObject*> made;
    made.reserve(static_cast<std::size_t>(count));
    // The copies are all taken before the first goes back; returning each at once would let the
    // next Spawn reuse it and leave a single copy in the pool.
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* go =
                SimplePool::Spawn(prefab, engine::Vector3::zero(), engine::Quaternion::identity(), false))
            made.push_back(go);
    for (engine::GameObject* go : made) SimplePool::Despawn(go);
}

template <typename T>
T* ComponentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

void PoolObjectManager::OnCreated() {
    SingletonDestroy<PoolObjectManager>::OnCreated();
    // Templates wait under an inactive holder: they never run or draw themselves.
    engine::GameObject* holder = engine::GameObject::Create("Templates", transform());
    // Must come before the first Make, so that the templates are inactive in the hierarchy from
    // the start.
    holder->SetActive(false);
    holder_ = holder;
    if (!EffectTemplates::Ensure()) return;
    textDamage = ComponentOf<TextDamage>(Make("textDamage"));
    labelCombine = ComponentOf<LabelCombine>(Make("labelCombine"));
    // Pairs each field name with its member so that one loop fills them; a new single effect needs
    // its member and a row here.
    static const std::pair<std::string_view, Prefab PoolObjectManager::*> singles[] = {
        {"effHitEnemy", &PoolObjectManager::effHitEnemy},
        {"effMerge", &PoolObjectManager::effMerge},
        {"fxSameTier", &PoolObjectManager::fxSameTier},
        {"labelNew", &PoolObjectManager::labelNew},
        {"effDieEnemy", &PoolObjectManager::effDieEnemy},
        {"FxBossDie", &PoolObjectManager::FxBossDie},
        {"FxHeroDie", &PoolObjectManager::FxHeroDie},
        {"infoHero", &PoolObjectManager::infoHero},
        {"fxRush", &PoolObjectManager::fxRush},
        {"fxReturn", &PoolObjectManager::fxReturn},
        {"fxTut", &PoolObjectManager::fxTut},
        {"infoHeroTest", &PoolObjectManager::infoHeroTest},
        {"infoEnemyTest", &PoolObjectManager::infoEnemyTest}};
    for (const auto& [field, member] : singles) this->*member = Make(field);
    mergeSpecialFx = MakeList("mergeSpecialFx");
    fxReturnBackround = MakeList("fxReturnBackround");
}

engine::GameObject* PoolObjectManager::Make(std::string_view field, std::size_t index) {
    const std::vector<std::string>& names = EffectTemplates::Names(field);
    if (index >= names.size() || names[index].empty()) return nullptr;
    engine::GameObject* prefab = engine::Object::Instantiate(names[index], holder_->transform());
    if (const EffectTemplate* t = EffectTemplates::Find(names[index])) Prewarm(prefab, t->prewarm);
    return prefab;
}

std::vector<PoolObjectManager::Prefab> PoolObjectManager::MakeList(std::string_view field) {
    std::vector<Prefab> out;
    // A missing template still adds a null entry, so later entries keep their index, which
    // ReturnBackground relies on.
    for (std::size_t i = 0; i < EffectTemplates::Names(field).size(); ++i) out.emplace_back(Make(field, i));
    return out;
}

// The effect is named by a member pointer and read after the manager is known to exist, so callers
// need no instance.
engine::GameObject* PoolObjectManager::Spawn(Prefab PoolObjectManager::*field, engine::Vector3 position) {
    PoolObjectManager* pool = Peek();
    engine::GameObject* prefab = pool ? (pool->*field).get() : nullptr;
    return prefab ? SimplePool::Spawn(prefab, position, engine::Quaternion::identity()) : nullptr;
}

void PoolObjectManager::GetTakeDamage(int damage, engine::Vector3 position, engine::Color color) {
    TextDamage* prefab = textDamage.get();
    engine::GameObject* go =
        prefab ? SimplePool::Spawn(prefab->gameObject(), position, engine::Quaternion::identity()) : nullptr;
    TextDamage* number = go ? go->GetComponent<TextDamage>() : nullptr;
    if (!number) return;
    number->SetDamage(damage);
    number->SetColor(color);
    // Holds the number shown last; a failed spawn leaves the former one.
    text = number;
}

void PoolObjectManager::GetCritDamage(int damage, engine::Vector3 position, engine::Color color) {
    // A critical number of 0 is dropped, whereas GetTakeDamage itself shows 0.
    if (damage <= 0) return;
    GetTakeDamage(damage, position, color);
}

engine::GameObject* PoolObjectManager::ReturnBackground(int zone) const {
    // Zones count from 1: zone 3 reads entry 2, and zone 0 or one past the list gives nullptr.
    if (zone < 1 || static_cast<std::size_t>(zone) > fxReturnBackround.size()) return nullptr;
    return fxReturnBackround[static_cast<std::size_t>(zone) - 1].get();
}
