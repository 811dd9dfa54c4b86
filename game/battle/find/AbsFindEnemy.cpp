/*
 * Funnels the three public searches into one virtual Search and supplies the liveness, exclusion
 * and facing tests that the finders combine. The shooter given to Init is held as a plain pointer;
 * it provides the default start point and the facing turn, and must stay alive while the finder is
 * used.
 */
#include "game/battle/find/AbsFindEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "game/config/GameEnumConverts.h"

void AbsFindEnemy::Init(IObject* controller) {
    playerController = controller;
}

IObject* AbsFindEnemy::Find(const IObjectList& objects) {
    if (!playerController) return nullptr;
    return Find(objects, playerController->transform()->position());
}

IObject* AbsFindEnemy::Find(const IObjectList& objects, engine::Vector3 posStart) {
    return Search(objects, posStart, nullptr);
}

IObject* AbsFindEnemy::Find(const IObjectList& objects, engine::Vector3 posStart,
                            const std::vector<int>& lsExcept) {
    return Search(objects, posStart, &lsExcept);
}

bool AbsFindEnemy::CheckEnemyInExcept(const IObject* enemy, const std::vector<int>& lsExcept) {
    if (!enemy) return false;
    int key = enemy->gameObject()->GetInstanceID();
    return std::find(lsExcept.begin(), lsExcept.end(), key) != lsExcept.end();
}

IObject* AbsFindEnemy::Candidate(const engine::Ref<IObject>& entry, const std::vector<int>* except) {
    IObject* u = entry.get();
    return u && Live(*u, except) ? u : nullptr;
}

bool AbsFindEnemy::Live(const IObject& unit, const std::vector<int>* except) {
    return unit.HpCurrent() > 0.0 && !(except && CheckEnemyInExcept(&unit, *except));
}

float AbsFindEnemy::Turn() const {
    return playerController ? GameEnumConverts::Direction(playerController->IdGroup) : 0.0f;
}

// With turn 0 and posStart at the origin, (2, -1) has across 2 above 1.75 and is in front, while
// (1, -1) has across 1 below 1.71 and is behind. Ratios between those limits go on to the exact
// angle.
bool AbsFindEnemy::InFront(float turn, engine::Vector3 posStart, engine::Vector3 candidate) {
    // ahead > 0: on the shooter's facing side of the horizontal.
    const float across = std::fabs(candidate.x - posStart.x);
    if ((turn == 0.0f || turn == 180.0f) && across >= 0.0f) {  // not for a NaN across
        const float ahead = turn == 0.0f ? candidate.y - posStart.y : posStart.y - candidate.y;
        // A level candidate counts as in front, but one exactly at posStart has no direction and
        // falls through to the angle test.
        if (ahead > 0.0f || (ahead == 0.0f && across != 0.0f)) return true;
        // Behind: the cone's edges lie at tan 60 = 1.732 across per unit back.
        // Points this far from an edge cannot round to its other side.
        const float back = -ahead;
        if (across > 1.75f * back) return true;
        if (across < 1.71f * back) return false;
    }
    const float a = engine::Mathf::AngleFromUp360(posStart.x, posStart.y, candidate.x, candidate.y);
    const float d = engine::Mathf::Wrap360(a + turn);
    // Both comparisons are strict, so the edges at exactly 120 and 240 degrees count as behind.
    return d < 120.0f || d > 240.0f;
}
