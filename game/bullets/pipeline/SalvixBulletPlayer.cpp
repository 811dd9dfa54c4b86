/*
 * Carries a player shooter's values from the shot to the target and keeps the bullet's depth in
 * line with the hero selection. Init binds the shooter and starts listening, Shot sets the depth
 * and resets the flight, and PosHommingTarget supplies the steering point while it flies. A
 * contact goes from OnCollider through OnColliderWithEnemy to TakeDamageEnemy, and a bullet that
 * does not pierce then returns to the pool. Selection events reach listening bullets through one
 * shared relay that walks the manager's list until OnDisable ends the listening.
 */
#include "game/bullets/pipeline/SalvixBulletPlayer.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IObject.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/ShotEffects.h"
#include "game/battle/TextDamage.h"
#include "game/bullets/pipeline/BulletHideController.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/config/GameEnumConverts.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"

namespace {

// A reserve and not a limit: a ninth target makes the vector grow.
constexpr std::size_t kHitRoom = 8;
constexpr int kFirstHeroCode = 12;
constexpr float kSelectedDepth = 5.0f;

// Owner and keys of the relay's listeners on the hub.
const char kSelectionRelay = 0;
// Both listeners share one owner address, and the key tells them apart. Only the address of
// kSelectionRelay matters, not its value.
constexpr std::uintptr_t kActiveKey = 1;
constexpr std::uintptr_t kDeactiveKey = 2;

void SetDepth(engine::Transform* t, float z) {
    const engine::Vector3 p = t->position();
    t->SetPosition({p.x, p.y, z});
}

// Every listed bullet that listens to the selection; the list is that of the
// enabled bullets, so a pooled bullet is never reached.
template <typename F>
void ForEachListening(F&& f) {
    // Peek does not create a manager; without one there are no listed bullets to reach.
    SalvixBulletManager* manager = SalvixBulletManager::Peek();
    if (!manager) return;
    const BulletList& list = manager->bulletList();
    // The cast gives null for emptied slots as well as for bullets of other classes, so both are
    // skipped.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* b = dynamic_cast<SalvixBulletPlayer*>(list[i])) f(*b);
}
}  // namespace

SalvixBulletPlayer::SalvixBulletPlayer() {
    // Room for the targets of a flight, so a bullet's first hits (it is
    // made ahead, before any battle) add nothing.
    cacheObjectColliders.reserve(kHitRoom);
}

// A listener per bullet would cost an allocation at every shot and a search
// of the channel at every release; one relay per channel walks the enabled
// bullets instead, and only when a unit is held or let go.
void SalvixBulletPlayer::ConnectRelay() {
    // Runs at every Init. The checks keep repeated calls from adding a second listener, which
    // would call every bullet twice, and they also put back a listener that has been removed.
    EventGlobalManager* hub = EventGlobalManager::Instance();
    if (!hub->OnActiveClickHero.HasListener(&kSelectionRelay, kActiveKey))
        hub->OnActiveClickHero.AddListener(&kSelectionRelay, kActiveKey, &RelayActiveSelectHero);
    if (!hub->OnDeactiveClickHero.HasListener(&kSelectionRelay, kDeactiveKey))
        hub->OnDeactiveClickHero.AddListener(&kSelectionRelay, kDeactiveKey, &RelayDeactiveSelectHero);
}

void SalvixBulletPlayer::RelayActiveSelectHero(HERO code) {
    ForEachListening([code](SalvixBulletPlayer& b) {
        if (b.m_listensSelection) b.OnActiveSelectHero(code);
    });
}

void SalvixBulletPlayer::RelayDeactiveSelectHero() {
    ForEachListening([](SalvixBulletPlayer& b) {
        if (b.m_listensSelection) b.OnDeactiveSelectHero();
    });
}

void SalvixBulletPlayer::InitFisrt() {
    SalvixBullet::InitFisrt();
    bulletHideController = GetComponent<BulletHideController>();
}

void SalvixBulletPlayer::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBullet::Init(shooter, side);
    // Stays null without a shooter or when the shooter is not a player unit. The bullet still
    // flies and collides then, but TakeDamageEnemy deals nothing.
    playerController = shooter ? shooter->GetComponent<AbsPlayerController>() : nullptr;
    if (shooter && !playerController)
        engine::LogError("SalvixBulletPlayer: the shooter '" + shooter->name() + "' is not a player unit");
    if (bulletParticle) bulletParticle->Play();
    ConnectRelay();
    // The relays test this flag, so a bullet that is listed but not yet initialised keeps its
    // depth.
    m_listensSelection = true;
}

void SalvixBulletPlayer::OnActiveSelectHero(HERO code) {
    // A bullet whose shooter is gone matches no code and moves back for any held unit.
    AbsPlayerController* shooter = playerController.get();
    if (shooter && shooter->codeName == code) return;
    SetDepth(cachedTransform(), kSelectedDepth);
}

void SalvixBulletPlayer::OnDeactiveSelectHero() {
    SetDepth(cachedTransform(), 0.0f);
}

