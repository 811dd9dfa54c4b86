/*
 * Maps layer numbers to names and back through one table of 32 strings shared by the process.
 * Lookups scan it from 0 upward, so when two layers share a name the lower number wins.
 */
#include "engine/objects/LayerMask.h"

#include <array>

#include "engine/platform/Log.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::Count>& Names() {
    static std::array<std::string, LayerMask::Count> names = [] {
        std::array<std::string, LayerMask::Count> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, layer 3 at startup.
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < Count; ++i)
        if (n[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= Count) {
        Logf(LogLevel::Error, "SetLayerName: layer {} is out of range 0..31", layer);
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // GetMask({"Default", "UI"}) sets bits 0 and 5, giving 33.
    for (std::string_view n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

}  // namespace engine
