/*
 * Tests bullets against a step's target boxes in a parallel job and hands the resulting pairs to
 * the derived pass on the calling thread. Update refills the target columns through
 * CollectTargets, builds the query over them, lets each chunk write its hits as records into its
 * own list, then walks the records backwards for Deliver. The query holds pointers into the target
 * columns, so these must not change between Build and the end of the job. Bullet rows come from
 * the manager's shared BulletPack, which an earlier pass may already have opened.
 */
#include "game/bullets/pipeline/BulletOverlapPass.h"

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
// Gather's answer when the search tests all pairs.
constexpr std::size_t kAllPairs = CheckColliderWithObject::kRoom + 1;

}  // namespace

OverlapBox BulletOverlapPass::BulletBox(const SalvixBullet& b) {
    return BulletBox(b, b.transform()->position());
}

OverlapBox BulletOverlapPass::BulletBox(const SalvixBullet& b, const engine::Vector3& p) {
    // The x scale serves both axes. BulletPack::Refresh and PlaceBox work out the same box for the
    // packed rows, so the two formulas must change together.
    const float scale = b.transform()->localScale().x;
    return {p.x + b.boundObject.offset.x, p.y + b.boundObject.offset.y, b.boundObject.size.x * scale * 0.5f,
            b.boundObject.size.y * scale * 0.5f};
}

OverlapBox BulletOverlapPass::EnemyBox(const IObject& unit) {
    const engine::Vector3 p = unit.mTrans->position();
    const engine::Vector2 size = unit.mBoxs->worldSize();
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
    m_isInit = true;
}

void BulletOverlapPass::AddTarget(const OverlapBox& box, bool canCheck) {
    m_targetBoxes.push_back(box);
    // A target that cannot be hit still takes an index, so the numbers passed to Deliver match the
    // order of the AddTarget calls.
    m_canCheck.push_back(canCheck && box.finite() ? 1 : 0);
}

void BulletOverlapPass::Update(BulletList& bullets) {
    if (!m_isInit) Init();
    m_targetBoxes.clear();
    m_canCheck.clear();
    CollectTargets();
    if (m_targetBoxes.empty()) return;
    m_query.Build(m_targetBoxes.data(), m_canCheck.data(), m_targetBoxes.size(), m_search);

    const std::size_t n = bullets.size();
    SalvixBullet* const* list = bullets.data();
    BulletPack& pack = SalvixBulletManager::Instance()->pack();
    // Makes room for every slot before the job starts, because its threads write rows by index
    // while the columns must not be resized.
    pack.Open(bullets);
    // Each chunk lists its own pairs, last slot first: records of slot,
    // count and the targets in ascending order.
    m_chunks.Run(n, [&](std::size_t c, std::size_t begin, std::size_t end) {
        std::vector<std::uint32_t>& out = m_chunks.list(c);
        // First the chunk's bullets that may hit, without a branch on the
        // answer (about half of a field's bullets are clear of every target).
        std::uint32_t may[kChunkSlots];
        std::size_t mayCount = 0;
        for (std::size_t i = end; i-- > begin;) {
            SalvixBullet* b = list[i];
            if (!b) continue;
            // Catches bullets listed after the step opened and rows invalidated by a hook or an
            // earlier pass's hits.
            if (!pack.Current(i, b)) pack.Refresh(i, *b);
            const bool accepts =
                Accepts(static_cast<TYPE_BULLET>(pack.kind(i)), pack.side(i), pack.position(i));
            const bool mayHit = m_query.MayHit(pack.box(i));
            // The slot is written whatever the answer, and the count moves on only for a bullet
            // that may hit, so the next one overwrites a rejected slot. Slots 9, 8 and 7 with 8
            // rejected leave 9, 7.
            may[mayCount] = static_cast<std::uint32_t>(i);
            mayCount += (accepts & mayHit) ? 1 : 0;
        }
        std::uint32_t found[CheckColliderWithObject::kRoom];
        for (std::size_t m = 0; m < mayCount; ++m) {
            const std::uint32_t i = may[m];
            const OverlapBox& box = pack.box(i);
            // Gather returns kRoom + 1 when the hits outgrow found, the same value as kAllPairs,
            // so an overflow and a search without a grid both end in the all-pairs branch.
            const std::size_t count = m_query.usesGrid() ? m_query.Gather(box, found) : kAllPairs;
            if (count == 0) continue;
            if (count <= CheckColliderWithObject::kRoom) {
                out.push_back(i);
                out.push_back(static_cast<std::uint32_t>(count));
                out.insert(out.end(), found, found + count);
            } else {
                // The count is known only after the search, so a 0 holds its place: slot 7 hitting
                // targets 2 and 5 first gives 7, 0, 2, 5, then the 0 becomes 2. The start is kept
                // as an index because push_back may move the storage.
                const std::size_t at = out.size();
                out.push_back(i);
                out.push_back(0);
                m_query.ForEachHitAllPairs(
                    box, [&](std::size_t j) { out.push_back(static_cast<std::uint32_t>(j)); });
                const std::size_t hits = out.size() - at - 2;
                if (hits == 0) {
                    out.resize(at);
                    continue;
                }
                out[at + 1] = static_cast<std::uint32_t>(hits);
            }
            // A hit may move the bullet or change its box: the passes after
            // read its row again.
            pack.Invalidate(i);
        }
    });

    // From the last bullet to the first, reading the objects a few records
    // ahead so their cache misses overlap; the cursor ahead runs on across
    // the chunks' ends, so a chunk's first bullets are asked for too.
    constexpr std::size_t kAhead = 6;
    // aheadChunk is one past the chunk being read, so 0 means that no records are left; ahead is
    // the start of a record within it.
    std::size_t aheadChunk = m_chunks.count(), ahead = 0;
    auto askAhead = [&] {
        for (; aheadChunk > 0; --aheadChunk, ahead = 0) {
            const std::vector<std::uint32_t>& records = m_chunks.list(aheadChunk - 1);
            if (ahead >= records.size()) continue;
            if (records[ahead] < bullets.size())
                if (const SalvixBullet* p = bullets[records[ahead]]) {
                    __builtin_prefetch(p);
                    __builtin_prefetch(&p->id);
                }
            // Steps over slot, count and targets: a record with 3 targets takes 5 entries.
            ahead += 2 + records[ahead + 1];
            return;
        }
    };
    for (std::size_t skip = 0; skip < kAhead; ++skip) askAhead();
    for (std::size_t c = m_chunks.count(); c-- > 0;) {
        const std::vector<std::uint32_t>& records = m_chunks.list(c);
        for (std::size_t k = 0; k < records.size();) {
            askAhead();
            const std::size_t i = records[k], count = records[k + 1];
            const std::uint32_t* targets = records.data() + k + 2;
            // Advances before the check below, so a skipped bullet still moves the loop on.
            k += 2 + count;
            // The slot is looked up again because deliveries since the job may have released
            // bullets and shortened the list.
            SalvixBullet* b = i < bullets.size() ? bullets[i] : nullptr;
            if (!b) continue;
            Deliver(*b, targets, count);
        }
    }
}

void BulletOverlapPass::OnDestroy() {
    if (!m_isInit) return;
    // Swapping with an empty vector gives the memory back, where clear would keep it. The query's
    // pointers go stale here, and Update builds it again before its next test.
    std::vector<OverlapBox>().swap(m_targetBoxes);
    std::vector<std::uint8_t>().swap(m_canCheck);
    m_chunks.Release();
    m_isInit = false;
}
