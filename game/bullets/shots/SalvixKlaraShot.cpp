/*
 * Fires a fan of links and keeps each chain going from strike to strike. SpawnBulletAndShoot
 * launches the first links and subscribes to their ColliderEvent, which leads to ContinueShot with
 * the place, the bounces left and the units already aimed at. ContinueShot launches one new link
 * and subscribes to it in turn. The chain's history travels in the links' listExcept, not in this
 * shot, so several chains can run side by side.
 */
#include "game/bullets/shots/SalvixKlaraShot.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"
#include "game/battle/AbsPlayerController.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/bullets/shots/SalvixBulletKlara.h"

namespace {
// Used as the turning speed of a bounce in place of speedHomming, so that a link bends towards its
// new target almost at once.
constexpr float kBounceTurnRate = 999.0f;
}

void SalvixKlaraShot::Subscribe(SalvixBulletKlara& link, int bounces) {
    link.bouncingNumber = bounces;
    link.listener = this;
    // A bare pointer keeps the function small (no allocation per link); the
    // bullet raises it only while its listener lives.
    SalvixKlaraShot* self = this;
    link.ColliderEvent = [self](engine::Vector3 at, int left, const std::vector<int>& except) {
        self->ContinueShot(at, left, except);
    };
}

void SalvixKlaraShot::SpawnBulletAndShoot(int count) {
    temp_timeChange = m_timeStartChangeAngle;
    if (count <= 0) return;
    // Whether the fan has a middle bullet depends on m_wayNum, not on count: 4 ways, 10 degrees
    // apart about 180, start from 175.
    const float base = m_wayNum % 2 == 1 ? m_centerAngle : m_centerAngle - m_betweenAngle * 0.5f;
    for (int i = 0; i < count; ++i) {
        auto* link = dynamic_cast<SalvixBulletKlara*>(TakeBullet(ShotRotation()));
        // A null link means either no bullet or one of another type; both end the volley.
        if (!link) return;
        PlayShotSound();
        Subscribe(*link, boucing);
        const float angle = TurnBySide(SalvixUtil::GetShiftedAngle(i, base, m_betweenAngle));
        IObject* target = isHomming ? FindTarget(findEnemy.get()) : nullptr;
        // A reused bullet may still hold an earlier chain's units, so the list is emptied before
        // the first target goes in.
        link->listExcept.clear();
        if (target) {
            link->listExcept.push_back(target->gameObject()->GetInstanceID());
            ShotBullet(link, m_bulletSpeed, angle, true, m_timeHomming, target->mTrans, speedHomming, false,
                       0, 0, 0);
        } else {
            ShotBullet(link, m_bulletSpeed, angle, false, 100, nullptr, 0, false, 0, 0, 0);
        }
        AutoReleaseBullet(link);
    }
}

void SalvixKlaraShot::ContinueShot(engine::Vector3 position, int bouncesLeft,
                                   const std::vector<int>& except) {
    if (!playerController || !Bound()) return;
    SalvixBullet* taken = GetBullet(position, ShotRotation(), false);
    auto* link = dynamic_cast<SalvixBulletKlara*>(taken);
    if (!link) return;
    // This path takes its bullet by GetBullet at the strike's position, so the shot's damage is
    // set by hand.
    link->damage = m_Damage;
    Subscribe(*link, bouncesLeft);
    // Stands only when no next target is found: the link then flies straight off at a random angle
    // between 230 and 270, turned by the side.
    float angle = TurnBySide(engine::Random::Range(230.0f, 270.0f));
    link->listExcept = except;
    IObject* target = (findEnemy && playerController->Competitor)
                          ? findEnemy->Find(*playerController->Competitor, position, except)
                          : nullptr;
    if (target) {
        const engine::Vector3 to = target->transform()->position() - cachedTransform()->position();
        const float len = std::sqrt(to.x * to.x + to.y * to.y);
        // Angle from straight up, in degrees: an offset of (3, 4) has length 5, and acos(0.8) is
        // about 36.9. The clamp keeps rounding from pushing acos out of its domain, and a zero
        // length gives 0 instead of a division by zero.
        const float up = len > 0.0f ? std::acos(std::clamp(to.y / len, -1.0f, 1.0f)) * 57.29578f : 0.0f;
        angle = TurnBySide(up);
        // Added to the link's own copy, so the next bounce passes over this unit too.
        link->listExcept.push_back(target->gameObject()->GetInstanceID());
        ShotBullet(link, m_bulletSpeed, angle, isHomming, m_timeHomming, target->mTrans, kBounceTurnRate,
                   false, 0, 0, 0);
    } else {
        ShotBullet(link, m_bulletSpeed, angle, false, 100, nullptr, 0, false, 0, 0, 0);
    }
    // Takes except and not listExcept, which by now also holds the new target that this link has
    // to be able to hit.
    link->cacheObjectColliders = except;  // never strikes again a unit its chain aimed at before
    AutoReleaseBullet(link);
}
