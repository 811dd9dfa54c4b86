#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/bullets/pipeline/CheckColliderWithObject.h"
#include "game/bullets/pipeline/IUpdateBullet.h"
#include "game/bullets/pipeline/OverlapBox.h"
#include "game/bullets/pipeline/SlotChunks.h"
#include "game/bullets/pipeline/TYPE_BULLET.h"

class AbsPlayerController;
class IObject;
class SalvixBullet;

// What the overlap passes share. Each step: the pass lists its targets
// (boxes in one fixed order), the box test runs as a parallel job over the
// bullets' packed rows that the pass may hit with (its side and zone filter
// comes first), then, from the last bullet to the first, every pair of a
// bullet goes to that bullet in ascending target order, even after an
// earlier pair released it; a bullet's row is read again after its hits. No
// cap on pairs; a warm pass allocates nothing.
class BulletOverlapPass : public IUpdateBullet {
  public:
    void Init() override;
    void Update(BulletList& bullets) override;
    void OnDestroy() override;

    // How the box test searches (tests and benchmarks compare them).
    void SetSearch(CheckColliderWithObject::Search search) { m_search = search; }
    bool isInit() const { return m_isInit; }

    // A bullet's box: position plus hit box offset, hit box size x local scale x.
    static OverlapBox BulletBox(const SalvixBullet& bullet);
    static OverlapBox BulletBox(const SalvixBullet& bullet, const engine::Vector3& position);
    // An enemy's box: its position, its hit box's world size.
    static OverlapBox EnemyBox(const IObject& unit);
    // A squad unit's box: its position and GetBoxSizePlayer (0.4 of its hit
    // box's world size).
    static OverlapBox UnitBox(const AbsPlayerController& unit);

  protected:
    BulletOverlapPass() = default;

    // Lists this step's targets with AddTarget (main thread, before the job).
    virtual void CollectTargets() = 0;
    // Whether the pass hits with a bullet of this kind and side at its world
    // position; reads only (runs in the job, over the packed rows).
    virtual bool Accepts(TYPE_BULLET kind, std::int32_t side, const engine::Vector3& position) const = 0;
    // Hands a bullet's pairs over, its targets in ascending order (main
    // thread; one call per bullet, the pairs being most of the serial work).
    virtual void Deliver(SalvixBullet& bullet, const std::uint32_t* targets, std::size_t count) = 0;

    // A target at the next index; canCheck false: it cannot be hit this step.
    void AddTarget(const OverlapBox& box, bool canCheck);

  private:
    static constexpr std::size_t kChunkSlots = 256;

    std::vector<OverlapBox> m_targetBoxes;
    std::vector<std::uint8_t> m_canCheck;
    // Per chunk of 256 slots: (slot, count, targets...) records, last slot first.
    SlotChunks m_chunks{kChunkSlots};
    CheckColliderWithObject m_query;
    CheckColliderWithObject::Search m_search = CheckColliderWithObject::Search::Auto;
    bool m_isInit = false;
};
