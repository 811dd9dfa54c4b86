/*
 * Keeps the enabled bullets in a list and runs the installed passes over it. Each bullet stores
 * its own slot number, and the packed rows follow the same numbering. A removal only empties the
 * slot, so the indexes a running pass uses stay valid; the gaps are closed between steps. The hole
 * count must equal the number of empty slots, because Count and the clearing of the list depend on
 * it.
 */
#include "game/bullets/pipeline/SalvixBulletManager.h"

#include "engine/jobs/JobScope.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/pipeline/TargetQuery.h"

void SalvixBulletManager::AddBullet(SalvixBullet* bullet) {
    if (!bullet || bullet->m_listIndex >= 0) return;
    if (m_bulletList.capacity() == 0) m_bulletList.reserve(200);
    bullet->m_listIndex = static_cast<int>(m_bulletList.size());
    m_bulletList.push_back(bullet);
}

void SalvixBulletManager::RemoveBullet(SalvixBullet* bullet) {
    if (!bullet || bullet->m_listIndex < 0) return;
    auto i = static_cast<std::size_t>(bullet->m_listIndex);
    bullet->m_listIndex = -1;
    // The slot must still hold this bullet; otherwise a stale index would empty another bullet's
    // slot and upset the hole count.
    if (i >= m_bulletList.size() || m_bulletList[i] != bullet) return;
    m_bulletList[i] = nullptr;
    m_pack.Forget(i);
    ++m_holes;
    // A list that emptied completely can start over at once.
    if (m_holes == m_bulletList.size() && !m_running) {
        m_bulletList.clear();
        m_holes = 0;
    }
}

void SalvixBulletManager::Compact() {
    if (m_holes == 0 || m_running) return;
    // out never runs ahead of i, so no unread slot is overwritten. For A, empty, B, the bullet B
    // and its row move from slot 2 to slot 1.
    std::size_t out = 0;
    for (std::size_t i = 0; i < m_bulletList.size(); ++i) {
        SalvixBullet* b = m_bulletList[i];
        if (!b) continue;
        b->m_listIndex = static_cast<int>(out);
        m_pack.MoveRow(i, out);
        m_bulletList[out++] = b;
    }
    m_bulletList.resize(out);
    m_holes = 0;
}

void SalvixBulletManager::SetListUpdate(BulletUpdateList list) {
    for (const auto& pass : m_bulletUpdates)
        if (pass) pass->OnDestroy();
    m_bulletUpdates = std::move(list);
}

void SalvixBulletManager::UpdateBullets() {
    if (m_bulletUpdates.empty() || Count() == 0) return;
    const engine::JobScope jobs;  // workers stay awake between the passes' jobs
    // Must come before m_running is set, since Compact does nothing during a step.
    Compact();
    m_running = true;
    const TargetQuery::StepScope queries;  // units hold still while bullets move
    for (std::size_t p = 0; p < m_bulletUpdates.size(); ++p) {
        std::shared_ptr<IUpdateBullet> pass = m_bulletUpdates[p];  // a pass may install another list
        if (pass) pass->Update(m_bulletList);
    }
    m_running = false;
    m_pack.EndStep();
    // RemoveBullet does not clear the list during a step, so a list emptied by the passes is
    // cleared here.
    if (m_holes == m_bulletList.size()) {
        m_bulletList.clear();
        m_holes = 0;
    }
}

void SalvixBulletManager::RemoveAllBulletAppear() {
    // From the end: the slots of the bullets still to come never move.
    for (std::size_t i = m_bulletList.size(); i-- > 0;) {
        // A release that empties the list makes RemoveBullet clear it, which leaves the remaining
        // slot numbers past its end.
        if (i >= m_bulletList.size()) continue;
        if (SalvixBullet* b = m_bulletList[i]) SalvixObjectPool::Instance()->ReleaseBullet(b, false);
    }
    Compact();
}

void SalvixBulletManager::OnDestroy() {
    for (const auto& pass : m_bulletUpdates)
        if (pass) pass->OnDestroy();
}
