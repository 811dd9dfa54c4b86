#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers and their names. Built in: 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game names
// the others with SetLayerName. Process-wide, main thread.
class LayerMask {
  public:
    static constexpr int Count = 32;

    // Layer number of a name; -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // Name of a layer; empty when unnamed or out of range.
    static std::string LayerToName(int layer);
    // Names a layer (0..31); false (and an error) out of range.
    static bool SetLayerName(int layer, std::string name);
    // Bit mask of the named layers (unknown names add nothing).
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // True when layer is in mask.
    static bool Contains(std::uint32_t mask, int layer) {
        return layer >= 0 && layer < Count && (mask >> layer) & 1u;
    }
};

}  // namespace engine
