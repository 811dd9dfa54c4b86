/*
 * Recolours a bullet's sprite from the shared Context state, both when the object is enabled and
 * on each formation update heard between Awake and OnDestroy.
 */
#include "game/bullets/shots/BulletColorNovice.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"

void BulletColorNovice::Awake() {
    EventGlobalManager::Instance()->OnUpdateFormation.AddListener(this, &BulletColorNovice::ChangeColor);
}

void BulletColorNovice::OnDestroy() {
    // Peek may give null, in which case there is no hub to unsubscribe from.
    if (EventGlobalManager* hub = EventGlobalManager::Peek())
        hub->OnUpdateFormation.RemoveListener(this, &BulletColorNovice::ChangeColor);
}

void BulletColorNovice::ChangeColor() {
    if (!sprBullet) return;
    sprBullet->SetColor(Context::isBlurNoviceBullet ? Context::colorBlurNoviceBullet
                                                    : engine::Color{1, 1, 1, 1});
}
