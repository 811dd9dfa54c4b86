/*
 * Maps controller names to the functions that build them, so a template can choose its attack
 * controller by name. Makers must be registered before a lookup needs them; the empty name works
 * without registration.
 */
#include "game/battle/AttackControllerCatalog.h"

#include <map>

#include "engine/objects/GameObject.h"
#include "game/battle/AbsAttackPlayerController.h"

namespace {
struct Entry {
    AttackControllerCatalog::Maker make;
    std::string patternClass;
};
std::map<std::string, Entry, std::less<>>& Makers() {
    // Created on first use, so registration during static initialisation finds a constructed map.
    static std::map<std::string, Entry, std::less<>> makers;
    return makers;
}
}  // namespace

void AttackControllerCatalog::Register(std::string name, Maker maker, std::string patternClass) {
    // Registering a name again replaces both its maker and its pattern class.
    Makers()[std::move(name)] = Entry{std::move(maker), std::move(patternClass)};
}

const std::string& AttackControllerCatalog::PatternClass(std::string_view name) {
    static const std::string any;
    auto it = Makers().find(name);
    return it == Makers().end() ? any : it->second.patternClass;
}

bool AttackControllerCatalog::Has(std::string_view name) {
    return name.empty() || Makers().find(name) != Makers().end();
}

AbsAttackPlayerController* AttackControllerCatalog::Make(std::string_view name, engine::GameObject& unit,
                                                         ConfigObject& fields) {
    if (name.empty()) return unit.AddComponent<AbsAttackPlayerController>();
    auto it = Makers().find(name);
    // An unknown name adds nothing to the unit.
    return it == Makers().end() ? nullptr : it->second.make(unit, fields);
}
