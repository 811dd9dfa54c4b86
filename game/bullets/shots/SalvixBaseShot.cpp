/*
 * Holds what the shot patterns share: taking pooled bullets, starting their motion, and timing
 * bursts line by line. A bullet is taken with GetBullet or TakeOwnBullet, sent off by ShotBullet,
 * then optionally handed to AutoReleaseBullet. LineBurst drives the timed patterns through a
 * callback per bullet and keeps a LineClock, so that each late line can pass on its lateness.
 * ShotBullet reads the pattern's fields at the moment of firing, so changes between lines affect
 * only later bullets.
 */
#include "game/bullets/shots/SalvixBaseShot.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/bullets/shots/BulletAutoRelease.h"
#include "game/core/Yielders.h"
#include "game/ui/IPlayAudio.h"

void SalvixBaseShot::Init(IObject* unit, int) {
    playAudio = gameObject() ? gameObject()->GetComponent<IPlayAudio>() : nullptr;
    character = unit;
}

void SalvixBaseShot::OnDisable() {
    OnDeactivated();
}

void SalvixBaseShot::OnDeactivated() {
    m_shooting = false;
    // A LineBurst waiting between lines ends here, and its remaining bullets are not fired.
    StopAllRoutines();
}

SalvixBullet* SalvixBaseShot::GetBullet(engine::Vector3 position, engine::Quaternion rotation,
                                        bool forceInstantiate) {
    return GetBullet(m_bulletTemplate, position, rotation, forceInstantiate);
}

SalvixBullet* SalvixBaseShot::GetBullet(const engine::Template& bulletTemplate, engine::Vector3 position,
                                        engine::Quaternion rotation, bool forceInstantiate) {
    if (bulletTemplate.name().empty() || !bulletTemplate.valid()) return nullptr;
    SalvixBullet* b =
        SalvixObjectPool::Instance()->GetBullet(bulletTemplate, position, rotation, forceInstantiate);
    // A bullet without a game object counts as none, so callers need only test for nullptr.
    return (b && b->gameObject()) ? b : nullptr;
}

void SalvixBaseShot::ShotBullet(SalvixBullet* bullet, float speed, float angle, bool homing,
                                float timeHomming, engine::Transform* homingTarget, float homingAngleSpeed,
                                bool wave, float waveSpeed, float waveRangeSize, float timeOffset) {
    if (!bullet) return;
    bullet->Init(character ? character->gameObject() : nullptr, idGroup);
    bullet->Shot(speed, angle, m_accelerationSpeed, m_accelerationTurn, m_accelerationTurnTime, homing,
                 timeHomming, homingTarget, homingAngleSpeed, wave, waveSpeed, waveRangeSize,
                 m_usePauseAndResume, m_pauseTime, m_resumeTime, m_canBackBullet, m_speedBulletWhenStop,
                 m_timeDelayHomming, timeOffset, m_canReflect, m_canChangeAngle, temp_timeChange,
                 m_angleChange);
    PlayAudio();
}

void SalvixBaseShot::PlayAudio() {
    if (playAudio) playAudio->Play();
}

void SalvixBaseShot::AutoReleaseBullet(SalvixBullet* bullet) {
    // A negative time means no timed release, while 0 is still passed on.
    if (!bullet || !m_useAutoRelease || m_autoReleaseTime < 0.0f) return;
    BulletAutoRelease::Instance()->ReleaseAfter(bullet, m_autoReleaseTime);
}

float SalvixBaseShot::Now() {
    return static_cast<float>(engine::Time::timeSinceLevelLoad());
}

float SalvixBaseShot::FanAngle(int w, float centre, int wayNum, float betweenAngle) {
    // An even count has no middle way, so the base moves half a step: centre 180 with 4 ways 10
    // apart starts from 175.
    const float base = (wayNum % 2 != 0) ? centre : centre - betweenAngle * 0.5f;
    return SalvixUtil::GetShiftedAngle(w, base, betweenAngle);
}

