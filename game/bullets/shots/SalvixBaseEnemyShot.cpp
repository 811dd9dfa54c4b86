/*
 * Ties a shot pattern to an enemy and gives derived patterns their bullet, rotation and aiming
 * helpers. Init settles the element, then the template, then the muzzle, side and animator angle,
 * all read from the unit through m_owner. Later each bullet comes from TakeMuzzleBullet and leaves
 * through ShotBullet, which stamps the element on it. Init must therefore run before any bullet is
 * taken.
 */
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "game/battle/AbsEnemyMusicController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IEnemyShotOwner.h"
#include "game/battle/IFindPlayer.h"
#include "game/battle/IObject.h"
#include "game/battle/find/FindPlayerFactory.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/core/Context.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"

void SalvixBaseEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseShot::Init(unit, index);
    m_owner = dynamic_cast<IEnemyShotOwner*>(unit);
    // The owner's element wins only in ELEMENT_MODE; without an owner that mode falls through to
    // the campaign zone. With no profile or campaign either, element keeps the value it had.
    if (Context::modePlay == MODE_PLAY::ELEMENT_MODE && m_owner) {
        element = m_owner->ShotElement();
    } else if (UserProfile* profile = UserProfile::Peek(); profile && profile->Campaign) {
        element = profile->Campaign->GetElementByZone();
    }
    if (isEnemyShootUseBulletByZone && m_owner) {
        const int e = EnumToInt(m_owner->ShotElement());
        // Element e reads slot e - 1, so 1 to 4 map to slots 0 to 3. A value outside that range,
        // or an unnamed slot, leaves m_bulletTemplate as it was.
        if (e >= 1 && e <= static_cast<int>(bullet_Enemy.size()) && !bullet_Enemy[e - 1].name().empty())
            m_bulletTemplate = bullet_Enemy[static_cast<std::size_t>(e - 1)];
    }
    BindToEnemy(index);
}

void SalvixBaseEnemyShot::BindToEnemy(int index) {
    // Cleared first so that a failed bind cannot leave an earlier muzzle in place; with none,
    // TakeMuzzleBullet returns nullptr.
    m_TransShoot = nullptr;
    if (!character || !m_owner) {
        engine::LogError("An enemy shot needs an enemy unit to bind to");
        return;
    }
    idGroup = character->IdGroup;
    m_angleAnim = m_owner->ShotAnimatorAngle();
    const auto& muzzles = m_owner->ShotMuzzles();
    if (index < 0 || static_cast<std::size_t>(index) >= muzzles.size())
        engine::LogError("An enemy shot names muzzle " + std::to_string(index) + " that its enemy lacks");
    else
        m_TransShoot = muzzles[static_cast<std::size_t>(index)];
}

engine::Quaternion SalvixBaseEnemyShot::SpawnRotation() const {
    return (isUseParentRotate && m_TransShoot) ? m_TransShoot->rotation() : engine::Quaternion::identity();
}

void SalvixBaseEnemyShot::PlayShotSound() {
    if (!isUseSound || !audioShoot || !m_owner) return;
    if (AbsEnemyMusicController* music = m_owner->ShotSound()) music->PlayOneShot(audioShoot);
}

void SalvixBaseEnemyShot::ShotBullet(SalvixBullet* bullet, float speed, float angle, bool homing,
                                     float timeHomming, engine::Transform* homingTarget,
                                     float homingAngleSpeed, bool wave, float waveSpeed, float waveRangeSize,
                                     float timeOffset) {
    if (!bullet) return;
    // Set before the base call, so the element is in place when the bullet's Init and Shot run.
    bullet->element = element;
    SalvixBaseShot::ShotBullet(bullet, speed, angle, homing, timeHomming, homingTarget, homingAngleSpeed,
                               wave, waveSpeed, waveRangeSize, timeOffset);
}

SalvixBullet* SalvixBaseEnemyShot::TakeMuzzleBullet(engine::Quaternion rotation) {
    SalvixBullet* b = m_TransShoot ? GetBullet(m_TransShoot->position(), rotation, false) : nullptr;
    if (b) b->damage = m_Damage;
    return b;
}

engine::Quaternion SalvixBaseEnemyShot::MuzzleRotation() const {
    return m_TransShoot ? m_TransShoot->rotation() : engine::Quaternion::identity();
}

float SalvixBaseEnemyShot::ParentAngle(bool use, float angleAnim, float centre) const {
    if (!use || !character || !character->mTrans) return centre;
    // The sum is not wrapped to one turn: 30 + 180 + 270 returns 480.
    return angleAnim + centre + character->mTrans->eulerAngles().z;
}

std::shared_ptr<IFindPlayer> SalvixBaseEnemyShot::MakeFinder(TYPE_FIND_PLAYER type) const {
    std::shared_ptr<IFindPlayer> f = FindPlayerFactory::Instance().GetAlgori(type);
    if (f && character) f->Init(character);
    return f;
}

engine::Transform* SalvixBaseEnemyShot::FindTarget(IFindPlayer* finder) {
    AbsPlayerController* p = finder ? finder->Find() : nullptr;
    return p ? p->mTrans : nullptr;
}

void SalvixBaseEnemyShot::AimAtPlayer(IFindPlayer* finder, float& field, float fallback) {
    engine::Transform* target = FindTarget(finder);
    if (target && m_TransShoot) {
        field = SalvixUtil::GetZangleFromTwoPosition(m_TransShoot, target);
    } else {
        field = fallback;
        m_shooting = false;
    }
}
