#pragma once

#include <string>
#include <string_view>
#include <vector>

class EffectTemplate;

// The battle effects of assets/effects/PoolObjects.json: one template (or a
// list of them) per field of the effect pool, registered as engine
// templates named "Effect/<field>" and "Effect/<field>/<index>".
class EffectTemplates {
  public:
    static constexpr const char* kFile = "effects/PoolObjects.json";

    // The effect pool's fields the file fills; the two lists (one entry per
    // merge special / per zone) are mergeSpecialFx and fxReturnBackround.
    static const std::vector<std::string_view>& Fields();
    static bool IsList(std::string_view field);

    // Reads and registers the file the first time; false (with the reason
    // logged) when it cannot be read at all. Bad fields are warned of.
    static bool Ensure();
    // The template names of a field in order; empty when the file has none.
    static const std::vector<std::string>& Names(std::string_view field);
    // The template registered under name; null when none.
    static const EffectTemplate* Find(std::string_view name);
    // Forgets what was read and unregisters it (tests).
    static void Clear();
};
