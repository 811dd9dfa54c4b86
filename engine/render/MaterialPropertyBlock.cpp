/*
 * Keeps properties in three maps by type, so one name can hold a float, a colour and a texture at
 * once. Every mutating call raises version_, even when the stored value stays the same, so readers
 * can detect changes by comparing numbers. Getters return a default for a missing name and insert
 * nothing.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
    ++version_;
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    // The maps use std::less<>, so a string_view is looked up without building a string.
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    colors_.insert_or_assign(std::string(name), value);
    ++version_;
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::clear() : it->second;
}

void MaterialPropertyBlock::SetTexture(std::string_view name, std::string spriteName) {
    textures_.insert_or_assign(std::string(name), std::move(spriteName));
    ++version_;
}

std::string MaterialPropertyBlock::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? std::string() : it->second;
}

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    colors_.clear();
    textures_.clear();
    ++version_;
}

// On a shared name the value from other wins; names it lacks keep theirs.
void MaterialPropertyBlock::Overlay(const MaterialPropertyBlock& other) {
    for (const auto& [k, v] : other.floats_) floats_.insert_or_assign(k, v);
    for (const auto& [k, v] : other.colors_) colors_.insert_or_assign(k, v);
    for (const auto& [k, v] : other.textures_) textures_.insert_or_assign(k, v);
    ++version_;
}

}  // namespace engine
