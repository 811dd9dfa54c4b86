#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Template.h"
#include "engine/routines/Routine.h"
#include "game/battle/IShotPattern.h"
#include "game/bullets/pipeline/SalvixBehaviour.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine
class IObject;
class IPlayAudio;
class SalvixBullet;

// Base of every shot pattern (hero, novice, enemy and boss attacks): bound to
// its unit and muzzle by Init, it takes pooled bullets at the muzzle, gives
// each its motion through ShotBullet and can hand it to a timed release.
// Angles are degrees, 0 along +y, counter-clockwise (270 along +x).
// Main thread only.
class SalvixBaseShot : public SalvixBehaviour, public IShotPattern {
  public:
    engine::Transform* m_TransShoot = nullptr;  // the muzzle
    engine::Template m_bulletTemplate;          // none: the shot fires nothing
    int m_bulletNum = 10;
    float m_angle = 0.0f;
    float m_bulletSpeed = 2.0f;
    bool m_canBackBullet = false;
    float m_accelerationSpeed = 0.0f;
    float m_accelerationTurn = 0.0f;
    float m_accelerationTurnTime = 0.0f;
    bool m_usePauseAndResume = false;
    float m_pauseTime = 0.0f;
    float m_resumeTime = 0.0f;
    float m_speedBulletWhenStop = 0.0f;
    bool m_useAutoRelease = false;
    float m_autoReleaseTime = 10.0f;  // seconds of scaled game time
    float m_timeDelayHomming = 0.0f;
    bool m_canReflect = false;
    bool m_canChangeAngle = false;
    float m_timeStartChangeAngle = 0.0f;
    float m_angleChange = 0.0f;
    float m_timeBetweenChange = 0.0f;
    float temp_timeChange = 0.0f;  // handed to every bullet as its change-start time
    bool m_canChangeAngleOnWave = false;
    IPlayAudio* playAudio = nullptr;  // the shot-sound component on this object, found by Init
    bool isUseSound = true;
    bool isPlaySoundOneShot = false;
    std::shared_ptr<const engine::AudioClip> audioShoot;
    bool m_shooting = false;
    IObject* character = nullptr;  // the owning unit
    int idGroup = 0;               // the owner's side

    bool shooting() const { return m_shooting; }

    // Binds the pattern to its unit and finds its shot-sound component.
    void Init(IObject* unit, int index) override;
    // Gives one pooled bullet its motion (nothing for nullptr), then one run
    // of the shot sound.
    virtual void ShotBullet(SalvixBullet* bullet, float speed, float angle, bool homing, float timeHomming,
                            engine::Transform* homingTarget, float homingAngleSpeed, bool wave,
                            float waveSpeed, float waveRangeSize, float timeOffset);

    // An active bullet of the shot's template (or of bulletTemplate); nullptr
    // without a template.
    SalvixBullet* GetBullet(engine::Vector3 position, engine::Quaternion rotation, bool forceInstantiate);
    SalvixBullet* GetBullet(const engine::Template& bulletTemplate, engine::Vector3 position,
                            engine::Quaternion rotation, bool forceInstantiate);
    void PlayAudio();
    // With auto-release on and a lifetime of 0 or more, the bullet goes back
    // to the pool once that much scaled game time has passed in its current
    // life (a hit or the bounds ending the life first cancels it).
    void AutoReleaseBullet(SalvixBullet* bullet);
    void FiredShot() {}
    void FinishedShot() { m_shooting = false; }

  protected:
    // The schedule of a timed burst: when the current line was due and how
    // late it left (handed to its bullets as their time offset).
    struct LineClock {
        double planned = 0.0;
        float offset = 0.0f;
        std::size_t listPos = 0;  // position in a delay list
    };

    SalvixBaseShot() = default;
    // Ends a timed firing in progress.
    void OnDisable() override;
    virtual void OnDeactivated();

    // The owner's sound of a shot: the unit's sound player.
    virtual void PlayShotSound() {}
    // Seconds since the scene was loaded: the clock of the time offsets.
    static float Now();
    // Heading of way w of a fan around centre: the centre itself for an odd
    // way count, half a step aside for an even one, then alternating outward.
    static float FanAngle(int w, float centre, int wayNum, float betweenAngle);
    // The wait after line k (0-based list position): the list entry (the last
    // one repeating) when useArray, else fallback. An empty list waits 0.
    static float LineDelay(bool useArray, const std::vector<float>& list, std::size_t pos, float fallback);
    // The next list position after a real wait: stays on the last entry.
    static std::size_t NextListPos(const std::vector<float>& list, std::size_t pos);
    // After a real wait between lines: the change-start time moves earlier and,
    // with the on-wave flag, the turn changes side.
    void ChangeAngleBookkeeping();
    // Whether angle lies in the hole of size degrees about centre, ends
    // included, measured round the circle (centre 355, size 20 holds 5).
    static bool InsideHole(float angle, float centre, float size);
    // The angle range entry v of an n-bullet random spray draws from, lo..hi
    // narrowed, when evenly distributed, to the v-th quarter: below 4 bullets
    // the whole range, leftovers past 4 quarters in the last quarter.
    static void EvenQuarter(int v, int n, float& lo, float& hi);
    // A clock whose first line is due now.
    static LineClock StartClock();
    // After a real wait of delay before a line: the line's due time and
    // lateness, then (unless told not to) the turn bookkeeping.
    void LineWaited(LineClock& clock, float delay, bool turnBookkeeping = true);

    // The unit-free patterns: a bullet at the shot's own place and rotation,
    // carrying the shot's damage; nullptr when the pool gives none.
    SalvixBullet* TakeOwnBullet();
    // One bullet of a line burst: (line, position in the line, the line's time
    // offset); false when the pool gave none, which ends the burst.
    using LineBullet = std::function<bool(int line, int pos, float timeOffset)>;
    // The waits between lines: delay, or with useArray the list's entries
    // (the last one repeating; the position moves on only after a real wait).
    struct LineDelays {
        float delay = 0.0f;
        bool useArray = false;
        const std::vector<float>* list = nullptr;
    };
    // Lines of perLine bullets (the last one cut short) until total have
    // left, with the waits between lines, each late line's lateness handed
    // on; afterLine (optional) runs after every full line but the last,
    // before its wait.
    engine::Routine LineBurst(int total, int perLine, LineDelays delays, LineBullet bullet,
                              std::function<void()> afterLine = nullptr);
    // Fires it straight (no homing, no wave) and hands it to the auto release.
    void FireStraight(SalvixBullet* bullet, float speed, float angle, float timeOffset);
};
