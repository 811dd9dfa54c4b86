/*
 * Loads the authored effects once into static state, registers each as an engine template and
 * gives every scene instance an inactive copy of each for SimplePool to clone. OnCreated runs
 * Ensure, then Prefab for each loaded effect; Spawn goes through Prefab too, so a template from
 * elsewhere gets its copy on first use. The registered builders point into the static state, so
 * effects must be unregistered before they are freed.
 */
#include "game/battle/ShotEffects.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/EffectTemplate.h"
#include "game/config/ConfigReader.h"
#include "game/core/SimplePool.h"

namespace {

struct Loaded {
    bool read = false;
    bool clean = true;
    std::map<std::string, std::unique_ptr<EffectTemplate>, std::less<>> effects;
};

Loaded& State() {
    static Loaded state;
    return state;
}

}  // namespace

bool ShotEffects::Ensure() {
    Loaded& s = State();
    if (s.read) return s.clean;
    // Set before loading, so a missing or faulty file is not read and logged again; later calls
    // return the stored result.
    s.read = true;
    ConfigReader reader(kFile);
    std::optional<std::string> text = engine::Resources::LoadText(kFile);
    std::optional<nlohmann::json> doc = text ? reader.ParseText(*text) : std::nullopt;
    if (!text) reader.Error("", "", "file is missing");
    if (doc) {
        ConfigObject root(reader, &*doc, "");
        std::vector<EffectTemplate> rows = root.GetRows("Effects", [](ConfigObject& o) {
            std::string name = o.Get<std::string>("Name");
            if (name.empty()) o.Error("Name", "must not be empty");
            return EffectTemplate::Read(o, std::move(name));
        });
        root.CheckKnownKeys();
        for (EffectTemplate& t : rows) {
            if (t.Name.empty()) continue;
            // The name must be free in this file and among the engine's templates. Of two rows
            // with one name, the first is kept and the second reported and dropped.
            if (s.effects.count(t.Name) || engine::Template::Has(t.Name)) {
                reader.Error(t.Name, "Name", "is named twice");
                continue;
            }
            auto kept = std::make_unique<EffectTemplate>(std::move(t));
            // Taken before kept moves into the map. The builder captures this pointer, which stays
            // valid because moving a unique_ptr leaves the object where it is.
            const EffectTemplate* p = kept.get();
            engine::Template::Register(p->Name, [p](engine::GameObject& go) { p->Build(go); });
            s.effects.emplace(p->Name, std::move(kept));
        }
    }
    for (const ConfigError& e : reader.Warnings()) engine::LogWarning(e.Message());
    for (const ConfigError& e : reader.Errors()) engine::LogError(e.Message());
    s.clean = reader.Errors().empty() && reader.Warnings().empty();
    return s.clean;
}

bool ShotEffects::Has(std::string_view name) {
    return State().effects.count(name) > 0;
}

void ShotEffects::Clear() {
    Loaded& s = State();
    // Comes before the reset, which frees the templates the builders point to.
    for (const auto& [name, _] : s.effects) engine::Template::Unregister(name);
    s = Loaded{};
}

void ShotEffects::OnCreated() {
    SingletonDestroy<ShotEffects>::OnCreated();
    // Templates wait under an inactive holder: they never run or draw themselves.
    engine::GameObject* holder = engine::GameObject::Create("ShotEffectTemplates", transform());
    holder->SetActive(false);
    holder_ = holder;
    // Every authored effect ready, so no shot builds one mid-fight.
    Ensure();
    for (const auto& [name, _] : State().effects) Prefab(engine::Template(name));
}

engine::GameObject* ShotEffects::Prefab(const engine::Template& effect) {
    if (effect.name().empty()) return nullptr;
    auto it = prefabs_.find(effect.name());
    // A reference that has gone null counts as absent, and the copy is made again.
    if (it != prefabs_.end() && it->second) return it->second.get();
    if (!effect.valid()) return nullptr;
    engine::GameObject* prefab = engine::Object::Instantiate(effect.name(), holder_->transform());
    if (!prefab) return nullptr;
    prefabs_[effect.name()] = prefab;
    // Spare copies up front, so the fight's first shots reuse instead of build.
    auto authored = State().effects.find(effect.name());
    const int spare = authored == State().effects.end() ? 0 : authored->second->prewarm;
    // All spares are taken before the first goes back. Returning each at once would let the next
    // Spawn reuse it, so a prewarm of 3 would leave one spare instead of three.
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < spare; ++i)
        if (engine::GameObject* go =
                SimplePool::Spawn(prefab, engine::Vector3::zero(), engine::Quaternion::identity(), false))
            made.push_back(go);
    for (engine::GameObject* go : made) SimplePool::Despawn(go);
    return prefab;
}

engine::GameObject* ShotEffects::Spawn(const engine::Template& effect, engine::Vector3 position,
                                       engine::Quaternion rotation) {
    if (effect.name().empty()) return nullptr;
    engine::GameObject* prefab = Instance()->Prefab(effect);
    return prefab ? SimplePool::Spawn(prefab, position, rotation, true) : nullptr;
}
