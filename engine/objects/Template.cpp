/*
 * Keeps named builders in one process-wide map, which Template objects consult by name on each
 * check, so a Template may be created before its builder is registered.
 */
#include "engine/objects/Template.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, Template::Builder, std::less<>>& Registry() {
    static std::map<std::string, Template::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

bool Template::valid() const {
    return Has(name_);
}

void Template::Register(std::string name, Builder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

bool Template::Has(std::string_view name) {
    return Find(name) != nullptr;
}

void Template::Unregister(std::string_view name) {
    auto& r = Registry();
    if (auto it = r.find(name); it != r.end()) r.erase(it);
}

const Template::Builder* Template::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    // A name registered with an empty builder counts as absent, for Has and valid too.
    return it != r.end() && it->second ? &it->second : nullptr;
}

}  // namespace engine
