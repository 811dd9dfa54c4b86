/*
 * Loads the effect pool's file into one shared state and registers an engine template for each
 * effect object in it. Ensure has to succeed before Names and Find have anything to give: it
 * parses the text, then ReadAll walks the fields and passes each template to Add, which stores it
 * and gives the engine a builder that points at it. Names leads from a field to its template
 * names, and Find from such a name to the template. Clear takes back both the registrations and
 * the state.
 */
#include "game/battle/EffectTemplates.h"

#include <map>
#include <memory>

#include "engine/objects/Template.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/EffectTemplate.h"
#include "game/config/ConfigReader.h"

namespace {

struct Loaded {
    bool read = false;
    std::map<std::string, std::vector<std::string>, std::less<>> names;
    // Held by pointer, so that growth of the vector does not move a template whose address a
    // registered builder keeps.
    std::vector<std::unique_ptr<EffectTemplate>> templates;
};

Loaded& State() {
    static Loaded state;
    return state;
}

void Add(Loaded& s, const std::string& field, EffectTemplate t) {
    auto& kept = s.templates.emplace_back(std::make_unique<EffectTemplate>(std::move(t)));
    const EffectTemplate* p = kept.get();
    engine::Template::Register(p->Name, [p](engine::GameObject& root) { p->Build(root); });
    s.names[field].push_back(p->Name);
}

bool Known(std::string_view field) {
    for (std::string_view f : EffectTemplates::Fields())
        if (f == field) return true;
    return false;
}

// Every member of the file: a template object, or a list of them.
void ReadAll(const nlohmann::json& doc, ConfigReader& reader, Loaded& s) {
    // A missing field is only warned of, so a partial file still loads.
    for (std::string_view f : EffectTemplates::Fields())
        if (!doc.contains(f)) reader.Warning("", std::string(f), "is missing: nothing spawns from it");
    for (const auto& [field, value] : doc.items()) {
        const std::string base = "Effect/" + field;
        if (!Known(field)) {
            reader.Warning("", field, "is not a field of the effect pool; ignored");
        } else if (EffectTemplates::IsList(field) != value.is_array()) {
            // The shape must fit the field: mergeSpecialFx with a single object is turned away
            // here, and so is textDamage with a list.
            reader.Warning("", field,
                           std::string(EffectTemplates::IsList(field) ? "expected a list of effect objects"
                                                                      : "expected an effect object") +
                               ", got " + ConfigDescribe(value) + "; nothing spawns from it");
        } else if (value.is_object()) {
            ConfigObject o(reader, &value, field);
            Add(s, field, EffectTemplate::Read(o, base));
            o.CheckKnownKeys();
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                const std::string row = ConfigReader::RowName("", field, i);
                if (!value[i].is_object()) {
                    reader.Warning(row, "",
                                   "expected an effect object, got " + ConfigDescribe(value[i]) +
                                       "; the entry is left empty");
                    // The empty name holds the place, so indices still match the file. If entry 1
                    // of 3 in mergeSpecialFx is a number, the names are "Effect/mergeSpecialFx/0",
                    // "" and "Effect/mergeSpecialFx/2".
                    s.names[field].emplace_back();
                    continue;
                }
                ConfigObject o(reader, &value[i], row);
                Add(s, field, EffectTemplate::Read(o, base + "/" + std::to_string(i)));
                o.CheckKnownKeys();
            }
        } else {
            // Reached by a plain value or null in a single-effect field; lists were dealt with
            // above.
            reader.Warning("", field, "expected an effect object, got " + ConfigDescribe(value));
        }
    }
}

}  // namespace

const std::vector<std::string_view>& EffectTemplates::Fields() {
    static const std::vector<std::string_view> fields{
        "textDamage",  "effHitEnemy",       "effMerge",  "mergeSpecialFx", "fxSameTier",   "labelNew",
        "effDieEnemy", "FxBossDie",         "FxHeroDie", "infoHero",       "labelCombine", "fxRush",
        "fxReturn",    "fxReturnBackround", "fxTut",     "infoHeroTest",   "infoEnemyTest"};
    return fields;
}

bool EffectTemplates::IsList(std::string_view field) {
    return field == "mergeSpecialFx" || field == "fxReturnBackround";
}

// Only success sets read, so a missing or malformed file is read and logged again on the next
// call. Faults inside a field do not make it fail: any JSON object at the top counts as loaded.
bool EffectTemplates::Ensure() {
    Loaded& s = State();
    if (s.read) return true;
    ConfigReader reader(kFile);
    std::optional<std::string> text = engine::Resources::LoadText(kFile);
    std::optional<nlohmann::json> doc = text ? reader.ParseText(*text) : std::nullopt;
    if (doc && !doc->is_object())
        reader.Error("", "", "expected a JSON object at the top, got " + ConfigDescribe(*doc));
    else if (doc)
        ReadAll(*doc, reader, s);
    for (const ConfigError& e : reader.Warnings()) engine::LogWarning(e.Message());
    for (const ConfigError& e : reader.Errors()) engine::LogError(e.Message());
    if (!doc || !doc->is_object()) {
        // Parse faults are for the reader to report; a text that never loaded needs this message
        // of its own.
        if (!text) engine::LogError(std::string("battle effects ") + kFile + " could not be read");
        return false;
    }
    s.read = true;
    return true;
}

// The result refers into the state or to a shared empty list, so it outlives the call, but names
// from the file do not outlive Clear.
const std::vector<std::string>& EffectTemplates::Names(std::string_view field) {
    static const std::vector<std::string> none;
    const auto& names = State().names;
    auto it = names.find(field);
    return it == names.end() ? none : it->second;
}

const EffectTemplate* EffectTemplates::Find(std::string_view name) {
    for (const auto& t : State().templates)
        if (t->Name == name) return t.get();
    return nullptr;
}

// Unregisters before the state is replaced, because the engine's builders hold plain pointers to
// these templates. Pointers from Find end here too, and the next Ensure reads the file anew.
void EffectTemplates::Clear() {
    Loaded& s = State();
    for (const auto& t : s.templates) engine::Template::Unregister(t->Name);
    s = Loaded{};
}
