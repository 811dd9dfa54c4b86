/*
 * Turns a unit's stats into launched bullets. Init copies attack and critical values and finds the
 * muzzle; TakeBullet then draws a bullet from the pool and writes its damage, and ShotBullet adds
 * the rolled and elemental values before the base launches it. FireFanBullet chains these steps
 * for one way of a fan, with an optional homing target. The launch helpers depend on Init having
 * set both the unit and the muzzle.
 */
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/AbsPlayerMusicController.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/IDirectionHelper.h"
#include "game/battle/IFindEnemy.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/PlayerParameter.h"
#include "game/battle/find/FindEnemyFactory.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixUtil.h"

void SalvixBulletPlayerShot::Init(IObject* unit, int index) {
    SalvixBaseShot::Init(unit, index);
    playerController = dynamic_cast<AbsPlayerController*>(unit);
    // Clearing the muzzle first means that a failed binding leaves Bound() false, even if an
    // earlier Init had succeeded.
    m_TransShoot = nullptr;
    if (!playerController) {
        engine::LogError("A player shot needs a player unit to bind to");
        return;
    }
    idGroup = playerController->IdGroup;
    playerPara = playerController->playerParameter.get();
    m_music = playerController->gameObject()->GetComponent<AbsPlayerMusicController>();
    const InterfacePlayerController* view = playerController->interfaceController;
    if (!view || index < 0 || static_cast<std::size_t>(index) >= view->PositionAttack().size()) {
        // A unit with one muzzle accepts only index 0. A bad index leaves the muzzle null, yet
        // damage and critical values are still loaded below.
        engine::LogError("A player shot names muzzle " + std::to_string(index) + " that its unit lacks");
    } else {
        m_TransShoot = view->PositionAttack()[static_cast<std::size_t>(index)];
    }
    InitDamage();
    InitCritical();
}

void SalvixBulletPlayerShot::InitDamage() {
    // This is a copy, so a later change of ATK does not reach the shot until it is read again.
    // Without stats the damage is 0.
    m_Damage = (playerPara && playerPara->statAll) ? playerPara->statAll->ATK : 0.0f;
}

void SalvixBulletPlayerShot::InitCritical() {
    const HeroBaseStat* s = (playerPara && playerPara->statAll) ? playerPara->statAll.get() : nullptr;
    m_critRate = s ? s->CritRate : 0.0f;
    m_critDamage = s ? s->CritDmg : 0.0f;
}

void SalvixBulletPlayerShot::ShotBullet(SalvixBullet* bullet, float speed, float angle, bool homing,
                                        float timeHomming, engine::Transform* homingTarget,
                                        float homingAngleSpeed, bool wave, float waveSpeed,
                                        float waveRangeSize, float timeOffset) {
    if (!bullet) return;
    // Bullets are reused, so a critical value from an earlier flight must be cleared before the
    // draw.
    bullet->critDamage = 0.0f;
    if (m_critRate > 0.0f) {
        const int r = engine::Random::Range(0, 100);
        // The comparison is strict: with a rate of 25 a draw of 24 is critical and a draw of 25 is
        // not.
        if (m_critRate > static_cast<float>(r)) bullet->critDamage = m_critDamage;
    }
    const HeroBaseStat* s = (playerPara && playerPara->statAll) ? playerPara->statAll.get() : nullptr;
    bullet->element = playerPara ? playerPara->elementType : ELEMENT::NONE;
    // Drawn before the stats are tested, so a unit without stats uses up the same draw and the
    // seeded sequence does not shift.
    const int r2 = engine::Random::Range(0, 100);
    bullet->armorNegation = s && s->ArmorNegation > static_cast<float>(r2);
    bullet->extraDamage = s ? s->ExtraDmg : 0.0f;
    SalvixBaseShot::ShotBullet(bullet, speed, angle, homing, timeHomming, homingTarget, homingAngleSpeed,
                               wave, waveSpeed, waveRangeSize, timeOffset);
}

float SalvixBulletPlayerShot::TurnBySide(float angle) const {
    if (playerController && playerController->direction)
        return playerController->direction->GetRealDirection(angle);
    // Without a direction helper, group 0 keeps its angle and any other group is turned half a
    // circle: 90 becomes 270, and 270 becomes 450, which wraps to 90.
    return SalvixUtil::Get360Angle(angle + (idGroup == 0 ? 0.0f : 180.0f));
}

engine::Vector3 SalvixBulletPlayerShot::MuzzlePosition() const {
    // An unbound shot yields the origin; TakeBullet checks Bound() first, so it does not launch
    // from there.
    return m_TransShoot ? m_TransShoot->position() : engine::Vector3{};
}

engine::Quaternion SalvixBulletPlayerShot::ShotRotation() {
    return cachedTransform()->rotation();
}

void SalvixBulletPlayerShot::PlayShotSound() {
    if (isUseSound && m_music && audioShoot) m_music->PlayOneShot(audioShoot);
}

void SalvixBulletPlayerShot::MakeFinder(std::unique_ptr<IFindEnemy>& finder, TYPE_FIND_ENEMY type,
                                        bool tableA) const {
    // Both the type and the table decide whether the held finder can stay, since the same type can
    // map to another finder in table A. Init runs either way, so a kept finder follows the current
    // unit.
    if (!finder || !FindEnemyFactory::Fits(*finder, type, tableA))
        finder = FindEnemyFactory::Create(type, tableA);
    finder->Init(playerController);
}

IObject* SalvixBulletPlayerShot::FindTarget(IFindEnemy* finder) const {
    // A null result is an ordinary outcome, which FireFanBullet answers with a straight shot.
    if (!finder || !playerController || !playerController->Competitor) return nullptr;
    return finder->Find(*playerController->Competitor);
}

SalvixBullet* SalvixBulletPlayerShot::TakeBullet(engine::Quaternion rotation) {
    if (!Bound()) return nullptr;
    SalvixBullet* b = GetBullet(MuzzlePosition(), rotation, false);
    // Only the damage is set here; the critical, element and armour values are written by
    // ShotBullet, so a taken bullet must still pass through it.
    if (b) b->damage = m_Damage;
    return b;
}

bool SalvixBulletPlayerShot::FireFanBullet(int w, float centre, int wayNum, float betweenAngle,
                                           IFindEnemy* finder, float timeHomming, float homingSpeed,
                                           bool sound) {
    SalvixBullet* b = TakeBullet(ShotRotation());
    if (!b) return false;
    // The sound waits until a bullet is in hand, so an empty pool stays silent.
    if (sound) PlayShotSound();
    const float angle = TurnBySide(FanAngle(w, centre, wayNum, betweenAngle));
    // The search runs for each bullet, so the ways of one fan need not share a target.
    IObject* target = finder ? FindTarget(finder) : nullptr;
    if (target)
        ShotBullet(b, m_bulletSpeed, angle, true, timeHomming, target->mTrans, homingSpeed, false, 0, 0, 0);
    else
        ShotBullet(b, m_bulletSpeed, angle, false, 100, nullptr, 0, false, 0, 0, 0);
    AutoReleaseBullet(b);
    return true;
}
