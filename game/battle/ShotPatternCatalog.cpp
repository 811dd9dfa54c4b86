#include "game/battle/ShotPatternCatalog.h"

#include <map>

namespace {
std::map<std::string, ShotPatternCatalog::Maker, std::less<>>& Makers() {
    static std::map<std::string, ShotPatternCatalog::Maker, std::less<>> makers;
    return makers;
}
}  // namespace

void ShotPatternCatalog::Register(std::string id, Maker maker) {
    Makers()[std::move(id)] = std::move(maker);
}

bool ShotPatternCatalog::Has(std::string_view id) {
    return Makers().find(id) != Makers().end();
}

SalvixBaseShot* ShotPatternCatalog::Make(std::string_view id, engine::GameObject& unit) {
    auto it = Makers().find(id);
    return it == Makers().end() ? nullptr : it->second(unit);
}

void ShotPatternCatalog::Clear() {
    Makers().clear();
}
