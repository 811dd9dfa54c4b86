#include "game/bullets/pipeline/BulletMoveManager.h"

#include "engine/jobs/ParallelFor.h"
#include "game/bullets/pipeline/BulletPack.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixBulletJob.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixTimer.h"

namespace {
// Fewer homing bullets than this move on the main thread after their query.
constexpr std::size_t kHomingJobFrom = 512;
constexpr std::size_t kAhead = 12;  // bullets read ahead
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
    SalvixTimer* timer = SalvixTimer::Instance();
    const SalvixBulletJob job{timer->deltaTime(), timer->deltaFrameCount()};
    auto move = [&](std::size_t i, SalvixBullet& b, BulletMotion& m) {
        BulletPose pose = pack.pose(i);
        job.Execute(m, pose, pack.heading(i), pack.position(i));
        pack.StorePose(i, pose);
        SalvixBulletJob::Store(b, m);
    };

    // One visit of every bullet: its row and state, then its move, unless it
    // homes (its target point is asked first, on the main thread). Each chunk
    // of slots lists its homing bullets and those with a hook.
    m_chunks.Run(n, [&](std::size_t c, std::size_t begin, std::size_t end) {
        std::vector<std::uint32_t>& homing = m_chunks.list(c, kHoming);
        std::vector<std::uint32_t>& hooks = m_chunks.list(c, kHooks);
        for (std::size_t i = begin; i < end; ++i) {
            if (i + kAhead < n)
                if (const SalvixBullet* next = list[i + kAhead]) {
                    SalvixBulletJob::Prefetch(*next);
                    pack.Prefetch(i + kAhead, next);
                }
            SalvixBullet* b = list[i];
            if (!b) continue;
            pack.Refresh(i, *b);
            // Only a homing bullet's state waits in its row for the query.
            BulletMotion m = SalvixBulletJob::Load(*b, pack.Up(i), pack.homing(i));
            if (pack.homing(i)) {
                pack.motion(i) = m;
                homing.push_back(static_cast<std::uint32_t>(i));
            } else {
                move(i, *b, m);
            }
            if (pack.hook(i)) hooks.push_back(static_cast<std::uint32_t>(i));
        }
    });
    const std::size_t chunks = m_chunks.count();

    // Target queries may look at other units: main thread, list order. They
    // read units, never bullets, so the bullets already moved change nothing.
    std::size_t homingCount = 0;
    for (std::size_t c = 0; c < chunks; ++c)
        for (const std::uint32_t i : m_chunks.list(c, kHoming)) {
            pack.motion(i).homingTarget = list[i]->PosHommingTarget();
            ++homingCount;
        }
    auto moveHoming = [&](std::size_t c) {
        for (const std::uint32_t i : m_chunks.list(c, kHoming)) move(i, *list[i], pack.motion(i));
    };
    if (homingCount > kHomingJobFrom) {
        engine::ParallelForRange(chunks, 1, [&](std::size_t firstChunk, std::size_t endChunk) {
            for (std::size_t c = firstChunk; c < endChunk; ++c) moveHoming(c);
        });
    } else if (homingCount > 0) {
        for (std::size_t c = 0; c < chunks; ++c) moveHoming(c);
    }

    // From the end, so a hook that releases its own bullet leaves the slots
    // still to come in place; a hook may move its bullet or change its box.
    for (std::size_t c = chunks; c-- > 0;) {
        const std::vector<std::uint32_t>& hooks = m_chunks.list(c, kHooks);
        for (std::size_t k = hooks.size(); k-- > 0;) {
            const std::size_t i = hooks[k];
            SalvixBullet* b = i < bullets.size() ? bullets[i] : nullptr;
            if (!b || !pack.hook(i)) continue;
            b->UpdateDragon();
            pack.Invalidate(i);
        }
    }
}

void BulletMoveManager::OnDestroy() {
    m_chunks.Release();
    m_isInit = false;
}
