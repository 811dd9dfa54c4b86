#include "game/bullets/pipeline/BulletOverlapPass.h"

#include <cmath>

#include "engine/jobs/ParallelFor.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/BulletPack.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"

namespace {
constexpr std::size_t kInitialRoom = 150;
constexpr std::size_t kBulletsPerJob = 256;

bool Finite(const OverlapBox& b) {
    return std::isfinite(b.cx) && std::isfinite(b.cy) && std::isfinite(b.hx) && std::isfinite(b.hy);
}

}  // namespace

OverlapBox BulletOverlapPass::BulletBox(const SalvixBullet& b) {
    return BulletBox(b, b.transform()->position());
}

OverlapBox BulletOverlapPass::BulletBox(const SalvixBullet& b, const engine::Vector3& p) {
    const float scale = b.transform()->localScale().x;
    return {p.x + b.boundObject.offset.x, p.y + b.boundObject.offset.y, b.boundObject.size.x * scale * 0.5f,
            b.boundObject.size.y * scale * 0.5f};
}

OverlapBox BulletOverlapPass::EnemyBox(const IObject& unit) {
    const engine::Vector3 p = unit.mTrans->position();
    const engine::Vector3 size = unit.mBoxs->bounds().size;
    return {p.x, p.y, size.x * 0.5f, size.y * 0.5f};
}

OverlapBox BulletOverlapPass::UnitBox(const AbsPlayerController& unit) {
    const engine::Vector3 p = unit.mTrans->position();
    const engine::Vector2 size = unit.GetBoxSizePlayer();
    return {p.x, p.y, size.x * 0.5f, size.y * 0.5f};
}

void BulletOverlapPass::Init() {
    m_targetBoxes.reserve(kInitialRoom);
    m_canCheck.reserve(kInitialRoom);
    m_hitCount.reserve(kInitialRoom);
    m_hits.reserve(kInitialRoom);
    m_isInit = true;
}

void BulletOverlapPass::AddTarget(const OverlapBox& box, bool canCheck) {
    m_targetBoxes.push_back(box);
    m_canCheck.push_back(canCheck && Finite(box) ? 1 : 0);
}

void BulletOverlapPass::Update(BulletList& bullets) {
    if (!m_isInit) Init();
    m_targetBoxes.clear();
    m_canCheck.clear();
    CollectTargets();
    if (m_targetBoxes.empty()) return;
    m_query.Build(m_targetBoxes.data(), m_canCheck.data(), m_targetBoxes.size(), m_search);

    const std::size_t n = bullets.size();
    if (m_hitCount.size() < n) {
        m_hitCount.resize(n);
        m_hits.resize(n);
    }
    SalvixBullet* const* list = bullets.data();
    BulletPack& pack = SalvixBulletManager::Instance()->pack();
    pack.Open(bullets);
    engine::ParallelForRange(n, kBulletsPerJob, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            std::uint32_t count = 0;
            SalvixBullet* b = list[i];
            if (b && !pack.Current(i, b)) pack.Refresh(i, *b);
            if (b && Accepts(static_cast<TYPE_BULLET>(pack.kind(i)), pack.side(i), pack.position(i))) {
                const OverlapBox& box = pack.box(i);
                if (Finite(box)) {
                    auto& inline_ = m_hits[i];
                    m_query.ForEachHit(box, [&](std::size_t j) {
                        if (count < kInline) inline_[count] = static_cast<std::uint32_t>(j);
                        ++count;
                    });
                }
            }
            m_hitCount[i] = count;
        }
    });

    for (std::size_t i = n; i-- > 0;) {
        const std::uint32_t count = m_hitCount[i];
        if (count == 0 || i >= bullets.size()) continue;
        SalvixBullet* b = bullets[i];
        if (!b) continue;
        if (count <= kInline) {
            const auto hits = m_hits[i];
            for (std::uint32_t k = 0; k < count; ++k) Deliver(*b, hits[k]);
        } else {
            m_moreHits.clear();
            m_query.ForEachHit(pack.box(i),
                               [&](std::size_t j) { m_moreHits.push_back(static_cast<std::uint32_t>(j)); });
            for (std::size_t k = 0; k < m_moreHits.size(); ++k) Deliver(*b, m_moreHits[k]);
        }
        // A hit may move the bullet or change its box (the passes after see it).
        pack.Invalidate(i);
    }
}

void BulletOverlapPass::OnDestroy() {
    if (!m_isInit) return;
    std::vector<OverlapBox>().swap(m_targetBoxes);
    std::vector<std::uint8_t>().swap(m_canCheck);
    std::vector<std::uint32_t>().swap(m_hitCount);
    std::vector<std::array<std::uint32_t, kInline>>().swap(m_hits);
    std::vector<std::uint32_t>().swap(m_moreHits);
    m_isInit = false;
}
