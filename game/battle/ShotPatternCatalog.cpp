/*
 * Maps pattern ids to makers and class names in one static table filled by Register. PatternClass
 * and CheckPatternName run the loader before they look an id up; Has and Make see only what is
 * registered already.
 */
#include "game/battle/ShotPatternCatalog.h"

#include <map>

#include "game/config/ConfigReader.h"

namespace {
struct Entry {
    ShotPatternCatalog::Maker maker;
    std::string patternClass;
};

std::map<std::string, Entry, std::less<>>& Makers() {
    // A function-local static is built on first use, so even a Register call during static
    // initialisation finds the map ready.
    static std::map<std::string, Entry, std::less<>> makers;
    return makers;
}

ShotPatternCatalog::Loader& TheLoader() {
    static ShotPatternCatalog::Loader loader = nullptr;
    return loader;
}
}  // namespace

void ShotPatternCatalog::SetLoader(Loader loader) {
    TheLoader() = loader;
}

bool ShotPatternCatalog::Load() {
    return TheLoader() ? TheLoader()() : true;
}

void ShotPatternCatalog::Register(std::string id, Maker maker, std::string patternClass) {
    // Registering an id again replaces its maker and class.
    Makers()[std::move(id)] = Entry{std::move(maker), std::move(patternClass)};
}

bool ShotPatternCatalog::Has(std::string_view id) {
    return Makers().find(id) != Makers().end();
}

IShotPattern* ShotPatternCatalog::Make(std::string_view id, engine::GameObject& unit) {
    auto it = Makers().find(id);
    return it == Makers().end() ? nullptr : it->second.maker(unit);
}

const std::string& ShotPatternCatalog::PatternClass(std::string_view id) {
    // Static, so the reference returned for an unknown id outlives the call.
    static const std::string none;
    Load();
    auto it = Makers().find(id);
    return it == Makers().end() ? none : it->second.patternClass;
}

bool ShotPatternCatalog::CheckPatternName(ConfigReader& reader, const std::string& row,
                                          const std::string& field, const std::string& id) {
    Load();
    if (id.empty() || Has(id)) return true;
    reader.Error(row, field,
                 "\"" + id + "\" is not a shot pattern of shots/PlayerShots.json or shots/EnemyShots.json");
    return false;
}

void ShotPatternCatalog::Clear() {
    // The loader stays set; only the table is emptied.
    Makers().clear();
}
