/*
 * Swaps a mode's own bullet update list into the shared SalvixBulletManager and puts the earlier
 * list back on destruction. BeginList starts the list, the mode can append to bulletUpdates, and
 * Install then hands it over.
 */
#include "game/modes/field/ModeBulletPasses.h"

#include <memory>

#include "game/bullets/pipeline/BulletCheckBoundManager.h"
#include "game/bullets/pipeline/BulletMoveManager.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"

namespace {
constexpr std::size_t kPassRoom = 9;
}  // namespace

void ModeBulletPasses::BeginList() {
    bulletUpdates.clear();
    bulletUpdates.reserve(kPassRoom);
    bulletUpdates.push_back(std::make_shared<BulletMoveManager>());
    bulletUpdates.push_back(
        std::make_shared<BulletCheckBoundManager>([] { return BulletFieldBounds::FromScene(); }));
}

void ModeBulletPasses::Install() {
    SalvixBulletManager* bullets = SalvixBulletManager::Instance();
    // Recorded by the first Install only: a second one would find this mode's own list there and
    // later restore that instead.
    if (!installed_) previous_ = bullets->bulletUpdates();
    installed_ = true;
    bullets->SetListUpdate(bulletUpdates);
}

void ModeBulletPasses::OnDestroy() {
    if (!installed_) return;
    installed_ = false;
    SalvixBulletManager* bullets = SalvixBulletManager::Peek();
    // Only our own list is taken down: another scene may have installed its own already.
    if (bullets && bullets->bulletUpdates() == bulletUpdates) bullets->SetListUpdate(previous_);
}
