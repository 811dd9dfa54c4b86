#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Named shader properties (floats, colours, textures by sprite name), the
// storage of a Material and a renderer's per-instance overrides.
class MaterialPropertyBlock {
  public:
    void SetFloat(std::string_view name, float value);
    // 0 when unset.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    // Clear (0, 0, 0, 0) when unset.
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::string spriteName);
    // Empty when unset.
    std::string GetTexture(std::string_view name) const;

    bool HasFloat(std::string_view name) const { return floats_.count(std::string(name)) != 0; }
    bool HasColor(std::string_view name) const { return colors_.count(std::string(name)) != 0; }
    bool HasTexture(std::string_view name) const { return textures_.count(std::string(name)) != 0; }
    bool HasProperty(std::string_view name) const {
        return HasFloat(name) || HasColor(name) || HasTexture(name);
    }
    bool isEmpty() const { return floats_.empty() && colors_.empty() && textures_.empty(); }
    void Clear();
    // Copies every property of other over the ones here.
    void Overlay(const MaterialPropertyBlock& other);

    // Grows on every change (renderers compare it to rebuild).
    std::uint64_t version() const { return version_; }

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::string, std::less<>> textures_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
