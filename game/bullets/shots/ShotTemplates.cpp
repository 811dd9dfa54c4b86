/*
 * Turns the JSON rows of bullets and shot patterns into registered factories. RegisterAll loads
 * the bullets, then the player and enemy patterns, then checks nested shots, and each stage adds
 * to one shared Registry. A row's class fields are first read onto a component of a probe object,
 * so mistakes are reported at load; the same readers run again, with their messages dropped, when
 * a bullet or pattern is built. The order counts: pattern rows look up bullets by name, and the
 * nested-shot check needs both tables. Clear undoes the registrations and empties the Registry.
 */
#include "game/bullets/shots/ShotTemplates.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/ShotEffects.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/battle/fx/AutoDestroy.h"
#include "game/bullets/pipeline/BulletHideController.h"
#include "game/bullets/pipeline/SalvixBulletEnemy.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"
#include "game/bullets/shots/AttackControllers.h"
#include "game/bullets/shots/BulletColorNovice.h"
#include "game/bullets/shots/LaserEnemy.h"
#include "game/bullets/shots/LaserPlayer.h"
#include "game/bullets/shots/PurpleLightning.h"
#include "game/bullets/shots/SalvixAgentKShot.h"
#include "game/bullets/shots/SalvixAheadEnemyShot.h"
#include "game/bullets/shots/SalvixBlackHoleShot.h"
#include "game/bullets/shots/SalvixBladeDancerShoot.h"
#include "game/bullets/shots/SalvixBulletAngelRina.h"
#include "game/bullets/shots/SalvixBulletBlackHawk.h"
#include "game/bullets/shots/SalvixBulletGon.h"
#include "game/bullets/shots/SalvixBulletHorus.h"
#include "game/bullets/shots/SalvixBulletIsabelle.h"
#include "game/bullets/shots/SalvixBulletJoker.h"
#include "game/bullets/shots/SalvixBulletKlara.h"
#include "game/bullets/shots/SalvixBulletLingLing.h"
#include "game/bullets/shots/SalvixBulletMonk.h"
#include "game/bullets/shots/SalvixBulletPierre.h"
#include "game/bullets/shots/SalvixBulletPikaLightning.h"
#include "game/bullets/shots/SalvixBulletRica.h"
#include "game/bullets/shots/SalvixBulletScale.h"
#include "game/bullets/shots/SalvixBulletTori.h"
#include "game/bullets/shots/SalvixBulletV.h"
#include "game/bullets/shots/SalvixBulletViolet.h"
#include "game/bullets/shots/SalvixBulletVioletSub.h"
#include "game/bullets/shots/SalvixBulletYura.h"
#include "game/bullets/shots/SalvixCircleEnemyShot.h"
#include "game/bullets/shots/SalvixCircleShot.h"
#include "game/bullets/shots/SalvixFiaShot.h"
#include "game/bullets/shots/SalvixHoleCircleEnemyShot.h"
#include "game/bullets/shots/SalvixHoleCircleLockOnShot.h"
#include "game/bullets/shots/SalvixHoleCircleShot.h"
#include "game/bullets/shots/SalvixHomingShot.h"
#include "game/bullets/shots/SalvixHommingEnemyShot.h"
#include "game/bullets/shots/SalvixHommingPlayerShot.h"
#include "game/bullets/shots/SalvixJeenShot.h"
#include "game/bullets/shots/SalvixJoyLaserShot.h"
#include "game/bullets/shots/SalvixJuggernautShot.h"
#include "game/bullets/shots/SalvixKlaraShot.h"
#include "game/bullets/shots/SalvixLaserPlayerShot.h"
#include "game/bullets/shots/SalvixLinearEnemyLockOnShot.h"
#include "game/bullets/shots/SalvixLinearEnemyShot.h"
#include "game/bullets/shots/SalvixLinearLockOnShot.h"
#include "game/bullets/shots/SalvixLinearShot.h"
#include "game/bullets/shots/SalvixLockOnPlayerShot.h"
#include "game/bullets/shots/SalvixMonkShot.h"
#include "game/bullets/shots/SalvixNinaShot.h"
#include "game/bullets/shots/SalvixNoneShot.h"
#include "game/bullets/shots/SalvixNwayEnemyShot.h"
#include "game/bullets/shots/SalvixNwayLockOnShot.h"
#include "game/bullets/shots/SalvixNwayPlayerShot.h"
#include "game/bullets/shots/SalvixNwayShot.h"
#include "game/bullets/shots/SalvixOutsideEnemyShot.h"
#include "game/bullets/shots/SalvixOverTakeNwayEnemyShot.h"
#include "game/bullets/shots/SalvixOverTakeNwayLockOnShot.h"
#include "game/bullets/shots/SalvixOverTakeNwayShot.h"
#include "game/bullets/shots/SalvixPaintEnemyShot.h"
#include "game/bullets/shots/SalvixPaintLockOnShot.h"
#include "game/bullets/shots/SalvixPaintShot.h"
#include "game/bullets/shots/SalvixPeniShot.h"
#include "game/bullets/shots/SalvixPikaLightningShot.h"
#include "game/bullets/shots/SalvixRandomAngleBossShot.h"
#include "game/bullets/shots/SalvixRandomAnglePlayerShot.h"
#include "game/bullets/shots/SalvixRandomEnemyShot.h"
#include "game/bullets/shots/SalvixRandomLockOnShot.h"
#include "game/bullets/shots/SalvixRandomNwayEnemyShot.h"
#include "game/bullets/shots/SalvixRandomPositionEnemyShot.h"
#include "game/bullets/shots/SalvixRandomShot.h"
#include "game/bullets/shots/SalvixRandomSpiralMultiShot.h"
#include "game/bullets/shots/SalvixRandomSpiralShot.h"
#include "game/bullets/shots/SalvixRazeShot.h"
#include "game/bullets/shots/SalvixSinWaveBulletEnemyShot.h"
#include "game/bullets/shots/SalvixSinWaveBulletNwayLockOnShot.h"
#include "game/bullets/shots/SalvixSinWaveBulletNwayShot.h"
#include "game/bullets/shots/SalvixSinWavePlayerShot.h"
#include "game/bullets/shots/SalvixSpiralMultiNwayEnemyShot.h"
#include "game/bullets/shots/SalvixSpiralMultiNwayShot.h"
#include "game/bullets/shots/SalvixSpiralMultiShot.h"
#include "game/bullets/shots/SalvixSpiralNwayEnemyShoot.h"
#include "game/bullets/shots/SalvixSpiralNwayShot.h"
#include "game/bullets/shots/SalvixSpiralShot.h"
#include "game/bullets/shots/SalvixSpreadNwayLockOnShot.h"
#include "game/bullets/shots/SalvixSpreadNwayShot.h"
#include "game/bullets/shots/SalvixToraShot.h"
#include "game/bullets/shots/SalvixWavingNwaveEnemyShot.h"
#include "game/bullets/shots/SalvixWavingNwayLockOnShot.h"
#include "game/bullets/shots/SalvixWavingNwayShot.h"
#include "game/config/ConfigReader.h"

