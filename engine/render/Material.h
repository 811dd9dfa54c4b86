#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// A shader by name with its property values. Renderers share one Material
// (sharedMaterial) until a renderer asks for its own copy (material()).
// The drawn tint of a sprite is its colour times "_Color" when set.
class Material {
  public:
    explicit Material(std::string name = "Sprites-Default", std::string shader = "Sprites/Default");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }

    // "_Color" (white when unset).
    Color color() const;
    void SetColor(Color c) { props_.SetColor("_Color", c); }
    // "_MainTex" (a sprite name; empty when unset).
    std::string mainTexture() const { return props_.GetTexture("_MainTex"); }
    void SetMainTexture(std::string spriteName) { props_.SetTexture("_MainTex", std::move(spriteName)); }

    void SetFloat(std::string_view name, float v) { props_.SetFloat(name, v); }
    float GetFloat(std::string_view name) const { return props_.GetFloat(name); }
    void SetColor(std::string_view name, Color c) { props_.SetColor(name, c); }
    Color GetColor(std::string_view name) const { return props_.GetColor(name); }
    void SetTexture(std::string_view name, std::string sprite) { props_.SetTexture(name, std::move(sprite)); }
    std::string GetTexture(std::string_view name) const { return props_.GetTexture(name); }
    bool HasProperty(std::string_view name) const { return props_.HasProperty(name); }

    const MaterialPropertyBlock& properties() const { return props_; }

    // The material renderers get when none is set (one per process).
    static std::shared_ptr<Material> Default();

  private:
    std::string name_;
    std::string shader_;
    MaterialPropertyBlock props_;
};

}  // namespace engine
