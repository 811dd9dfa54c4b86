/*
 * Releases bullets that have left the field, in two phases. A chunked job only tests positions and
 * notes slot indices, then a plain loop after it hands the bullets to the pool, so the list is not
 * changed while it is being tested.
 */
#include "game/bullets/pipeline/BulletCheckBoundManager.h"

#include "engine/objects/Transform.h"
#include "game/bullets/pipeline/BulletPack.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"

BulletCheckBoundManager::BulletCheckBoundManager(BulletBoundsSource bounds) : m_bounds(std::move(bounds)) {}

void BulletCheckBoundManager::Init() {
    m_isInit = true;
}

// With boundBulletR 10 and mx 0.5, a bullet at x 10.5 stays and one at 10.6 is out.
bool BulletCheckBoundManager::IsOutBound(const BulletFieldBounds& b, float x, float y, float mx, float my) {
    return x < b.boundBulletL - mx || x > b.boundBulletR + mx || y > b.boundBulletT + my ||
           y < b.boundBulletD - my;
}

void BulletCheckBoundManager::Update(BulletList& bullets) {
    if (!m_isInit) Init();
    const std::size_t n = bullets.size();
    // Read once before the job, so one pass judges all bullets by the same bounds.
    const BulletFieldBounds bounds = m_bounds ? m_bounds() : BulletFieldBounds{};
    SalvixBullet* const* list = bullets.data();
    BulletPack& pack = SalvixBulletManager::Instance()->pack();
    pack.Open(bullets);
    m_chunks.Run(n, [&](std::size_t c, std::size_t begin, std::size_t end) {
        // Each chunk appends to its own list, so chunks do not contend for one.
        std::vector<std::uint32_t>& out = m_chunks.list(c);
        for (std::size_t i = begin; i < end; ++i) {
            SalvixBullet* b = list[i];
            if (!b) continue;
            // A slot that is not current for this bullet must be refreshed before its position and
            // margin are read.
            if (!pack.Current(i, b)) pack.Refresh(i, *b);
            const engine::Vector3& p = pack.position(i);
            const engine::Vector2& margin = pack.margin(i);
            if (IsOutBound(bounds, p.x, p.y, margin.x, margin.y))
                out.push_back(static_cast<std::uint32_t>(i));
        }
    });
    SalvixObjectPool* pool = nullptr;
    // Indices rise within each list, so walking chunks and lists backwards releases slot 1500
    // before slot 3. The size and null checks below cover a list changed by earlier releases.
    for (std::size_t c = m_chunks.count(); c-- > 0;) {
        const std::vector<std::uint32_t>& out = m_chunks.list(c);
        for (std::size_t k = out.size(); k-- > 0;) {
            const std::size_t i = out[k];
            if (i >= bullets.size()) continue;
            SalvixBullet* b = bullets[i];
            if (!b) continue;
            if (!pool) pool = SalvixObjectPool::Instance();
            pool->ReleaseBullet(b, false);
        }
    }
}

// A second call does nothing, and a later Update would initialise again.
void BulletCheckBoundManager::OnDestroy() {
    if (!m_isInit) return;
    m_chunks.Release();
    m_isInit = false;
}