namespace {

// Reads one key into a field and passes the field's present value as the fallback, so the defaults
// live in the member initialisers of the shot classes and not here. The type to read is deduced
// from the field. The key strings are the row format: respelling one changes what the rows must
// say, even where the member name looks odd.
template <typename T>
void F(ConfigObject& o, std::string_view key, T& field) {
    field = o.Get<T>(key, field);
}

// The settings that each pattern class inherits from SalvixBaseShot. MakeApplier runs this before
// the class's own Read, so a Read may test or replace what was set here, as ReadEnemyBase does
// with m_bulletTemplate.
void ReadBase(ConfigObject& o, SalvixBaseShot& s) {
    F(o, "m_bulletNum", s.m_bulletNum);
    F(o, "m_angle", s.m_angle);
    F(o, "m_bulletSpeed", s.m_bulletSpeed);
    F(o, "m_canBackBullet", s.m_canBackBullet);
    F(o, "m_accelerationSpeed", s.m_accelerationSpeed);
    F(o, "m_accelerationTurn", s.m_accelerationTurn);
    F(o, "m_accelerationTurnTime", s.m_accelerationTurnTime);
    F(o, "m_usePauseAndResume", s.m_usePauseAndResume);
    F(o, "m_pauseTime", s.m_pauseTime);
    F(o, "m_resumeTime", s.m_resumeTime);
    F(o, "m_speedBulletWhenStop", s.m_speedBulletWhenStop);
    F(o, "m_useAutoRelease", s.m_useAutoRelease);
    F(o, "m_autoReleaseTime", s.m_autoReleaseTime);
    F(o, "m_timeDelayHomming", s.m_timeDelayHomming);
    F(o, "m_canReflect", s.m_canReflect);
    F(o, "m_canChangeAngle", s.m_canChangeAngle);
    F(o, "m_timeStartChangeAngle", s.m_timeStartChangeAngle);
    F(o, "m_angleChange", s.m_angleChange);
    F(o, "m_timeBetweenChange", s.m_timeBetweenChange);
    F(o, "m_canChangeAngleOnWave", s.m_canChangeAngleOnWave);
    F(o, "isUseSound", s.isUseSound);
    F(o, "isPlaySoundOneShot", s.isPlaySoundOneShot);
}

// The fan fields that the player fan, the sine wave and the hero volleys share.
template <typename S>
void ReadFan(ConfigObject& o, S& s) {
    F(o, "m_wayNum", s.m_wayNum);
    F(o, "m_centerAngle", s.m_centerAngle);
    F(o, "m_betweenAngle", s.m_betweenAngle);
}

// For classes that name both members exactly so. SalvixJuggernautShot and SalvixRandomEnemyShot
// spell theirs differently and read them under their own keys.
template <typename S>
void ReadHoming(ConfigObject& o, S& s) {
    F(o, "m_timeHomming", s.m_timeHomming);
    F(o, "speedHomming", s.speedHomming);
}

// Used by two player patterns and by SalvixNwayEnemyShot; the other enemy line classes read the
// same four keys through ReadEnemyLines.
template <typename S>
void ReadLines(ConfigObject& o, S& s) {
    F(o, "m_nextLineDelay", s.m_nextLineDelay);
    F(o, "m_isUseArrayDelay", s.m_isUseArrayDelay);
    F(o, "m_arrayDelay", s.m_arrayDelay);
    F(o, "m_delayFirstWave", s.m_delayFirstWave);
}

// First of the Read overloads, one for each class in Appliers. MakeApplier picks the overload by
// the concrete type, and because these sit in an unnamed namespace it finds only those declared
// above it. A derived class without an overload of its own would silently get that of its base,
// and its extra fields would not be read.
void Read(ConfigObject& o, SalvixNwayPlayerShot& s) {
    ReadFan(o, s);
    ReadLines(o, s);
    ReadHoming(o, s);
    F(o, "isHomming", s.isHomming);
    F(o, "typeFindEnemy", s.typeFindEnemy);
}

// An effect of shots/Effects.json; a name that is none is an error.
void Effect(ConfigObject& o, std::string_view key, engine::Template& field) {
    // The field's present name is the fallback. An empty name passes and gives an empty template,
    // so a reader that must have an effect tests for that afterwards. An unknown name is reported
    // and leaves the field as it was.
    const std::string name = o.Get<std::string>(key, field.name());
    if (!name.empty() && !ShotEffects::Has(name))
        o.Error(std::string(key), "\"" + name + "\" is no effect of " + ShotEffects::kFile);
    else
        field = engine::Template(name);
}

void Read(ConfigObject& o, SalvixLinearPlayerShot& s) {
    F(o, "m_betweenDelay", s.m_betweenDelay);
    F(o, "m_delayFirstWave", s.m_delayFirstWave);
    F(o, "isUseEffectShoot", s.isUseEffectShoot);
    Effect(o, "objEffectShoot", s.objEffectShoot);
    F(o, "isEffectShootFollowPosAttack", s.isEffectShootFollowPosAttack);
    F(o, "isEffectShootDelayFirstWave", s.isEffectShootDelayFirstWave);
    // Tests the values in effect after reading, not the keys, so a class default that switches the
    // effect on is held to the same rule.
    if (s.isUseEffectShoot && s.objEffectShoot.name().empty())
        o.Error("objEffectShoot", "must name the muzzle effect when isUseEffectShoot is set");
}

void Read(ConfigObject& o, SalvixBladeDancerShoot& s) {
    // The cast picks the base overload, which reads the linear fields first. Without it this
    // function would call itself without end.
    Read(o, static_cast<SalvixLinearPlayerShot&>(s));
    Effect(o, "sliceFxTemplate", s.sliceFxTemplate);
    if (s.sliceFxTemplate.name().empty()) o.Error("sliceFxTemplate", "must name the slice effect");
}

// Where a volley starts: a point of the unit, [x, y] from its origin.
void ReadSpawnPos(ConfigObject& o, SalvixBaseShot& s, engine::Transform*& field) {
    std::vector<float> at = o.GetArray<float>("spawnBulletPos", {});
    // No key, or an empty list, keeps whatever point the class already has.
    if (at.empty()) return;
    if (at.size() != 2) {
        o.Error("spawnBulletPos", "expected [x, y] from the unit");
        return;
    }
    // The point is parented to the object that holds the shot: the probe while a row is checked,
    // the real unit when the pattern is made. Each build therefore gets a point of its own that
    // moves with its unit.
    engine::GameObject* point = engine::GameObject::Create("SpawnBulletPos", s.gameObject()->transform());
    point->transform()->SetLocalPosition({at[0], at[1], 0.0f});
    field = point->transform();
}

void Read(ConfigObject& o, SalvixBlackHoleShot& s) {
    F(o, "scaleSize", s.scaleSize);
    ReadSpawnPos(o, s, s.spawnBulletPos);
}

void Read(ConfigObject& o, SalvixLockOnPlayerShot& s) {
    Read(o, static_cast<SalvixLinearPlayerShot&>(s));
    F(o, "typeFindEnemy", s.typeFindEnemy);
    // The linear reader knows no array delays, so these two keys are added here.
    F(o, "m_isUseArrayDelay", s.m_isUseArrayDelay);
    F(o, "m_arrayDelay", s.m_arrayDelay);
}

void Read(ConfigObject& o, SalvixHommingPlayerShot& s) {
    ReadHoming(o, s);
    F(o, "isLockOnShot", s.isLockOnShot);
    F(o, "typeFindEnemy", s.typeFindEnemy);
    F(o, "m_delayFirstWave", s.m_delayFirstWave);
    F(o, "isChangeTargetOnShot", s.isChangeTargetOnShot);
}

void Read(ConfigObject& o, SalvixRazeShot& s) {
    Read(o, static_cast<SalvixHommingPlayerShot&>(s));
    Effect(o, "objEffect", s.objEffect);
}

void Read(ConfigObject& o, SalvixRandomAnglePlayerShot& s) {
    std::vector<float> range = o.GetArray<float>("angleRangle", {s.angleRangle.x, s.angleRangle.y});
    // Equal ends pass: [90, 90] is taken, while [90, 45] is reported and the class's own range
    // stays.
    if (range.size() == 2 && range[0] <= range[1])
        s.angleRangle = {range[0], range[1]};
    else
        o.Error("angleRangle", "expected [minimum, maximum]");
    ReadHoming(o, s);
    F(o, "m_betweenDelay", s.m_betweenDelay);
    F(o, "m_delayFirstWave", s.m_delayFirstWave);
    F(o, "isHomming", s.isHomming);
    F(o, "typeFindEnemy", s.typeFindEnemy);
    F(o, "selfRoot", s.selfRoot);
}

void Read(ConfigObject& o, SalvixSinWavePlayerShot& s) {
    ReadFan(o, s);
    ReadLines(o, s);
    F(o, "typeFindEnemy", s.typeFindEnemy);
    F(o, "m_waveRangeSize", s.m_waveRangeSize);
    F(o, "m_waveSpeed", s.m_waveSpeed);
    F(o, "m_aiming", s.m_aiming);
    F(o, "isUseParentAngle", s.isUseParentAngle);
    F(o, "angleAnim", s.angleAnim);
}

// Shared by the hero volleys whose members carry these same names. Each still needs a small Read
// overload, since that is the name MakeApplier calls, and SalvixKlaraShot's adds checks of its
// own.
template <typename S>
void ReadVolley(ConfigObject& o, S& s) {
    ReadFan(o, s);
    ReadHoming(o, s);
    F(o, "isHomming", s.isHomming);
    F(o, "typeFindEnemy", s.typeFindEnemy);
}
void Read(ConfigObject& o, SalvixAgentKShot& s) {
    ReadVolley(o, s);
}
void Read(ConfigObject& o, SalvixJeenShot& s) {
    ReadVolley(o, s);
}
void Read(ConfigObject& o, SalvixKlaraShot& s) {
    ReadVolley(o, s);
    F(o, "boucing", s.boucing);
    // Looks at the value after reading, so a row that leaves isHomming out passes only if the
    // class default is true.
    if (!s.isHomming) o.Error("isHomming", "must be set: the bounces need the finder");
    if (s.typeFindEnemy != TYPE_FIND_ENEMY::NEAREST)
        o.Error("typeFindEnemy", "must be NEAREST: only that finder answers the bounce query");
}

// A record's own fields, as (key, member) pairs.
template <typename S>
void Fields(ConfigObject&, S&) {}
// Takes one key and member off the front, reads it, and calls itself on the rest until the empty
// overload above ends the chain. M is deduced anew for each pair, so one call can mix integers,
// floats, flags, enums and lists. A key without its member does not compile, but a key next to the
// wrong member of a readable type does, so keep the pairs together when editing.
template <typename S, typename M, typename... Rest>
void Fields(ConfigObject& o, S& s, std::string_view key, M member, Rest... rest) {
    F(o, key, s.*member);
    Fields(o, s, rest...);
}

// With ordered set the pair is a range and must not fall: [2, 1] is refused as a range but
// accepted as a plain [x, y]. On an error the field keeps the value it had.
void ReadPair(ConfigObject& o, std::string_view key, engine::Vector2& field, bool ordered) {
    std::vector<float> v = o.GetArray<float>(key, {field.x, field.y});
    if (v.size() == 2 && (!ordered || v[0] <= v[1]))
        field = {v[0], v[1]};
    else
        o.Error(std::string(key), ordered ? "expected [lowest, highest]" : "expected [x, y]");
}

void Read(ConfigObject& o, SalvixPeniShot& s) {
    using S = SalvixPeniShot;
    Fields(o, s, "m_randomCenterAngle", &S::m_randomCenterAngle, "m_randomRangeSize", &S::m_randomRangeSize,
           "timeBetween", &S::timeBetween);
    s.m_arrayShot = o.GetArray<int>("m_arrayShot", s.m_arrayShot);
    if (s.m_arrayShot.empty()) o.Error("m_arrayShot", "must hold the bullets of at least one group");
    Effect(o, "objEffect", s.objEffect);
}
void Read(ConfigObject& o, SalvixJuggernautShot& s) {
    using S = SalvixJuggernautShot;
    Fields(o, s, "typeFindEnemy", &S::typeFindEnemy, "timeBetween", &S::timeBetween, "angleBetween",
           &S::angleBetween, "timeHomming", &S::timeHomming, "speedHomming", &S::speedHomming);
}
void Read(ConfigObject& o, SalvixNinaShot& s) {
    using S = SalvixNinaShot;
    Fields(o, s, "speedFake", &S::speedFake, "typeFindEnemy", &S::typeFindEnemy, "delayShoot",
           &S::delayShoot);
    // The fallback is empty rather than the class's value, so every row must name this bullet
    // itself. Template::Has can only find the rows of shots/Bullets.json once they are registered,
    // which is why RegisterAll loads the bullets before the patterns.
    const std::string fake = o.Get<std::string>("bulletTemplateFake", "");
    if (fake.empty() || !engine::Template::Has(fake))
        o.Error("bulletTemplateFake", "must name the aiming bullet, a bullet of shots/Bullets.json");
    else
        s.bulletTemplateFake = engine::Template(fake);
    const std::string real = o.Get<std::string>("audioShootReal", "");
    // Asked for on the probe and again on each build, unlike a row's Sound, which LoadPatterns
    // loads once and shares among the instances.
    if (!real.empty()) s.audioShootReal = engine::AudioClip::Load(real);
}
void Read(ConfigObject& o, SalvixPikaLightningShot& s) {
    using S = SalvixPikaLightningShot;
    Fields(o, s, "typeFindEnemy", &S::typeFindEnemy, "fireRateLightning", &S::fireRateLightning,
           "fireRateTakeDamageEnemy", &S::fireRateTakeDamageEnemy, "damageMulti", &S::damageMulti);
    if (s.typeFindEnemy != TYPE_FIND_ENEMY::NEAREST)
        o.Error("typeFindEnemy", "must be NEAREST: only that finder answers the chain's query");
}
void Read(ConfigObject& o, SalvixMonkShot& s) {
    F(o, "typeFindEnemy", s.typeFindEnemy);
}
void Read(ConfigObject& o, SalvixToraShot& s) {
    using S = SalvixToraShot;
    Effect(o, "muzzleTemplate", s.muzzleTemplate);
    Fields(o, s, "muzzleOffsetInitial", &S::muzzleOffsetInitial, "muzzleOffsetRange", &S::muzzleOffsetRange,
           "muzzleMoveSpeed", &S::muzzleMoveSpeed, "attackCooldown", &S::attackCooldown);
    // With a range of 0 every step in FindNextMuzzleMove would count as reaching the limit, and
    // the muzzle would turn round on each call. A cooldown of 0, by contrast, is allowed:
    // DealDamage then strikes on every firing frame.
    if (s.muzzleOffsetRange <= 0.0f) o.Error("muzzleOffsetRange", "expected a half-height above 0");
    if (s.attackCooldown < 0.0f) o.Error("attackCooldown", "expected seconds of 0 or more");
}
void Read(ConfigObject& o, SalvixFiaShot& s) {
    ReadPair(o, "angleRangle", s.angleRangle, true);
    F(o, "delayWave", s.delayWave);
}

// Pictures of the text patterns, read once by name.
std::map<std::string, std::shared_ptr<const std::string>, std::less<>>& Pictures() {
    // Holds shared pointers, so Clear can empty the map while shots already built keep their
    // picture. The transparent comparison lets a lookup use other string types without making a
    // std::string.
    static std::map<std::string, std::shared_ptr<const std::string>, std::less<>> pictures;
    return pictures;
}

// Patterns that name the same picture end up sharing one string. With no name the field is left
// alone. A text that fails to load is reported and not remembered, so the next build that names it
// tries again.
void ReadPicture(ConfigObject& o, std::shared_ptr<const std::string>& field) {
    const std::string name = o.Get<std::string>("m_paintDataText", "");
    if (name.empty()) return;
    auto& cache = Pictures();
    if (auto it = cache.find(name); it != cache.end()) {
        field = it->second;
        return;
    }
    std::optional<std::string> text = engine::Resources::LoadText(name);
    if (!text) {
        o.Error("m_paintDataText", "\"" + name + "\" is no text asset");
        return;
    }
    // The lookup above has just shown the name to be absent, so emplace inserts and the pointer
    // taken from its result is the new text.
    field = cache.emplace(name, std::make_shared<const std::string>(std::move(*text))).first->second;
}

// For SalvixHomingShot and the lock-on forms, whose classes have both members under these names.
template <typename S>
void ReadTarget(ConfigObject& o, S& s) {
    Fields(o, s, "m_setTargetFromTag", &S::m_setTargetFromTag, "m_targetTagName", &S::m_targetTagName);
}

// Nothing to read beyond ReadBase, but the overload must exist because MakeApplier calls Read for
// each class.
void Read(ConfigObject&, SalvixCircleShot&) {}
void Read(ConfigObject& o, SalvixHoleCircleShot& s) {
    Fields(o, s, "m_holeCenterAngle", &SalvixHoleCircleShot::m_holeCenterAngle, "m_holeSize",
           &SalvixHoleCircleShot::m_holeSize);
}
void Read(ConfigObject& o, SalvixLinearShot& s) {
    Fields(o, s, "m_betweenDelay", &SalvixLinearShot::m_betweenDelay, "m_delayFirstWave",
           &SalvixLinearShot::m_delayFirstWave);
}
void Read(ConfigObject& o, SalvixNwayShot& s) {
    using S = SalvixNwayShot;
    Fields(o, s, "m_wayNum", &S::m_wayNum, "m_centerAngle", &S::m_centerAngle, "m_betweenAngle",
           &S::m_betweenAngle, "m_nextLineDelay", &S::m_nextLineDelay);
}
void Read(ConfigObject& o, SalvixOverTakeNwayShot& s) {
    using S = SalvixOverTakeNwayShot;
    Fields(o, s, "m_wayNum", &S::m_wayNum, "m_centerAngle", &S::m_centerAngle, "m_betweenAngle",
           &S::m_betweenAngle, "m_diffSpeed", &S::m_diffSpeed, "m_shiftAngle", &S::m_shiftAngle,
           "m_nextLineDelay", &S::m_nextLineDelay);
}
// No line delay here: SalvixSpreadNwayShot fires all its lines in a single call, so there is no
// wait to set.
void Read(ConfigObject& o, SalvixSpreadNwayShot& s) {
    using S = SalvixSpreadNwayShot;
    Fields(o, s, "m_wayNum", &S::m_wayNum, "m_centerAngle", &S::m_centerAngle, "m_betweenAngle",
           &S::m_betweenAngle, "m_diffSpeed", &S::m_diffSpeed);
}
void Read(ConfigObject& o, SalvixSinWaveBulletNwayShot& s) {
    using S = SalvixSinWaveBulletNwayShot;
    Fields(o, s, "m_wayNum", &S::m_wayNum, "m_centerAngle", &S::m_centerAngle, "m_waveRangeSize",
           &S::m_waveRangeSize, "m_waveSpeed", &S::m_waveSpeed, "m_betweenAngle", &S::m_betweenAngle,
           "m_nextLineDelay", &S::m_nextLineDelay, "isUsePosParent", &S::isUsePosParent);
}
void Read(ConfigObject& o, SalvixWavingNwayShot& s) {
    using S = SalvixWavingNwayShot;
    Fields(o, s, "m_wayNum", &S::m_wayNum, "m_waveCenterAngle", &S::m_waveCenterAngle, "m_waveRangeSize",
           &S::m_waveRangeSize, "m_waveSpeed", &S::m_waveSpeed, "m_betweenAngle", &S::m_betweenAngle,
           "m_nextLineDelay", &S::m_nextLineDelay, "isRotatitonFollowObj", &S::isRotatitonFollowObj);
}
void Read(ConfigObject& o, SalvixPaintShot& s) {
    using S = SalvixPaintShot;
    // The picture is a named text asset and not a plain value, so it cannot go through Fields with
    // the rest.
    ReadPicture(o, s.m_paintDataText);
    Fields(o, s, "m_paintCenterAngle", &S::m_paintCenterAngle, "m_betweenAngle", &S::m_betweenAngle,
           "m_nextLineDelay", &S::m_nextLineDelay);
}
void Read(ConfigObject& o, SalvixRandomShot& s) {
    using S = SalvixRandomShot;
    Fields(o, s, "m_randomCenterAngle", &S::m_randomCenterAngle, "m_randomRangeSize", &S::m_randomRangeSize,
           "m_randomSpeedMin", &S::m_randomSpeedMin, "m_randomSpeedMax", &S::m_randomSpeedMax,
           "m_randomDelayMin", &S::m_randomDelayMin, "m_randomDelayMax", &S::m_randomDelayMax,
           "m_evenlyDistribute", &S::m_evenlyDistribute);
}
void Read(ConfigObject& o, SalvixSpiralShot& s) {
    using S = SalvixSpiralShot;
    Fields(o, s, "m_startAngle", &S::m_startAngle, "m_shiftAngle", &S::m_shiftAngle, "m_betweenDelay",
           &S::m_betweenDelay);
}
void Read(ConfigObject& o, SalvixSpiralNwayShot& s) {
    using S = SalvixSpiralNwayShot;
    Fields(o, s, "m_wayNum", &S::m_wayNum, "m_startAngle", &S::m_startAngle, "m_shiftAngle", &S::m_shiftAngle,
           "m_betweenAngle", &S::m_betweenAngle, "m_nextLineDelay", &S::m_nextLineDelay);
}
void Read(ConfigObject& o, SalvixSpiralMultiShot& s) {
    using S = SalvixSpiralMultiShot;
    Fields(o, s, "m_spiralWayNum", &S::m_spiralWayNum, "m_startAngle", &S::m_startAngle, "m_shiftAngle",
           &S::m_shiftAngle, "m_betweenDelay", &S::m_betweenDelay);
}
void Read(ConfigObject& o, SalvixSpiralMultiNwayShot& s) {
    using S = SalvixSpiralMultiNwayShot;
    Fields(o, s, "m_spiralWayNum", &S::m_spiralWayNum, "m_wayNum", &S::m_wayNum, "m_startAngle",
           &S::m_startAngle, "m_shiftAngle", &S::m_shiftAngle, "m_betweenAngle", &S::m_betweenAngle,
           "m_nextLineDelay", &S::m_nextLineDelay);
}
void Read(ConfigObject& o, SalvixRandomSpiralShot& s) {
    using S = SalvixRandomSpiralShot;
    Fields(o, s, "m_startAngle", &S::m_startAngle, "m_shiftAngle", &S::m_shiftAngle, "m_randomRangeSize",
           &S::m_randomRangeSize, "m_randomSpeedMin", &S::m_randomSpeedMin, "m_randomSpeedMax",
           &S::m_randomSpeedMax, "m_randomDelayMin", &S::m_randomDelayMin, "m_randomDelayMax",
           &S::m_randomDelayMax);
}
void Read(ConfigObject& o, SalvixRandomSpiralMultiShot& s) {
    // The single-arm reader does the shared part, so a field added there reaches the multi-arm
    // form as well.
    Read(o, static_cast<SalvixRandomSpiralShot&>(s));
    F(o, "m_spiralWayNum", s.m_spiralWayNum);
}
void Read(ConfigObject& o, SalvixHomingShot& s) {
    using S = SalvixHomingShot;
    Fields(o, s, "m_betweenDelay", &S::m_betweenDelay, "m_homingAngleSpeed", &S::m_homingAngleSpeed);
    ReadTarget(o, s);
}

// A lock-on form: its pattern's fields, the target's and, for the aiming forms, m_aiming.
template <typename S>
void ReadLockOn(ConfigObject& o, S& s, bool aiming) {
    // Selects the reader of the wrapped pattern, so a lock-on row accepts what the plain row does.
    // The name is looked up where this template stands, so the overloads of the wrapped patterns
    // have to be declared above it.
    Read(o, static_cast<typename S::LockedBase&>(s));
    ReadTarget(o, s);
    // A run-time test, so the line is compiled for each lock-on class and s.m_aiming must exist
    // even in those that pass false.
    if (aiming) F(o, "m_aiming", s.m_aiming);
}
// Writes the Read overload of one lock-on class. Aiming decides whether its rows may set m_aiming;
// with false the key is not read at all. The macro is undefined again right after the list, so it
// stays local to this block.
#define MS_LOCK_ON_READER(Class, Aiming)   \
    void Read(ConfigObject& o, Class& s) { \
        ReadLockOn(o, s, Aiming);          \
    }
MS_LOCK_ON_READER(SalvixLinearLockOnShot, true)
MS_LOCK_ON_READER(SalvixNwayLockOnShot, true)
MS_LOCK_ON_READER(SalvixRandomLockOnShot, true)
MS_LOCK_ON_READER(SalvixSinWaveBulletNwayLockOnShot, true)
MS_LOCK_ON_READER(SalvixWavingNwayLockOnShot, true)
MS_LOCK_ON_READER(SalvixHoleCircleLockOnShot, false)
MS_LOCK_ON_READER(SalvixOverTakeNwayLockOnShot, false)
MS_LOCK_ON_READER(SalvixPaintLockOnShot, false)
MS_LOCK_ON_READER(SalvixSpreadNwayLockOnShot, false)
#undef MS_LOCK_ON_READER

// The fields every enemy pattern has: its rotation rule and bullets by element.
void ReadEnemyBase(ConfigObject& o, SalvixBaseEnemyShot& s) {
    F(o, "isUseParentRotate", s.isUseParentRotate);
    F(o, "isEnemyShootUseBulletByZone", s.isEnemyShootUseBulletByZone);
    std::vector<std::string> byElement = o.GetArray<std::string>("bullet_Enemy", {});
    // No list at all is fine. A list of the wrong length is reported, and the loop below still
    // copies the entries both sides have: three names fill the first three slots. The position in
    // the list is the element, in the order the message gives.
    if (!byElement.empty() && byElement.size() != s.bullet_Enemy.size())
        o.Error("bullet_Enemy", "expected one bullet per element: THUNDER, WOOD, FIRE, WATER");
    for (std::size_t e = 0; e < byElement.size() && e < s.bullet_Enemy.size(); ++e)
        s.bullet_Enemy[e] = engine::Template(byElement[e]);
    // Room for the longest of them (the pattern's bullet is copied in after):
    // taking the zone's bullet on a spawn allocates nothing.
    for (const engine::Template& b : s.bullet_Enemy)
        if (b.name().size() > s.m_bulletTemplate.name().size()) s.m_bulletTemplate = b;
}

// The line waits of the enemy line families.
template <typename S>
void ReadEnemyLines(ConfigObject& o, S& s) {
    // Comes along with the line waits, so a reader that calls ReadEnemyLines must not call
    // ReadEnemyBase as well.
    ReadEnemyBase(o, s);
    Fields(o, s, "m_nextLineDelay", &S::m_nextLineDelay, "m_isUseArrayDelay", &S::m_isUseArrayDelay,
           "m_arrayDelay", &S::m_arrayDelay, "m_delayFirstWave", &S::m_delayFirstWave);
}

void Read(ConfigObject& o, SalvixNoneShot& s) {
    // Only the common enemy fields apply to this pattern.
    ReadEnemyBase(o, s);
}
void Read(ConfigObject& o, SalvixHoleCircleEnemyShot& s) {
    using S = SalvixHoleCircleEnemyShot;
    ReadEnemyLines(o, s);
    Fields(o, s, "typeFindPlayer", &S::typeFindPlayer, "m_holeCenterAngle", &S::m_holeCenterAngle,
           "m_holeSize", &S::m_holeSize, "m_randomAngle", &S::m_randomAngle, "m_wayNum", &S::m_wayNum,
           "m_aiming", &S::m_aiming);
}
void Read(ConfigObject& o, SalvixOverTakeNwayEnemyShot& s) {
    using S = SalvixOverTakeNwayEnemyShot;
    ReadEnemyLines(o, s);
    Fields(o, s, "typeFindPlayer", &S::typeFindPlayer, "m_wayNum", &S::m_wayNum, "m_centerAngle",
           &S::m_centerAngle, "m_betweenAngle", &S::m_betweenAngle, "m_diffSpeed", &S::m_diffSpeed,
           "m_shiftAngle", &S::m_shiftAngle, "m_AimShot", &S::m_AimShot, "isUseParentAngle",
           &S::isUseParentAngle);
}
void Read(ConfigObject& o, SalvixRandomNwayEnemyShot& s) {
    using S = SalvixRandomNwayEnemyShot;
    ReadEnemyLines(o, s);
    Fields(o, s, "typeFindPlayer", &S::typeFindPlayer, "m_wayNum", &S::m_wayNum, "m_randomCenterAngle",
           &S::m_randomCenterAngle, "m_randomRangeSize", &S::m_randomRangeSize, "m_betweenAngle",
           &S::m_betweenAngle, "isHomming", &S::isHomming, "m_timeHomming", &S::m_timeHomming, "speedHomming",
           &S::speedHomming, "isUseParentAngle", &S::isUseParentAngle);
}
void Read(ConfigObject& o, SalvixSinWaveBulletEnemyShot& s) {
    using S = SalvixSinWaveBulletEnemyShot;
    ReadEnemyLines(o, s);
    Fields(o, s, "typeFindPlayer", &S::typeFindPlayer, "m_wayNum", &S::m_wayNum, "m_centerAngle",
           &S::m_centerAngle, "m_waveRangeSize", &S::m_waveRangeSize, "m_waveSpeed", &S::m_waveSpeed,
           "m_betweenAngle", &S::m_betweenAngle, "m_aiming", &S::m_aiming, "isUseParentAngle",
           &S::isUseParentAngle);
}
void Read(ConfigObject& o, SalvixSpiralNwayEnemyShoot& s) {
    using S = SalvixSpiralNwayEnemyShoot;
    ReadEnemyLines(o, s);
    Fields(o, s, "m_wayNum", &S::m_wayNum, "m_startAngle", &S::m_startAngle, "m_shiftAngle", &S::m_shiftAngle,
           "m_betweenAngle", &S::m_betweenAngle, "isUseParentAngle", &S::isUseParentAngle);
}
void Read(ConfigObject& o, SalvixSpiralMultiNwayEnemyShot& s) {
    using S = SalvixSpiralMultiNwayEnemyShot;
    ReadEnemyLines(o, s);
    Fields(o, s, "m_spiralWayNum", &S::m_spiralWayNum, "m_wayNum", &S::m_wayNum, "m_startAngle",
           &S::m_startAngle, "m_shiftAngle", &S::m_shiftAngle, "m_betweenAngle", &S::m_betweenAngle,
           "isUseParentAngle", &S::isUseParentAngle);
}
void Read(ConfigObject& o, SalvixWavingNwaveEnemyShot& s) {
    using S = SalvixWavingNwaveEnemyShot;
    ReadEnemyLines(o, s);
    Fields(o, s, "typeFindPlayer", &S::typeFindPlayer, "m_wayNum", &S::m_wayNum, "m_waveCenterAngle",
           &S::m_waveCenterAngle, "m_waveRangeSize", &S::m_waveRangeSize, "m_waveSpeed", &S::m_waveSpeed,
           "m_betweenAngle", &S::m_betweenAngle, "isRotatitonFollowObj", &S::isRotatitonFollowObj, "m_aiming",
           &S::m_aiming);
}
void Read(ConfigObject& o, SalvixPaintEnemyShot& s) {
    using S = SalvixPaintEnemyShot;
    // The base reader and not ReadEnemyLines: this pattern takes a line delay and a first-wave
    // delay but no array of delays, so the two waits are listed below.
    ReadEnemyBase(o, s);
    ReadPicture(o, s.m_paintDataText);
    Fields(o, s, "typeFindPlayer", &S::typeFindPlayer, "m_paintCenterAngle", &S::m_paintCenterAngle,
           "m_betweenAngle", &S::m_betweenAngle, "m_nextLineDelay", &S::m_nextLineDelay, "m_aiming",
           &S::m_aiming, "isUseParentAngle", &S::isUseParentAngle, "m_delayFirstWave", &S::m_delayFirstWave);
}
void Read(ConfigObject& o, SalvixAheadEnemyShot& s) {
    ReadEnemyBase(o, s);
}
void Read(ConfigObject& o, SalvixCircleEnemyShot& s) {
    ReadEnemyBase(o, s);
    F(o, "isBreak2TopBullet", s.isBreak2TopBullet);
}
void Read(ConfigObject& o, SalvixHommingEnemyShot& s) {
    using S = SalvixHommingEnemyShot;
    ReadEnemyBase(o, s);
    Fields(o, s, "m_timeHomming", &S::m_timeHomming, "typeFindPlayer", &S::typeFindPlayer, "m_delayFirstWave",
           &S::m_delayFirstWave);
}
void Read(ConfigObject& o, SalvixLinearEnemyShot& s) {
    using S = SalvixLinearEnemyShot;
    ReadEnemyBase(o, s);
    Fields(o, s, "isUseParentAngle", &S::isUseParentAngle, "m_betweenDelay", &S::m_betweenDelay,
           "m_delayFirstWave", &S::m_delayFirstWave, "m_isUseArrayDelay", &S::m_isUseArrayDelay,
           "m_arrayDelay", &S::m_arrayDelay);
}
void Read(ConfigObject& o, SalvixLinearEnemyLockOnShot& s) {
    // Brings in ReadEnemyBase through the linear reader; only the finder type and the aiming
    // switch are added here.
    Read(o, static_cast<SalvixLinearEnemyShot&>(s));
    Fields(o, s, "typeFindPlayer", &SalvixLinearEnemyLockOnShot::typeFindPlayer, "m_aiming",
           &SalvixLinearEnemyLockOnShot::m_aiming);
}
void Read(ConfigObject& o, SalvixOutsideEnemyShot& s) {
    ReadEnemyBase(o, s);
    // The three pairs are ranges, lowest value first. A pair the wrong way round is an error and
    // leaves the class's own range.
    ReadPair(o, "RangeX", s.RangeX, true);
    ReadPair(o, "RangeY", s.RangeY, true);
    ReadPair(o, "timeBetween", s.timeBetween, true);
    F(o, "m_delayFirstWave", s.m_delayFirstWave);
}
void Read(ConfigObject& o, SalvixRandomAngleBossShot& s) {
    ReadEnemyBase(o, s);
    ReadPair(o, "angleRangle", s.angleRangle, true);
    Fields(o, s, "m_betweenDelay", &SalvixRandomAngleBossShot::m_betweenDelay, "m_delayFirstWave",
           &SalvixRandomAngleBossShot::m_delayFirstWave);
}
void Read(ConfigObject& o, SalvixRandomEnemyShot& s) {
    using S = SalvixRandomEnemyShot;
    ReadEnemyBase(o, s);
    Fields(o, s, "typeFindPlayer", &S::typeFindPlayer, "m_randomCenterAngle", &S::m_randomCenterAngle,
           "m_randomRangeSize", &S::m_randomRangeSize, "m_randomSpeedMin", &S::m_randomSpeedMin,
           "m_randomSpeedMax", &S::m_randomSpeedMax, "m_randomDelayMin", &S::m_randomDelayMin,
           "m_randomDelayMax", &S::m_randomDelayMax, "m_evenlyDistribute", &S::m_evenlyDistribute, "m_aiming",
           &S::m_aiming, "m_delayFirstWave", &S::m_delayFirstWave, "isHomming", &S::isHomming,
           "m_timeHomming", &S::m_timeHomming, "m_speedHomming", &S::m_speedHomming);
}
void Read(ConfigObject& o, SalvixRandomPositionEnemyShot& s) {
    ReadEnemyBase(o, s);
    // Places are added to whatever the new component already lists. Two numbers mean z 0, so [1,
    // 2] becomes (1, 2, 0). A place of any other length is reported and left out, and the
    // remaining ones are still taken.
    for (const std::vector<float>& p : o.GetArray<std::vector<float>>("listPosition", {})) {
        if (p.size() == 2 || p.size() == 3)
            s.listPosition.push_back({p[0], p[1], p.size() == 3 ? p[2] : 0.0f});
        else
            o.Error("listPosition", "expected places of two or three numbers [x, y(, z)]");
    }
    ReadPair(o, "timeBetween", s.timeBetween, true);
    F(o, "isShowArlet", s.isShowArlet);
    Effect(o, "templateArlet", s.templateArlet);
    F(o, "m_delayFirstWave", s.m_delayFirstWave);
}

// Layer masks by side, as numbers.
void ReadMasks(ConfigObject& o, std::vector<std::uint32_t>& field) {
    // The masks pass through int on the way in and out. The conversion back to unsigned wraps, so
    // -1 in a row becomes a mask with all 32 bits set.
    std::vector<int> fallback(field.begin(), field.end());
    std::vector<int> v = o.GetArray<int>("layerMask", fallback);
    // Exactly two entries, as the list is indexed by side. The test also covers the fallback: a
    // class whose own list is of another length needs the key in its rows.
    if (v.size() != 2) {
        o.Error("layerMask", "expected one layer mask per side [side 0, side 1]");
        return;
    }
    field.assign(v.begin(), v.end());
}

void Read(ConfigObject& o, LaserPlayer& s) {
    using S = LaserPlayer;
    Effect(o, "MuzzleTemplate", s.MuzzleTemplate);
    ReadMasks(o, s.layerMask);
    Fields(o, s, "timeShot", &S::timeShot, "sizeLazer", &S::sizeLazer, "angle", &S::angle, "isRotate",
           &S::isRotate, "angleLast", &S::angleLast, "timeRotate", &S::timeRotate, "timeDelayRotate",
           &S::timeDelayRotate, "isAlert", &S::isAlert, "timeShowAlert", &S::timeShowAlert,
           "timeDelayAlertShot", &S::timeDelayAlertShot, "sizeAlert", &S::sizeAlert, "fireRate", &S::fireRate,
           "isPiercing", &S::isPiercing, "timeDelay", &S::timeDelay);
}
void Read(ConfigObject& o, SalvixLaserPlayerShot& s) {
    ReadMasks(o, s.layerMask);
    // A plain [x, y], so [3, 1] is accepted here, while randomRangeY of the next reader is a range
    // and has to rise.
    ReadPair(o, "rangeBullet", s.rangeBullet, false);
    Fields(o, s, "timeDelayTakeDamage", &SalvixLaserPlayerShot::timeDelayTakeDamage, "isFollow",
           &SalvixLaserPlayerShot::isFollow);
}
void Read(ConfigObject& o, SalvixJoyLaserShot& s) {
    ReadMasks(o, s.layerMask);
    ReadPair(o, "randomRangeY", s.randomRangeY, true);
    F(o, "delayPershoot", s.delayPershoot);
    // Same rule as for SalvixBlackHoleShot: without the key the class's own spawn point stands.
    ReadSpawnPos(o, s, s.spawnBulletPos);
}
void Read(ConfigObject& o, LaserEnemy& s) {
    using S = LaserEnemy;
    ReadEnemyBase(o, s);
    // A single number, where the player lasers take a list with one mask per side. It makes the
    // same trip through int, so a mask with the top bit set is read as a negative number.
    s.layerMask = static_cast<std::uint32_t>(o.Get<int>("layerMask", static_cast<int>(s.layerMask)));
    // The last pair joins the key lrDemo to the member withDemoLine, the one place in this reader
    // where the two names differ.
    Fields(o, s, "timeShot", &S::timeShot, "angle", &S::angle, "isRotate", &S::isRotate, "angleLast",
           &S::angleLast, "timeRotate", &S::timeRotate, "timeDelayRotate", &S::timeDelayRotate, "fireRate",
           &S::fireRate, "isPiercing", &S::isPiercing, "timeDelay", &S::timeDelay, "lrDemo",
           &S::withDemoLine);
}

void Read(ConfigObject& o, SalvixNwayEnemyShot& s) {
    // Put together from the helpers of the player fan, since the members have the same names; only
    // the finder differs, typeFindPlayer instead of typeFindEnemy.
    ReadEnemyBase(o, s);
    ReadFan(o, s);
    ReadLines(o, s);
    ReadHoming(o, s);
    F(o, "typeFindPlayer", s.typeFindPlayer);
    F(o, "isHomming", s.isHomming);
    F(o, "isUseParentAngle", s.isUseParentAngle);
}

using Applier = std::function<SalvixBaseShot*(engine::GameObject&, ConfigObject&)>;

// Gives the function that adds an S to an object and fills it from a row's fields. It serves
// twice: on the probe in LoadPatterns, where its errors are reported, and in the catalog's
// factory, where they are dropped. It returns the component even when a field was wrong, so the
// caller has to look at the reader for errors.
template <typename S>
Applier MakeApplier() {
    return [](engine::GameObject& go, ConfigObject& o) -> SalvixBaseShot* {
        S* s = go.AddComponent<S>();
        ReadBase(o, *s);
        Read(o, *s);
        return s;
    };
}

// Maps the Class of a pattern row to its applier. A new pattern class needs an entry here, a Read
// overload above and its header. PatternSpec keeps pointers into this map, which is sound because
// it is constant and a function-local static, built on the first call and kept until the program
// ends.
const std::map<std::string, Applier, std::less<>>& Appliers() {
    static const std::map<std::string, Applier, std::less<>> appliers{
        {"SalvixNwayPlayerShot", MakeApplier<SalvixNwayPlayerShot>()},
        {"SalvixLinearPlayerShot", MakeApplier<SalvixLinearPlayerShot>()},
        {"SalvixLockOnPlayerShot", MakeApplier<SalvixLockOnPlayerShot>()},
        {"SalvixHommingPlayerShot", MakeApplier<SalvixHommingPlayerShot>()},
        {"SalvixRandomAnglePlayerShot", MakeApplier<SalvixRandomAnglePlayerShot>()},
        {"SalvixSinWavePlayerShot", MakeApplier<SalvixSinWavePlayerShot>()},
        {"SalvixAgentKShot", MakeApplier<SalvixAgentKShot>()},
        {"SalvixJeenShot", MakeApplier<SalvixJeenShot>()},
        {"SalvixBladeDancerShoot", MakeApplier<SalvixBladeDancerShoot>()},
        {"SalvixRazeShot", MakeApplier<SalvixRazeShot>()},
        {"SalvixBlackHoleShot", MakeApplier<SalvixBlackHoleShot>()},
        {"SalvixJoyLaserShot", MakeApplier<SalvixJoyLaserShot>()},
        {"SalvixKlaraShot", MakeApplier<SalvixKlaraShot>()},
        {"SalvixPikaLightningShot", MakeApplier<SalvixPikaLightningShot>()},
        {"SalvixPeniShot", MakeApplier<SalvixPeniShot>()},
        {"SalvixJuggernautShot", MakeApplier<SalvixJuggernautShot>()},
        {"SalvixNinaShot", MakeApplier<SalvixNinaShot>()},
        {"SalvixFiaShot", MakeApplier<SalvixFiaShot>()},
        {"SalvixMonkShot", MakeApplier<SalvixMonkShot>()},
        {"SalvixToraShot", MakeApplier<SalvixToraShot>()},
        {"SalvixNwayEnemyShot", MakeApplier<SalvixNwayEnemyShot>()},
        {"LaserPlayer", MakeApplier<LaserPlayer>()},
        {"SalvixLaserPlayerShot", MakeApplier<SalvixLaserPlayerShot>()},
        {"LaserEnemy", MakeApplier<LaserEnemy>()},
        {"SalvixCircleShot", MakeApplier<SalvixCircleShot>()},
        {"SalvixHoleCircleShot", MakeApplier<SalvixHoleCircleShot>()},
        {"SalvixLinearShot", MakeApplier<SalvixLinearShot>()},
        {"SalvixNwayShot", MakeApplier<SalvixNwayShot>()},
        {"SalvixOverTakeNwayShot", MakeApplier<SalvixOverTakeNwayShot>()},
        {"SalvixSpreadNwayShot", MakeApplier<SalvixSpreadNwayShot>()},
        {"SalvixSinWaveBulletNwayShot", MakeApplier<SalvixSinWaveBulletNwayShot>()},
        {"SalvixWavingNwayShot", MakeApplier<SalvixWavingNwayShot>()},
        {"SalvixPaintShot", MakeApplier<SalvixPaintShot>()},
        {"SalvixRandomShot", MakeApplier<SalvixRandomShot>()},
        {"SalvixSpiralShot", MakeApplier<SalvixSpiralShot>()},
        {"SalvixSpiralNwayShot", MakeApplier<SalvixSpiralNwayShot>()},
        {"SalvixSpiralMultiShot", MakeApplier<SalvixSpiralMultiShot>()},
        {"SalvixSpiralMultiNwayShot", MakeApplier<SalvixSpiralMultiNwayShot>()},
        {"SalvixRandomSpiralShot", MakeApplier<SalvixRandomSpiralShot>()},
        {"SalvixRandomSpiralMultiShot", MakeApplier<SalvixRandomSpiralMultiShot>()},
        {"SalvixHomingShot", MakeApplier<SalvixHomingShot>()},
        {"SalvixNoneShot", MakeApplier<SalvixNoneShot>()},
        {"SalvixLinearLockOnShot", MakeApplier<SalvixLinearLockOnShot>()},
        {"SalvixNwayLockOnShot", MakeApplier<SalvixNwayLockOnShot>()},
        {"SalvixRandomLockOnShot", MakeApplier<SalvixRandomLockOnShot>()},
        {"SalvixSinWaveBulletNwayLockOnShot", MakeApplier<SalvixSinWaveBulletNwayLockOnShot>()},
        {"SalvixWavingNwayLockOnShot", MakeApplier<SalvixWavingNwayLockOnShot>()},
        {"SalvixHoleCircleLockOnShot", MakeApplier<SalvixHoleCircleLockOnShot>()},
        {"SalvixOverTakeNwayLockOnShot", MakeApplier<SalvixOverTakeNwayLockOnShot>()},
        {"SalvixPaintLockOnShot", MakeApplier<SalvixPaintLockOnShot>()},
        {"SalvixSpreadNwayLockOnShot", MakeApplier<SalvixSpreadNwayLockOnShot>()},
        {"SalvixHoleCircleEnemyShot", MakeApplier<SalvixHoleCircleEnemyShot>()},
        {"SalvixOverTakeNwayEnemyShot", MakeApplier<SalvixOverTakeNwayEnemyShot>()},
        {"SalvixRandomNwayEnemyShot", MakeApplier<SalvixRandomNwayEnemyShot>()},
        {"SalvixSinWaveBulletEnemyShot", MakeApplier<SalvixSinWaveBulletEnemyShot>()},
        {"SalvixSpiralNwayEnemyShoot", MakeApplier<SalvixSpiralNwayEnemyShoot>()},
        {"SalvixSpiralMultiNwayEnemyShot", MakeApplier<SalvixSpiralMultiNwayEnemyShot>()},
        {"SalvixWavingNwaveEnemyShot", MakeApplier<SalvixWavingNwaveEnemyShot>()},
        {"SalvixPaintEnemyShot", MakeApplier<SalvixPaintEnemyShot>()},
        {"SalvixAheadEnemyShot", MakeApplier<SalvixAheadEnemyShot>()},
        {"SalvixCircleEnemyShot", MakeApplier<SalvixCircleEnemyShot>()},
        {"SalvixHommingEnemyShot", MakeApplier<SalvixHommingEnemyShot>()},
        {"SalvixLinearEnemyShot", MakeApplier<SalvixLinearEnemyShot>()},
        {"SalvixLinearEnemyLockOnShot", MakeApplier<SalvixLinearEnemyLockOnShot>()},
        {"SalvixOutsideEnemyShot", MakeApplier<SalvixOutsideEnemyShot>()},
        {"SalvixRandomAngleBossShot", MakeApplier<SalvixRandomAngleBossShot>()},
        {"SalvixRandomEnemyShot", MakeApplier<SalvixRandomEnemyShot>()},
        {"SalvixRandomPositionEnemyShot", MakeApplier<SalvixRandomPositionEnemyShot>()},
    };
    return appliers;
}

// Player bullets with behaviours of their own, by the class a row names: the
// maker adds the class and reads its fields; a carrier binds the nested shot
// its row names ("Shot").
using ShotMaker = std::function<SalvixBulletPlayerShot*()>;
// How one bullet class is made and, for a carrier, given its nested shots. make runs on the probe
// and again for each bullet built; bind runs only in BuildBullet, after make. Whether bind is set
// is also what marks a class as a carrier for ReadBulletClass and CheckCarriers.
struct BulletClass {
    std::function<SalvixBulletPlayer*(engine::GameObject&, ConfigObject&)> make;
    // Binds the nested shots, each made by the maker; empty: no nested shot.
    std::function<void(SalvixBulletPlayer&, const ShotMaker&)> bind;
};

void ReadBullet(ConfigObject& o, SalvixBulletBlackHawk& b) {
    Fields(o, b, "scale", &SalvixBulletBlackHawk::scale, "startScaleValue",
           &SalvixBulletBlackHawk::startScaleValue);
}

// Classes without fields still need an overload, since Plain calls ReadBullet for each class it is
// given.
void ReadBullet(ConfigObject&, SalvixBulletGon&) {}
void ReadBullet(ConfigObject&, SalvixBulletV&) {}
void ReadBullet(ConfigObject& o, SalvixBulletHorus& b) {
    F(o, "timeRandomShot", b.timeRandomShot);
}
void ReadBullet(ConfigObject& o, SalvixBulletJoker& b) {
    ReadPair(o, "timeRandomShot", b.timeRandomShot, true);
}

// A lightning link: a bolt between the two units it joins, back to the
// effect pool after "Lifetime" seconds.
void ReadBullet(ConfigObject& o, SalvixBulletPikaLightning& b) {
    // Not a member of the bullet: the value goes to the AutoDestroy component below. A value of 0
    // or less is reported and replaced by 0.3, so the component still gets a usable time.
    float lifetime = 0.3f;
    F(o, "Lifetime", lifetime);
    if (lifetime <= 0.0f) {
        o.Error("Lifetime", "expected seconds above 0");
        lifetime = 0.3f;
    }
    // Unlike most of these readers, this one also adds components and a child to the object. On
    // the probe they outlast the trial bullet, because ReadBulletClass destroys only the bullet
    // component itself; they go when RegisterAll destroys the probe.
    engine::GameObject& go = *b.gameObject();
    auto* bolts = go.AddComponent<PurpleLightning>();
    bolts->lightning.push_back(
        engine::GameObject::Create("Bolt", go.transform())->AddComponent<engine::LightningBolt>());
    auto* end = go.AddComponent<AutoDestroy>();
    end->timeOut = lifetime;
    end->typeDestroy = TYPE_DESTROY::DESPAWN;
}

void ReadBullet(ConfigObject&, SalvixBulletKlara&) {}
void ReadBullet(ConfigObject&, SalvixBulletMonk&) {}
void ReadBullet(ConfigObject&, SalvixBulletViolet&) {}

void ReadBullet(ConfigObject& o, SalvixBulletIsabelle& b) {
    using B = SalvixBulletIsabelle;
    Fields(o, b, "FallingAcceleration", &B::FallingAcceleration, "typeFindEnemy", &B::typeFindEnemy);
    // Read as an int and checked before the cast, because the member has only 16 bits: 40000 would
    // not fit. Outside 1 to 1000 the class's own count stays.
    const int jumps = o.Get<int>("maxJumpTime", b.maxJumpTime);
    if (jumps < 1 || jumps > 1000)
        o.Error("maxJumpTime", "expected 1 to 1000 overlap reports");
    else
        b.maxJumpTime = static_cast<std::int16_t>(jumps);
}

// Yura's own attacks: each entry fires an instance of the row's nested shot.
void ReadBullet(ConfigObject& o, SalvixBulletYura& b) {
    // Each entry gives a rate and a damage factor, the factor falling back to 1. The entry's wave
    // is not set here; the bind step of Shooters fills it once the bullet is really built.
    b.shooters = o.GetRows("Shooters", [](ConfigObject& e) {
        WaveParameter w;
        e.Field("FireRate", w.fireRate);
        e.Field("DamageRate", w.damageRate, 1.0f);
        if (w.fireRate <= 0.0f) e.Error("FireRate", "must be above 0");
        return w;
    });
    if (b.shooters.empty()) o.Error("Shooters", "must hold at least one attack {FireRate, DamageRate}");
}

void ReadBullet(ConfigObject&, SalvixBulletPierre&) {}
void ReadBullet(ConfigObject& o, SalvixBulletScale& b) {
    F(o, "scale", b.scale);
    F(o, "time", b.time);
    ReadPair(o, "boundSize", b.boundSize, false);
    // Optional: no key or an empty list keeps the class's starting size, three numbers replace it,
    // and any other length is an error.
    std::vector<float> begin = o.GetArray<float>("scaleSizeBegin", {});
    if (begin.size() == 3)
        b.scaleSizeBegin = {begin[0], begin[1], begin[2]};
    else if (!begin.empty())
        o.Error("scaleSizeBegin", "expected [x, y, z]");
}
void ReadBullet(ConfigObject& o, SalvixBulletTori& b) {
    F(o, "coolDownDuration", b.coolDownDuration);
    F(o, "hitTime", b.hitTime);
}

void ReadBullet(ConfigObject& o, SalvixBulletAngelRina& b) {
    F(o, "timeDelayHoming", b.timeDelayHoming);
}
void ReadBullet(ConfigObject& o, SalvixBulletLingLing& b) {
    F(o, "Range", b.Range);
    F(o, "DurationDOT", b.DurationDOT);
}

void ReadBullet(ConfigObject& o, SalvixBulletRica& b) {
    F(o, "ExplosionSizeMultiplier", b.ExplosionSizeMultiplier);
}

void ReadBullet(ConfigObject& o, SalvixBulletVioletSub& b) {
    F(o, "timeDetonate", b.timeDetonate);
}

// The table entry for a bullet class without a nested shot: make adds the component and reads its
// fields, bind stays empty. The ReadBullet overloads must be declared above this template to be
// found.
template <typename B>
BulletClass Plain() {
    return {[](engine::GameObject& go, ConfigObject& o) -> SalvixBulletPlayer* {
                B* b = go.AddComponent<B>();
                ReadBullet(o, *b);
                return b;
            },
            {}};
}
// A Plain entry that also gets a bind step. Nested is the member that takes the shot, fixed at
// compile time. The static_cast holds only because BuildBullet passes bind the very object that
// the make of the same entry returned.
template <typename B, SalvixBulletPlayerShot* B::*Nested>
BulletClass Carrier() {
    BulletClass c = Plain<B>();
    c.bind = [](SalvixBulletPlayer& b, const ShotMaker& make) { static_cast<B&>(b).*Nested = make(); };
    return c;
}
// Like Carrier, but for a list of shots. make() is called once for each entry, so three shooters
// get three separate pattern instances and share no state. The loop walks the list that the field
// reader filled, so bind has to run after make.
BulletClass Shooters() {
    BulletClass c = Plain<SalvixBulletYura>();
    c.bind = [](SalvixBulletPlayer& b, const ShotMaker& make) {
        for (WaveParameter& w : static_cast<SalvixBulletYura&>(b).shooters) w.wave = make();
    };
    return c;
}

// Maps the Class of a bullet row to its entry. BulletSpec keeps pointers into this constant map,
// and the template factories go on using them, so entries must not move or vanish. Carrier or
// Plain decides whether a row has to name a Shot or must not.
const std::map<std::string, BulletClass, std::less<>>& BulletClasses() {
    static const std::map<std::string, BulletClass, std::less<>> classes{
        {"SalvixBulletBlackHawk",
         Carrier<SalvixBulletBlackHawk, &SalvixBulletBlackHawk::salvixPlayerLockOn>()},
        {"SalvixBulletGon", Plain<SalvixBulletGon>()},
        {"SalvixBulletVioletSub", Plain<SalvixBulletVioletSub>()},
        {"SalvixBulletRica", Plain<SalvixBulletRica>()},
        {"SalvixBulletAngelRina", Plain<SalvixBulletAngelRina>()},
        {"SalvixBulletLingLing", Plain<SalvixBulletLingLing>()},
        {"SalvixBulletPierre", Plain<SalvixBulletPierre>()},
        {"SalvixBulletScale", Plain<SalvixBulletScale>()},
        {"SalvixBulletTori", Plain<SalvixBulletTori>()},
        {"SalvixBulletKlara", Plain<SalvixBulletKlara>()},
        {"SalvixBulletPikaLightning", Plain<SalvixBulletPikaLightning>()},
        {"SalvixBulletHorus", Carrier<SalvixBulletHorus, &SalvixBulletHorus::salvix>()},
        {"SalvixBulletJoker", Carrier<SalvixBulletJoker, &SalvixBulletJoker::salvix>()},
        {"SalvixBulletV", Carrier<SalvixBulletV, &SalvixBulletV::salvix>()},
        {"SalvixBulletIsabelle", Plain<SalvixBulletIsabelle>()},
        {"SalvixBulletMonk", Plain<SalvixBulletMonk>()},
        {"SalvixBulletViolet", Carrier<SalvixBulletViolet, &SalvixBulletViolet::playerShot>()},
        {"SalvixBulletYura", Shooters()},
    };
    return classes;
}

// Pattern classes that fire only bullets of one class.
const std::map<std::string, std::string, std::less<>>& RequiredBullets() {
    // Pattern class on the left, the bullet class it needs on the right. LoadPatterns compares the
    // names exactly, so a bullet class derived from the needed one would not pass.
    static const std::map<std::string, std::string, std::less<>> required{
        {"SalvixBlackHoleShot", "SalvixBulletBlackHawk"},
        {"SalvixPikaLightningShot", "SalvixBulletPikaLightning"},
        {"SalvixKlaraShot", "SalvixBulletKlara"},
        {"SalvixMonkShot", "SalvixBulletMonk"},
    };
    return required;
}

// Pattern classes that strike without bullets (a row names none).
const std::set<std::string, std::less<>>& BulletlessPatterns() {
    // Being listed only silences the warning about an empty Bullet. A row that names a bullet all
    // the same has it checked like any other.
    static const std::set<std::string, std::less<>> bulletless{"SalvixToraShot"};
    return bulletless;
}

// One bullet row in a form that outlives the file. The template factory captures a copy, so the
// spec owns its strings, shares its JSON fields and points only into the static class table.
struct BulletSpec {
    std::string name;
    std::string row;  // where the table names it
    std::string cls;  // empty: the plain bullet of its side
    // Null for a plain bullet and also for a class that was refused; non-null means the class is
    // known and the row's side is PLAYER.
    const BulletClass* kind = nullptr;
    std::shared_ptr<const nlohmann::json> fields;  // the class's own fields
    std::string shot;                              // a carrier's nested pattern
    bool player = true;
    std::string sprite;
    engine::Vector2 size{0.3f, 0.3f};
    engine::Vector2 hitBox{0.2f, 0.2f};
    bool piercing = false;
    // Adds a BulletColorNovice that works on the bullet's picture.
    bool novice = false;
    int pool = 0;  // made ahead when the field is set up
};

// The most bullets of one template the field makes ahead.
constexpr int kMaxPool = 4096;

// One pattern row in a form that outlives the file; the catalog's factory shares a constant copy
// of it.
struct PatternSpec {
    std::string id;
    std::string cls;
    // Stays null when the class is unknown, and LoadPatterns then drops the row.
    const Applier* applier = nullptr;
    std::shared_ptr<const nlohmann::json> fields;  // the pattern's own row
    std::string bullet;
    std::shared_ptr<const engine::AudioClip> sound;
    bool player = false;  // a player shot (one a carrier can nest)
};

// What a load leaves behind: the names that Clear must unregister, the tables that the checks
// between files need, and the pools to make ahead. All loading functions write to this one object.
struct Registry {
    // True once a load has begun, even one that met errors, so bad files are not read again on
    // each call.
    bool loaded = false;
    // While files load it can only go from true to false: each stage combines its own result with
    // the earlier one.
    bool clean = true;
    std::vector<std::string> bullets;
    std::vector<std::string> patterns;
    std::vector<InitializePool> pools;
    std::map<std::string, std::string, std::less<>> bulletClass;    // bullet -> class ("" plain)
    std::map<std::string, std::string, std::less<>> patternBullet;  // player pattern -> its bullet
    std::vector<BulletSpec> carriers;                               // bullets with a nested shot
};
// Built on the first call, so it is ready even if the loader is used while other static objects
// are still being set up.
Registry& State() {
    static Registry r;
    return r;
}

// Both numbers must be above 0, unlike ReadPair, which takes any. After an error the fallback is
// returned, so the spec keeps a usable size.
engine::Vector2 Pair(ConfigObject& o, std::string_view key, engine::Vector2 fallback) {
    std::vector<float> v = o.GetArray<float>(key, {fallback.x, fallback.y});
    if (v.size() == 2 && v[0] > 0 && v[1] > 0) return {v[0], v[1]};
    o.Error(std::string(key), "expected two sizes above 0 [x, y]");
    return fallback;
}

// Fills an empty object as one bullet: the bullet component with its fields and nested shots, the
// common settings, then a child that holds the picture. It is the factory registered under the
// bullet's name in LoadBullets.
void BuildBullet(const BulletSpec& b, engine::GameObject& root) {
    SalvixBullet* bullet = nullptr;
    if (b.player && b.kind) {
        // ReadBulletClass has already reported the mistakes in these fields. This reader is not
        // passed to Report, so the same messages are not logged for each bullet built.
        ConfigReader quiet(b.name);
        ConfigObject f(quiet, b.fields.get(), "");
        SalvixBulletPlayer* special = b.kind->make(root, f);
        // make has to come first, because a bind step may go through values that it has read, as
        // Shooters does. An empty Shot on a carrier was reported at load and leaves the nested
        // shot unset.
        if (b.kind->bind && !b.shot.empty())
            b.kind->bind(*special, [&] {
                // The pattern is looked up when the bullet is built, since patterns are loaded
                // only after the bullets. It is made on the bullet's own object. The cast gives
                // null for a pattern that is not a player shot, a case CheckCarriers reports at
                // load.
                return dynamic_cast<SalvixBulletPlayerShot*>(ShotPatternCatalog::Make(b.shot, root));
            });
        bullet = special;
    } else if (b.player)
        bullet = root.AddComponent<SalvixBulletPlayer>();
    else
        bullet = root.AddComponent<SalvixBulletEnemy>();
    bullet->typeBullet = b.player ? TYPE_BULLET::PLAYER : TYPE_BULLET::ENEMY;
    bullet->boundObject.size = b.hitBox;
    bullet->isPiercing = b.piercing;
    // A bullet flies along its up axis; its picture points right: turned a
    // quarter so it lies along the flight.
    engine::GameObject* picture = engine::GameObject::Create("Sprite", root.transform());
    picture->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(b.sprite);
    sprite->SetSize(b.size);
    sprite->SetSortingOrder(b.player ? 10 : 11);
    if (b.novice) root.AddComponent<BulletColorNovice>()->sprBullet = sprite;
    if (b.player) root.AddComponent<BulletHideController>()->srBullet = sprite;
}

// Gives the parsed document, or nothing when the file is missing. The failure is recorded on the
// reader, so the caller can simply skip its rows and Report still returns false.
std::optional<nlohmann::json> Open(ConfigReader& reader) {
    std::optional<std::string> text = engine::Resources::LoadText(reader.File());
    if (!text) {
        reader.Error("", "", "file is missing");
        return std::nullopt;
    }
    return reader.ParseText(*text);
}

// Logs what the reader has gathered. Only errors make the result false; a row with nothing but
// warnings, such as a pattern without a bullet, does not spoil the load.
bool Report(ConfigReader& reader) {
    for (const ConfigError& e : reader.Warnings()) engine::LogWarning(e.Message());
    for (const ConfigError& e : reader.Errors()) engine::LogError(e.Message());
    return reader.Errors().empty();
}

// A row's bullet class, its fields (checked on a probe) and its nested shot.
void ReadBulletClass(ConfigObject& o, BulletSpec& b, engine::GameObject& probe) {
    b.cls = o.Get<std::string>("Class", "");
    b.shot = o.Get<std::string>("Shot", "");
    // A row without a class is a plain bullet: kind stays null and a Fields entry is not looked
    // at.
    if (b.cls.empty()) {
        if (!b.shot.empty()) o.Error("Shot", "only a carrier bullet class fires a nested shot");
        return;
    }
    auto it = BulletClasses().find(b.cls);
    if (it == BulletClasses().end()) {
        o.Error("Class", "\"" + b.cls + "\" is no bullet class");
        return;
    }
    if (!b.player) {
        o.Error("Class", "\"" + b.cls + "\" is a player bullet; the row's Side is ENEMY");
        return;
    }
    // Set only after both checks above. BuildBullet and LoadBullets rely on that and do not look
    // the class up again.
    b.kind = &it->second;
    const nlohmann::json* raw = o.Raw("Fields");
    // A copy of the fields, because the parsed document ends with LoadBullets while the factory
    // reads them at each build. A row without Fields gets an empty object, so the readers run and
    // fall back to the class defaults.
    b.fields = std::make_shared<const nlohmann::json>(raw ? *raw : nlohmann::json::object());
    ConfigObject f(o.Reader(), b.fields.get(), ConfigReader::ChildName(o.Row(), "Fields"));
    // A trial build on the probe, done only so that the readers check the values and report them
    // under this row. The bullet is destroyed at once and bind is left out, since the nested
    // patterns are not loaded yet.
    if (SalvixBulletPlayer* made = b.kind->make(probe, f)) engine::Object::DestroyImmediate(made);
    f.CheckKnownKeys();
    if (b.kind->bind && b.shot.empty()) o.Error("Shot", "must name the nested pattern " + b.cls + " fires");
    if (!b.kind->bind && !b.shot.empty()) o.Error("Shot", b.cls + " fires no nested shot");
}

// Reads the rows into specs and then registers each one that has a name. A row with other errors
// is registered all the same, so a pattern that uses the bullet is not reported as well; the
// failure is kept in r.clean.
void LoadBullets(Registry& r, engine::GameObject& probe) {
    ConfigReader reader("shots/Bullets.json");
    if (std::optional<nlohmann::json> doc = Open(reader)) {
        ConfigObject root(reader, &*doc, "");
        std::vector<BulletSpec> specs = root.GetRows("Bullets", [&](ConfigObject& o) {
            BulletSpec b;
            o.Field("Name", b.name);
            b.row = o.Row();
            const std::string kind = o.Get<std::string>("Side", "PLAYER");
            if (kind != "PLAYER" && kind != "ENEMY")
                o.Error("Side", "\"" + kind + "\" is not PLAYER or ENEMY");
            // A Side that is neither word is reported and then treated as PLAYER, so the rest of
            // the row can still be checked.
            b.player = kind != "ENEMY";
            ReadBulletClass(o, b, probe);
            // Without the key the picture has the same name as the bullet.
            o.Field("Sprite", b.sprite, b.name);
            b.size = Pair(o, "Size", b.size);
            b.hitBox = Pair(o, "HitBox", b.hitBox);
            o.Field("Piercing", b.piercing, false);
            o.Field("Novice", b.novice, false);
            o.Field("Pool", b.pool, 0);
            // Not cut down to the limit: 5000 gives 0 and not 4096. It is a warning only, because
            // the bullet works without a pool.
            if (b.pool < 0 || b.pool > kMaxPool) {
                o.Warning("Pool", "expected 0 to " + std::to_string(kMaxPool) + "; none are made ahead");
                b.pool = 0;
            }
            if (b.name.empty()) o.Error("Name", "must not be empty");
            return b;
        });
        root.CheckKnownKeys();
        for (BulletSpec& b : specs) {
            if (b.name.empty()) continue;
            r.bullets.push_back(b.name);
            // A refused class is stored as plain, so CheckCarriers can look up any name it finds
            // here in BulletClasses.
            r.bulletClass[b.name] = b.kind ? b.cls : std::string();
            // Kept aside because the patterns they name are not loaded yet; CheckCarriers goes
            // through them at the end.
            if (b.kind && b.kind->bind && !b.shot.empty()) r.carriers.push_back(b);
            // The lambda takes its own copy of the spec, since specs is gone when this function
            // returns.
            engine::Template::Register(b.name, [b](engine::GameObject& go) { BuildBullet(b, go); });
            if (b.pool > 0) r.pools.push_back({engine::Template(b.name), b.pool});
        }
    }
    // Report stands on the left on purpose: the other way round, an earlier failure would skip the
    // call and this file's messages would not be logged.
    r.clean = Report(reader) && r.clean;
}

void LoadPatterns(Registry& r, const char* file, engine::GameObject& probe) {
    ConfigReader reader(file);
    if (std::optional<nlohmann::json> doc = Open(reader)) {
        ConfigObject root(reader, &*doc, "");
        std::vector<PatternSpec> specs = root.GetRows("Patterns", [&](ConfigObject& o) {
            PatternSpec p;
            o.Field("Id", p.id);
            const std::string cls = o.Get<std::string>("Class");
            p.cls = cls;
            auto it = Appliers().find(cls);
            if (it == Appliers().end()) {
                o.Error("Class", "\"" + cls + "\" is no shot pattern class");
            } else {
                p.applier = &it->second;
                const nlohmann::json* raw = o.Raw("Fields");
                // Copied for the same reason as a bullet's fields: the factory needs them long
                // after the document is gone.
                p.fields = std::make_shared<const nlohmann::json>(raw ? *raw : nlohmann::json::object());
                ConfigObject f(o.Reader(), p.fields.get(), ConfigReader::ChildName(o.Row(), "Fields"));
                // The trial build reports bad fields and also shows what kind of shot the class
                // is. The component is removed again so that the shots of earlier rows do not pile
                // up on the probe.
                if (SalvixBaseShot* s = (*p.applier)(probe, f)) {
                    // Taken from the type of the object made, not from the file the row stands in,
                    // so no separate list of player classes has to be kept up to date.
                    p.player = dynamic_cast<SalvixBulletPlayerShot*>(s) != nullptr;
                    engine::Object::DestroyImmediate(s);
                }
                f.CheckKnownKeys();
            }
            o.Field("Bullet", p.bullet, "");
            if (p.bullet.empty()) {
                if (!BulletlessPatterns().contains(cls))
                    o.Warning("Bullet", "is empty: the pattern fires nothing");
            } else if (!engine::Template::Has(p.bullet))
                o.Error("Bullet", "\"" + p.bullet + "\" is no bullet of shots/Bullets.json");
            else if (auto need = RequiredBullets().find(cls); need != RequiredBullets().end()) {
                // A class that needs a certain bullet is matched against the table LoadBullets
                // filled. A plain bullet is listed there with an empty class and fails, and so
                // does a template registered elsewhere, which is not in the table at all.
                auto has = r.bulletClass.find(p.bullet);
                if (has == r.bulletClass.end() || has->second != need->second)
                    o.Error("Bullet",
                            cls + " fires only " + need->second + " bullets; \"" + p.bullet + "\" is none");
            }
            const std::string sound = o.Get<std::string>("Sound", "");
            if (!sound.empty()) {
                // Loaded once per row and shared by the instances. A sound that cannot be loaded
                // is only a warning, and the pattern is registered without it.
                p.sound = engine::AudioClip::Load(sound);
                if (!p.sound) o.Warning("Sound", "\"" + sound + "\" could not be loaded");
            }
            if (p.id.empty()) o.Error("Id", "must not be empty");
            return p;
        });
        root.CheckKnownKeys();
        for (PatternSpec& p : specs) {
            if (p.id.empty() || !p.applier) continue;
            // Catches repeats inside one file and between the two, because the player patterns are
            // already in the catalog when the enemy file is read. The first pattern keeps the id.
            if (ShotPatternCatalog::Has(p.id)) {
                reader.Error(p.id, "Id", "is named twice");
                continue;
            }
            r.patterns.push_back(p.id);
            if (p.player) r.patternBullet[p.id] = p.bullet;
            // p is moved from here, so the lines above that copy its id and bullet must stay
            // above. The shared pointer lets the factory be copied while the copies use one spec.
            auto pattern = std::make_shared<const PatternSpec>(std::move(p));
            ShotPatternCatalog::Register(
                pattern->id,
                [pattern](engine::GameObject& unit) -> IShotPattern* {
                    // As in BuildBullet, the fields were checked at load and this reader's
                    // messages are dropped.
                    ConfigReader quiet(pattern->id);
                    ConfigObject f(quiet, pattern->fields.get(), "");
                    // Runs before the bullet is set, because ReadEnemyBase may leave the longest
                    // of the element bullets in m_bulletTemplate; in the other order that would
                    // replace the row's own bullet.
                    SalvixBaseShot* s = (*pattern->applier)(unit, f);
                    const engine::Template bullet(pattern->bullet);
                    s->m_bulletTemplate = bullet;  // a copy keeps the room the reader made
                    s->audioShoot = pattern->sound;
                    return s;
                },
                pattern->cls);
        }
    }
    r.clean = Report(reader) && r.clean;
}

// A carrier's nested pattern must be a player pattern firing plain bullets
// (a carrier of carriers would fire without end in one step).
void CheckCarriers(Registry& r) {
    // A second reader under the bullet file's name, so that messages about a carrier point at the
    // file and the row where its Shot is written.
    ConfigReader reader("shots/Bullets.json");
    for (const BulletSpec& b : r.carriers) {
        // The table lists player patterns only, so the id of an enemy pattern fails here just like
        // an unknown one.
        auto it = r.patternBullet.find(b.shot);
        if (it == r.patternBullet.end()) {
            reader.Error(b.row, "Shot", "\"" + b.shot + "\" is no player pattern of shots/PlayerShots.json");
            continue;
        }
        auto cls = r.bulletClass.find(it->second);
        // Follows the chain from the shot to its pattern, that pattern's bullet and the bullet's
        // class. A SalvixBulletHorus whose shot fires SalvixBulletJoker bullets is refused; one
        // that fires SalvixBulletTori bullets passes. at() finds its key because only names taken
        // from BulletClasses are stored.
        if (cls != r.bulletClass.end() && !cls->second.empty() && BulletClasses().at(cls->second).bind)
            reader.Error(b.row, "Shot", "\"" + b.shot + "\" fires carrier bullets itself");
    }
    r.clean = Report(reader) && r.clean;
}

}  // namespace

