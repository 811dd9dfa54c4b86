#include "game/bullets/pipeline/BulletCheckBoundManager.h"

#include "engine/jobs/ParallelFor.h"
#include "engine/objects/Transform.h"
#include "game/bullets/pipeline/BulletPack.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"

namespace {
constexpr std::size_t kInitialRoom = 100;
constexpr std::size_t kBulletsPerJob = 1024;
}  // namespace

BulletCheckBoundManager::BulletCheckBoundManager(BulletBoundsSource bounds) : m_bounds(std::move(bounds)) {}

void BulletCheckBoundManager::Init() {
    m_isOutBound.reserve(kInitialRoom);
    m_isInit = true;
}

bool BulletCheckBoundManager::IsOutBound(const BulletFieldBounds& b, float x, float y, float mx, float my) {
    return x < b.boundBulletL - mx || x > b.boundBulletR + mx || y > b.boundBulletT + my ||
           y < b.boundBulletD - my;
}

void BulletCheckBoundManager::Update(BulletList& bullets) {
    if (!m_isInit) Init();
    const std::size_t n = bullets.size();
    if (m_isOutBound.size() < n) m_isOutBound.resize(n);
    const BulletFieldBounds bounds = m_bounds ? m_bounds() : BulletFieldBounds{};
    SalvixBullet* const* list = bullets.data();
    std::uint8_t* out = m_isOutBound.data();
    BulletPack& pack = SalvixBulletManager::Instance()->pack();
    pack.Open(bullets);
    engine::ParallelForRange(n, kBulletsPerJob, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            SalvixBullet* b = list[i];
            if (!b) {
                out[i] = 0;
                continue;
            }
            if (!pack.Current(i, b)) pack.Refresh(i, *b);
            const engine::Vector3& p = pack.position(i);
            const engine::Vector2& margin = pack.margin(i);
            out[i] = IsOutBound(bounds, p.x, p.y, margin.x, margin.y) ? 1 : 0;
        }
    });
    SalvixObjectPool* pool = nullptr;
    for (std::size_t i = n; i-- > 0;) {
        if (!out[i] || i >= bullets.size()) continue;
        SalvixBullet* b = bullets[i];
        if (!b) continue;
        if (!pool) pool = SalvixObjectPool::Instance();
        pool->ReleaseBullet(b, false);
    }
}

void BulletCheckBoundManager::OnDestroy() {
    if (!m_isInit) return;
    std::vector<std::uint8_t>().swap(m_isOutBound);
    m_isInit = false;
}
