/*
 * Shows a unit's remaining hit points by scaling a transform or filling an image. TakeDamage
 * reveals the bar and passes the share to ShowShare; CountDownShown hides it when the caller's
 * timer runs out.
 */
#include "game/battle/AbsHealthBar.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void AbsHealthBar::InitFirst(engine::Behaviour*) {
    mGameObj = gameObject();
    mTrans = transform();
    tempLocalScale = engine::Vector3::one();
}

void AbsHealthBar::Init() {
    SetStateHpBar(false);
}

void AbsHealthBar::SetStateHpBar(bool show) {
    if (go_healthBar) go_healthBar->SetActive(show);
}

void AbsHealthBar::TakeDamage(double currentHp, double maxHp) {
    if (!go_healthBar) return;
    if (!go_healthBar->activeSelf()) SetStateHpBar(true);
    // 30 of 120 gives 0.25 and -5 of 120 gives 0; a maximum of 0 also gives 0 instead of a
    // division by zero.
    double share = maxHp > 0.0 ? (currentHp > 0.0 ? currentHp : 0.0) / maxHp : 0.0;
    ShowShare(static_cast<float>(share));
}

void AbsHealthBar::ResetHP() {
    ShowShare(1.0f);
}

void AbsHealthBar::ShowShare(float share) {
    tempLocalScale.x = share;
    if (isUseScale) {
        if (transhealthFilter) transhealthFilter->SetLocalScale(tempLocalScale);
    } else if (imgHealth) {
        imgHealth->SetFillAmount(share);
    }
}

// The timer belongs to the caller, who must refill it on a hit to keep the bar up.
void AbsHealthBar::CountDownShown(float& timeShow) {
    if (!go_healthBar || !go_healthBar->activeSelf()) return;
    timeShow -= engine::Time::deltaTime();
    if (timeShow < 0.0f) SetStateHpBar(false);
}