// Loads the whole set once and tells whether it went through without errors; later calls give the
// stored answer. An error does not stop the load, so one run reports the mistakes of all the
// files.
bool ShotTemplates::RegisterAll() {
    Registry& r = State();
    // A catalog cleared since (tests) is filled again.
    if (r.loaded && (r.patterns.empty() || ShotPatternCatalog::Has(r.patterns.front()))) return r.clean;
    // Drops what an earlier load left, so that old ids are not taken for repeats. It assigns to
    // the object r refers to, so r stays valid.
    ShotTemplates::Clear();
    // Set before the first file is read: a catalog lookup made during the load that reached this
    // function again would then return instead of starting over.
    r.loaded = true;
    // Effects come first, because the field readers ask ShotEffects whether a name exists.
    r.clean = ShotEffects::Ensure();
    AttackControllers::RegisterAll();
    // One throwaway object takes the trial components of all the rows and is destroyed when the
    // files are done.
    engine::GameObject* probe = engine::GameObject::Create("ShotProbe");
    probe->SetActive(false);
    LoadBullets(r, *probe);
    LoadPatterns(r, "shots/PlayerShots.json", *probe);
    LoadPatterns(r, "shots/EnemyShots.json", *probe);
    CheckCarriers(r);
    engine::Object::DestroyImmediate(probe);
    return r.clean;
}

