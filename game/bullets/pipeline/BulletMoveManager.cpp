#include "game/bullets/pipeline/BulletMoveManager.h"

#include "engine/jobs/ParallelFor.h"
#include "game/bullets/pipeline/BulletPack.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixBulletJob.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixTimer.h"

namespace {
constexpr std::size_t kBulletsPerJob = 512;
}  // namespace

void BulletMoveManager::Init() {
    m_isInit = true;
}

void BulletMoveManager::Update(BulletList& bullets) {
    if (!m_isInit) Init();
    const std::size_t n = bullets.size();
    BulletPack& pack = SalvixBulletManager::Instance()->pack();
    pack.BeginStep(bullets);
    SalvixBullet* const* list = bullets.data();

    // Every bullet's row, its state and its homing flag before the query.
    engine::ParallelForRange(n, kBulletsPerJob, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            SalvixBullet* b = list[i];
            if (!b) continue;
            pack.Refresh(i, *b);
            pack.motion(i) = SalvixBulletJob::Load(*b, pack.Up(i), pack.homing(i));
        }
    });

    // Target queries may look at other units: main thread, list order.
    for (std::size_t i = 0; i < n; ++i)
        if (SalvixBullet* b = list[i]; b && pack.homing(i))
            pack.motion(i).homingTarget = b->PosHommingTarget();

    SalvixTimer* timer = SalvixTimer::Instance();
    const SalvixBulletJob job{timer->deltaTime(), timer->deltaFrameCount()};
    engine::ParallelForRange(n, kBulletsPerJob, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            SalvixBullet* b = list[i];
            if (!b) continue;
            BulletMotion& m = pack.motion(i);
            BulletPose pose = pack.pose(i);
            job.Execute(m, pose, pack.position(i));
            pack.StorePose(i, pose);
            SalvixBulletJob::Store(*b, m);
        }
    });

    // From the end, so a hook that releases its own bullet leaves the slots
    // still to come in place; a hook may move its bullet or change its box.
    for (std::size_t i = n; i-- > 0;) {
        SalvixBullet* b = i < bullets.size() ? bullets[i] : nullptr;
        if (!b || !pack.hook(i)) continue;
        b->UpdateDragon();
        pack.Invalidate(i);
    }
}

void BulletMoveManager::OnDestroy() {
    m_isInit = false;
}