float SalvixBaseShot::LineDelay(bool useArray, const std::vector<float>& list, std::size_t pos,
                                float fallback) {
    if (!useArray) return fallback;
    if (list.empty()) return 0.0f;
    return list[pos < list.size() ? pos : list.size() - 1];
}

std::size_t SalvixBaseShot::NextListPos(const std::vector<float>& list, std::size_t pos) {
    return (pos + 1 < list.size()) ? pos + 1 : pos;
}

void SalvixBaseShot::ChangeAngleBookkeeping() {
    if (!m_canChangeAngle) return;
    temp_timeChange -= m_timeBetweenChange;
    if (m_canChangeAngleOnWave) m_angleChange = -m_angleChange;
}

SalvixBaseShot::LineClock SalvixBaseShot::StartClock() {
    LineClock c;
    c.planned = Now();
    return c;
}

void SalvixBaseShot::LineWaited(LineClock& clock, float delay, bool turnBookkeeping) {
    clock.planned += delay;
    // Lateness is measured against the summed delays, not the last wake-up, so it does not push
    // the schedule back. Due at 10.5 but resumed at 10.52, a line gets offset 0.02, and after
    // another 0.5 the next is due at 11.0.
    clock.offset = static_cast<float>(Now() - clock.planned);
    if (turnBookkeeping) ChangeAngleBookkeeping();
}

SalvixBullet* SalvixBaseShot::TakeOwnBullet() {
    engine::Transform* t = cachedTransform();
    SalvixBullet* b = t ? GetBullet(t->position(), t->rotation(), false) : nullptr;
    if (b) b->damage = m_Damage;
    return b;
}

void SalvixBaseShot::FireStraight(SalvixBullet* bullet, float speed, float angle, float timeOffset) {
    ShotBullet(bullet, speed, angle, false, 100, nullptr, 0, false, 0, 0, timeOffset);
    AutoReleaseBullet(bullet);
}

bool SalvixBaseShot::InsideHole(float angle, float centre, float size) {
    // fmod keeps the sign of the difference, hence the shift and the fold to the shorter way
    // round: 5 against 355 gives -350, then 10, which is inside a hole of size 20.
    float d = std::fmod(angle - centre, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d = 360.0f - d;
    return d <= size * 0.5f;
}

void SalvixBaseShot::EvenQuarter(int v, int n, float& lo, float& hi) {
    const int q = n / 4;
    if (q <= 0) return;
    // Capped at 3 for the leftovers: with n = 10 each quarter takes 2 entries, and entry 9 gives
    // 4, cut to 3. A range of 0 to 80 then becomes 60 to 80.
    const int k = v / q < 3 ? v / q : 3;
    const float h = std::fabs(hi - lo) / 4.0f;
    const float from = lo;
    lo = from + h * static_cast<float>(k);
    hi = from + h * static_cast<float>(k + 1);
}

engine::Routine SalvixBaseShot::LineBurst(int total, int perLine, LineDelays delays, LineBullet bullet,
                                          std::function<void()> afterLine) {
    // Static because the list reference must stay valid across the waits. A caller's own list is
    // held by pointer and must likewise outlive the burst.
    static const std::vector<float> none;
    const std::vector<float>& list = delays.list ? *delays.list : none;
    LineClock clock = StartClock();
    int line = 0;
    int pos = 0;
    for (int count = 0; count < total; ++count) {
        if (!bullet(line, pos, clock.offset)) co_return;
        // No wait follows the last bullet: 10 bullets at 4 per line leave as 4, 4 and 2, with
        // waits after the fourth and eighth only.
        if (++pos < perLine || count + 1 >= total) continue;
        pos = 0;
        ++line;
        if (afterLine) afterLine();
        const float delay = LineDelay(delays.useArray, list, clock.listPos, delays.delay);
        // A delay of 0 sends the next line in the same step and leaves clock and list position
        // alone. A list of 0.2, 0, 0.5 thus waits once, then stays on the 0 for the rest.
        if (delay > 0.0f) {
            FiredShot();
            co_await Yielders::Get(delay);
            if (delays.useArray) clock.listPos = NextListPos(list, clock.listPos);
            LineWaited(clock, delay);
        }
    }
}
