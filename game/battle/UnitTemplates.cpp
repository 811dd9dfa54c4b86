/*
 * Reads unit JSON files on demand, checks them against the pattern and controller catalogs, and
 * keeps those that pass in one static map by name. Ensure hands a kept template to the engine's
 * registry through a builder that holds a raw pointer into that map, so an entry must outlive its
 * registration. A failed read is not kept, so the next request for that name reads the file and
 * logs its faults again.
 */
#include "game/battle/UnitTemplates.h"

#include <map>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/AttackControllerCatalog.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/battle/UnitTemplate.h"
#include "game/config/ConfigReader.h"
#include "game/config/HeroSystemConfig.h"

namespace {
// The transparent less<> lets Get look up a string_view without building a string. Each template
// sits behind its own unique_ptr, so its address stays put while the map grows.
std::map<std::string, std::unique_ptr<UnitTemplate>, std::less<>>& Loaded() {
    static std::map<std::string, std::unique_ptr<UnitTemplate>, std::less<>> loaded;
    return loaded;
}

// The controller a template names exists and reads its fields cleanly.
bool CheckAttackController(const UnitTemplate& t, ConfigReader& reader) {
    ShotPatternCatalog::Load();
    if (!AttackControllerCatalog::Has(t.AttackController)) {
        reader.Error("AttackController", "Class", "\"" + t.AttackController + "\" is no attack controller");
        return false;
    }
    // The reader may already hold errors from earlier checks, so success means the count did not
    // grow: 2 before and 2 after passes, 2 before and 3 after fails.
    const std::size_t before = reader.Errors().size();
    if (const std::string& need = AttackControllerCatalog::PatternClass(t.AttackController); !need.empty())
        for (std::size_t k = 0; k < t.Attacks.size(); ++k)
            for (const UnitTemplate::Attack& a : t.Attacks[k])
                if (ShotPatternCatalog::PatternClass(a.pattern) != need)
                    reader.Error(ConfigReader::RowName("", "Attacks", k), "Pattern",
                                 "\"" + a.pattern + "\" is no " + need + ", which " + t.AttackController +
                                     " fires only");
    // The fields are checked by making the controller on a throwaway inactive object, which is
    // destroyed before returning so that no probe stays behind.
    engine::GameObject* probe = engine::GameObject::Create("UnitProbe");
    probe->SetActive(false);
    t.MakeAttackController(*probe, &reader);
    engine::Object::DestroyImmediate(probe);
    return reader.Errors().size() == before;
}
}  // namespace

const UnitTemplate* UnitTemplates::Get(std::string_view name) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(name); it != loaded.end()) return it->second.get();
    std::string file = "units/" + std::string(name) + ".json";
    ConfigReader reader(file);
    std::unique_ptr<UnitTemplate> t;
    if (std::optional<std::string> text = engine::Resources::LoadText(file))
        if (std::optional<nlohmann::json> doc = reader.ParseText(*text))
            t = LoadConfigTable<UnitTemplate>(*doc, reader);
    // Ensure registers under t->Name, while the map key and Clear use the requested name; a
    // mismatch would leave a registration that Clear cannot find.
    if (t && t->Name != name) {
        reader.Error("", "Name", "is \"" + t->Name + "\", not the file's name");
        t.reset();
    }
    // A unit whose pattern is unknown would never fire.
    bool named = true;
    // The check stands left of && so that it runs for each attack and reports every unknown
    // pattern, not just the first.
    for (std::size_t k = 0; t && k < t->Attacks.size(); ++k)
        for (const UnitTemplate::Attack& a : t->Attacks[k])
            named = ShotPatternCatalog::CheckPatternName(reader, ConfigReader::RowName("", "Attacks", k),
                                                         "Pattern", a.pattern) &&
                    named;
    if (!named) t.reset();
    if (t && !t->AttackController.empty() && !CheckAttackController(*t, reader)) t.reset();
    for (const ConfigError& e : reader.Warnings()) engine::LogWarning(e.Message());
    for (const ConfigError& e : reader.Errors()) engine::LogError(e.Message());
    if (!t) {
        if (reader.Errors().empty()) engine::LogError("unit template " + file + " could not be read");
        return nullptr;
    }
    return (loaded[std::string(name)] = std::move(t)).get();
}

bool UnitTemplates::Ensure(std::string_view name) {
    if (engine::Template::Has(name)) return true;
    const UnitTemplate* t = Get(name);
    if (!t) return false;
    // The builder captures the pointer, not a copy, so it is valid only until Clear.
    engine::Template::Register(t->Name, [t](engine::GameObject& root) { t->Build(root); });
    return true;
}

bool UnitTemplates::EnsurePrefab(const std::string& prefab) {
    if (prefab.empty()) return false;
    if (engine::Template::Has(prefab)) return true;
    // Testing for the file first makes a row without one return false quietly, where Ensure would
    // log an error.
    return engine::Resources::Exists("units/" + prefab + ".json") && Ensure(prefab);
}

void UnitTemplates::EnsureAll(const HeroSystemConfig& heroes) {
    for (const HeroConfig& row : heroes.ListHeroes) EnsurePrefab(row.Prefab);
}

void UnitTemplates::Clear() {
    // Unregister comes first, because the registered builders point at the templates the next line
    // destroys.
    for (const auto& [name, t] : Loaded()) engine::Template::Unregister(name);
    Loaded().clear();
}
