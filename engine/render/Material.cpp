/*
 * Supplies the fallbacks: a white tint and one shared default material, built on first use.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

Color Material::color() const {
    // GetColor alone would return clear when unset.
    return props_.HasColor("_Color") ? props_.GetColor("_Color") : Color::white();
}

std::shared_ptr<Material> Material::Default() {
    static const auto material = std::make_shared<Material>();
    return material;
}

}  // namespace engine