// A unit or enemy template read before anything here ran still finds every
// authored pattern: the battle's catalog loads them through this loader, set
// before main. Nothing below the shots names this object, so game/CMakeLists.txt
// keeps it in every program that links the game.
extern "C" {
// A constant at namespace scope has internal linkage unless it is declared extern first. This
// declaration makes the symbol visible to the linker, and the C linkage keeps its name plain so
// that the build can refer to it.
extern const bool ms_shot_catalog_loader;
// The comma expression installs the loader for its effect and then yields true, so the variable
// exists only to have this initialiser run.
const bool ms_shot_catalog_loader = (ShotPatternCatalog::SetLoader(&ShotTemplates::RegisterAll), true);
}

bool ShotTemplates::CheckPatternName(ConfigReader& reader, const std::string& row, const std::string& field,
                                     const std::string& id) {
    return ShotPatternCatalog::CheckPatternName(reader, row, field, id);
}

// Built once from the keys of Appliers, so the names come in sorted order. It needs no file to be
// loaded and is not changed by Clear.
const std::vector<std::string>& ShotTemplates::ClassNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, _] : Appliers()) n.push_back(name);
        return n;
    }();
    return names;
}

const std::string& ShotTemplates::PatternClass(std::string_view id) {
    return ShotPatternCatalog::PatternClass(id);
}

// Loads first, so the list is filled even when this is the first call made. The reference is to
// the Registry's own vector, which Clear replaces with an empty one, so a caller that needs the
// list beyond that has to copy it.
const std::vector<InitializePool>& ShotTemplates::InitialPools() {
    RegisterAll();
    return State().pools;
}

// Undoes a load: unregisters the bullet templates by name, empties the pattern catalog and the
// effects, and drops the cached pictures. RegisterAll calls it before each load as well, and on a
// fresh Registry the bullet loop simply has nothing to do.
void ShotTemplates::Clear() {
    Registry& r = State();
    for (const std::string& b : r.bullets) engine::Template::Unregister(b);
    ShotPatternCatalog::Clear();
    ShotEffects::Clear();
    Pictures().clear();
    // Comes last, because r.bullets is the only record of which templates to unregister. It also
    // resets loaded, so the next RegisterAll reads the files again.
    r = Registry{};
}
