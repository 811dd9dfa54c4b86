/*
 * Keeps a registry of enabled renderers and manages each one's material, shared or copied on first
 * request. Registration follows OnEnable and OnDisable, so overrides must call them.
 */
#include "engine/render/Renderer.h"

#include "engine/objects/GameObject.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
std::uint64_t gSerial = 0;
}  // namespace

Renderer::Renderer() : sharedMaterial_(Material::Default()) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = m ? std::move(m) : Material::Default();
    ownsMaterial_ = false;
}

Material* Renderer::material() {
    if (!ownsMaterial_) {
        // From here on, changes to the former shared material no longer reach this renderer.
        auto copy = std::make_shared<Material>(*sharedMaterial_);
        copy->SetName(sharedMaterial_->name() + " (Instance)");
        sharedMaterial_ = std::move(copy);
        ownsMaterial_ = true;
    }
    return sharedMaterial_.get();
}

Color Renderer::materialTint() const {
    // The per-instance override beats the material's colour.
    if (block_.HasColor("_Color")) return block_.GetColor("_Color");
    return sharedMaterial_->color();
}

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), Vector3::zero());
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

void Renderer::OnEnable() {
    auto& all = Registry();
    // A fresh number on each enable records enable order, which the registry loses through
    // swap-removal.
    serial_ = ++gSerial;
    slot_ = static_cast<int>(all.size());
    all.push_back(this);
}

void Renderer::OnDisable() {
    auto& all = Registry();
    if (slot_ < 0 || slot_ >= static_cast<int>(all.size()) || all[slot_] != this) return;
    // Swap-remove: pooled objects toggle often; drawing sorts anyway.
    all[slot_] = all.back();
    // The moved renderer must learn its new slot. When this is the last entry it moves onto
    // itself, so slot_ is reset only afterwards.
    all[slot_]->slot_ = slot_;
    all.pop_back();
    slot_ = -1;
}

}  // namespace engine
