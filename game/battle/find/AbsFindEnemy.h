#pragma once

#include <vector>

#include "game/battle/IFindEnemy.h"

// Base of the enemy finders. Candidates are the live units (hit points above
// 0) of the list; every search of an empty list gives nullptr. Each finder
// writes its rule once, as Search, and serves the plain and the exclusion
// searches with it.
class AbsFindEnemy : public IFindEnemy {
  public:
    // The shooting unit (a player unit).
    IObject* playerController = nullptr;

    void Init(IObject* controller) override;
    // From the shooter's position (nullptr without a shooter).
    IObject* Find(const IObjectList& objects) override;
    IObject* Find(const IObjectList& objects, engine::Vector3 posStart) override;
    // The same rule, leaving out the units listed.
    IObject* Find(const IObjectList& objects, engine::Vector3 posStart,
                  const std::vector<int>& lsExcept) override;

    // The enemy's object instance id is in the list.
    static bool CheckEnemyInExcept(const IObject* enemy, const std::vector<int>& lsExcept);

  protected:
    // The finder's rule; except is null for the plain search.
    virtual IObject* Search(const IObjectList& objects, engine::Vector3 posStart,
                            const std::vector<int>* except) = 0;
    // A live candidate, not excluded.
    static IObject* Candidate(const engine::Ref<IObject>& entry, const std::vector<int>* except);
    static bool Live(const IObject& unit, const std::vector<int>* except);
    // The frontal test: the angle from posStart to the candidate, turned by
    // the shooter's side, must lie outside the 120-degree cone behind the
    // shooter's feet (below a player unit, above an opponent).
    bool InFront(engine::Vector3 posStart, engine::Vector3 candidate) const {
        return InFront(Turn(), posStart, candidate);
    }
    // The same test for a given turn; directions plainly outside or inside
    // the cone are told without the arc tangent, with the same answers.
    static bool InFront(float turn, engine::Vector3 posStart, engine::Vector3 candidate);
    // The shooter side's turn (0 without a shooter).
    float Turn() const;
    // Squared distance in x and y.
    static float SqrDistance2D(engine::Vector3 a, engine::Vector3 b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy;
    }
};
