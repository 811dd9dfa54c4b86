#include "game/bullets/pipeline/BulletMoveManager.h"

#include "engine/jobs/ParallelFor.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixBulletJob.h"
#include "game/bullets/pipeline/SalvixTimer.h"

namespace {
constexpr std::size_t kInitialRoom = 100;
constexpr std::size_t kBulletsPerJob = 512;
}  // namespace

void BulletMoveManager::Init() {
    m_homingTarget.reserve(kInitialRoom);
    m_homing.reserve(kInitialRoom);
    m_speed.reserve(kInitialRoom);
    m_angle.reserve(kInitialRoom);
    m_isInit = true;
}

void BulletMoveManager::Update(BulletList& bullets) {
    if (!m_isInit) Init();
    const std::size_t n = bullets.size();
    if (m_homing.size() < n) {
        m_homingTarget.resize(n);
        m_homing.resize(n);
        m_speed.resize(n);
        m_angle.resize(n);
    }

    // Target queries may look at other units: main thread, list order.
    for (std::size_t i = 0; i < n; ++i) {
        SalvixBullet* b = bullets[i];
        if (!b) continue;
        m_homing[i] = b->IsHoming() ? 1 : 0;
        m_homingTarget[i] = b->PosHommingTarget();
    }

    SalvixTimer* timer = SalvixTimer::Instance();
    const SalvixBulletJob job{timer->deltaTime(), timer->deltaFrameCount()};
    SalvixBullet* const* list = bullets.data();
    engine::ParallelForRange(n, kBulletsPerJob, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            SalvixBullet* b = list[i];
            if (!b) continue;
            BulletMotion m = SalvixBulletJob::Load(*b, m_homing[i] != 0, m_homingTarget[i]);
            job.Execute(m, *b->transform());
            SalvixBulletJob::Store(*b, m);
            m_speed[i] = m.speed;
            m_angle[i] = m.angle;
        }
    });

    // From the end, so a hook that releases its own bullet leaves the slots
    // still to come in place.
    for (std::size_t i = n; i-- > 0;) {
        SalvixBullet* b = i < bullets.size() ? bullets[i] : nullptr;
        if (!b) continue;
        b->SetSpeed(m_speed[i]);
        b->SetAngle(m_angle[i]);
        b->UpdateDragon();
    }
}

void BulletMoveManager::OnDestroy() {
    if (!m_isInit) return;
    // Released for real; the next Update creates them again.
    std::vector<engine::Vector3>().swap(m_homingTarget);
    std::vector<std::uint8_t>().swap(m_homing);
    std::vector<float>().swap(m_speed);
    std::vector<float>().swap(m_angle);
    m_isInit = false;
}