void SalvixBulletPlayer::Shot(float speed, float angle, float accelSpeed, float accelTurn,
                              float accelTurnTime, bool homing, float timeHomming,
                              engine::Transform* homingTarget, float homingAngleSpeed, bool wave,
                              float waveSpeed, float waveRangeSize, bool pauseAndResume, float pauseTime,
                              float resumeTime, bool canSpeedTurnBack, float speedBulletWhenStop,
                              float timeDelayHomming, float timeOffset, bool canReflect, bool canChangeAngle,
                              float timeStartChangeAngle, float angleChange) {
    // Catches up with a selection made before this shot, which the relay could not report to this
    // bullet. A selected unit with code 11 leaves the bullet at depth 0 here, one with code 12
    // moves it back unless it is the shooter. Without a shooter, any selected hero from 12 up
    // counts as another unit.
    AbsPlayerController* selected = Context::selectedHero.get();
    const bool behind = selected && static_cast<int>(selected->codeName) >= kFirstHeroCode &&
                        selected != playerController.get();
    SetDepth(cachedTransform(), behind ? kSelectedDepth : 0.0f);
    SalvixBullet::Shot(speed, angle, accelSpeed, accelTurn, accelTurnTime, homing, timeHomming, homingTarget,
                       homingAngleSpeed, wave, waveSpeed, waveRangeSize, pauseAndResume, pauseTime,
                       resumeTime, canSpeedTurnBack, speedBulletWhenStop, timeDelayHomming, timeOffset,
                       canReflect, canChangeAngle, timeStartChangeAngle, angleChange);
    // Gives the steering point a value for this flight before the first target query.
    if (homingTarget) posTarget = homingTarget->position();
    // Without this, a reused piercing bullet would pass through units it hit on its last flight.
    // Clearing keeps the reserved room.
    cacheObjectColliders.clear();
    if (bulletHideController) bulletHideController->SetHide();
}

engine::Vector3 SalvixBulletPlayer::PosHommingTarget() {
    // The comparison includes equality, so even with a homing time of 0 the first query still
    // reads the target. Without an active target the point lies far out along the side's
    // direction; it is a world position, not an offset from the bullet.
    if (CountTimeHomming() <= TimeHomming()) {
        posTarget = HomingTargetActive() ? HommingTarget()->position()
                                         : GameEnumConverts::HomingDirection(idGroup) * 100.0f;
    } else {
        // A point still ahead in the direction of fire is not chased.
        const float x = cachedTransform()->position().x;
        // The point no longer moves here. For group 0 with the bullet at x 2, a point at x 6 is
        // ahead, so homing ends and the heading stays; a point at x 1 is behind and is left to
        // StopHomingNear. Group 1 mirrors this.
        if ((idGroup == 0 && posTarget.x > x) || (idGroup == 1 && posTarget.x < x)) m_homing = false;
        StopHomingNear(posTarget);
    }
    return posTarget;
}

void SalvixBulletPlayer::OnCollider(IObject* unit) {
    if (unit && unit->HpCurrent() > 0) OnColliderWithEnemy(unit);
}

// Relies on the caller for a unit that is not null and has hit points left; OnCollider checks
// both.
void SalvixBulletPlayer::OnColliderWithEnemy(IObject* unit) {
    const std::int32_t targetId = unit->gameObject()->GetInstanceID();
    if (isPiercing) {
        if (std::find(cacheObjectColliders.begin(), cacheObjectColliders.end(), targetId) !=
            cacheObjectColliders.end())
            return;
        // A piercing hit shows its effect at the target, while a hit that ends the flight shows it
        // at the bullet.
        const engine::Vector3 at = unit->transform()->position();
        PoolObjectManager::Spawn(&PoolObjectManager::effHitEnemy, {at.x, at.y, -1});
        // Noted before the damage, so another contact with this unit while the damage runs would
        // already be ignored.
        cacheObjectColliders.push_back(targetId);
        TakeDamageEnemy(unit);
        return;
    }
    const engine::Vector3 at = transform()->position();
    PoolObjectManager::Spawn(&PoolObjectManager::effHitEnemy, {at.x, at.y, -1});
    cacheObjectColliders.push_back(targetId);
    TakeDamageEnemy(unit);
    // Comes last because the damage call still needs this flight's shooter and values.
    SalvixObjectPool::Instance()->ReleaseBullet(this, false);
}

void SalvixBulletPlayer::TakeDamageEnemy(IObject* unit) {
    AbsPlayerController* shooter = playerController.get();
    // Only the damage is dropped: the caller has already shown the hit effect and still releases a
    // bullet that does not pierce.
    if (!shooter) return;
    const std::int32_t id = shooter->gameObject()->GetInstanceID();
    instanceID = id;
    // The shooter's code and object id go along, so the hit can be credited to it; enemy bullets
    // pass HERO::NONE and 0 instead.
    unit->HP(damage, element, extraDamage, armorNegation, critDamage, shooter->codeName, id);
}

void SalvixBulletPlayer::SpawnFx(engine::Vector3 position) {
    ShotEffects::Spawn(fx, position, engine::Quaternion::identity());
}

// The number comes from the damage field and not from what HP took off, so extraDamage and
// critDamage do not show in it.
void SalvixBulletPlayer::SpawnTakeDamage(engine::Vector3 position) {
    if (PoolObjectManager* pool = PoolObjectManager::Peek())
        pool->GetTakeDamage(TextDamage::ToShown(damage), position, engine::Color::white());
}

void SalvixBulletPlayer::SpawnCriDamage(engine::Vector3 position, float /*amount*/) {
    if (PoolObjectManager* pool = PoolObjectManager::Peek())
        pool->GetTakeDamage(TextDamage::ToShown(damage), position, engine::Color::yellow());
}

void SalvixBulletPlayer::OnDisable() {
    // Cleared before the base class runs, so a selection event raised during the disabling no
    // longer moves this bullet, even if it is still listed. The next Init sets it again and
    // restarts the trail stopped below.
    m_listensSelection = false;
    SalvixBullet::OnDisable();
    if (bulletParticle) bulletParticle->Stop();
}
