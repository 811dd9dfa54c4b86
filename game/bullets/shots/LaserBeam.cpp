/*
 * Holds the stateless steps of a beam: CastAll gathers hits, Strikes decides which opponents are
 * struck this frame, and Draw or Collapse sets the line. The caller owns the hit buffer and the
 * rate timer. Strikes resets that timer but does not advance it, so the caller adds the frame time
 * before each call.
 */
#include "game/bullets/shots/LaserBeam.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Random.h"
#include "engine/render/LineRenderer.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/IObject.h"
#include "game/battle/PlayerParameter.h"

engine::Vector2 LaserBeam::Direction(float angle) {
    // Angles are in degrees, counter-clockwise from the x axis: 0 gives (1, 0) and 90 gives about
    // (0, 1).
    const float a = angle * engine::Mathf::Deg2Rad;
    return {std::cos(a), std::sin(a)};
}

IObject* LaserBeam::Opponent(const engine::RaycastHit2D& hit, int side) {
    if (!hit.collider) return nullptr;
    IObject* unit = hit.collider->gameObject()->GetComponent<IObject>();
    return (unit && unit->IdGroup != side) ? unit : nullptr;
}

void LaserBeam::CastAll(engine::Vector3 start, float angle, std::uint32_t mask,
                        std::vector<engine::RaycastHit2D>& hits) {
    engine::Physics2D::RaycastAll({start.x, start.y}, Direction(angle), Length, mask, hits);
}

void LaserBeam::Draw(engine::LineRenderer* line, engine::Vector3 start, float angle, float length) {
    if (!line) return;
    const engine::Vector2 d = Direction(angle) * length;
    line->SetPositionCount(2);
    line->SetPosition(0, start);
    line->SetPosition(1, {start.x + d.x, start.y + d.y, start.z});
}

void LaserBeam::Collapse(engine::LineRenderer* line) {
    if (!line) return;
    line->SetPositionCount(2);
    line->SetPosition(0, {});
    line->SetPosition(1, {});
}

engine::LineRenderer* LaserBeam::MakeLine(engine::GameObject& parent, const char* name, float r, float g,
                                          float b) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetSortingOrder(30);
    line->SetColorGradient(engine::Gradient::TwoColors({1, 1, 1, 1}, {r, g, b, 1}));
    Collapse(line);
    return line;
}

void LaserBeam::Strike(IObject* unit, float atk, const PlayerParameter* para, HERO shooter, int shooterId) {
    // Without stats the strike still lands, with no extra damage, no armour negation and no
    // critical hit.
    const HeroBaseStat* s = (para && para->statAll) ? para->statAll.get() : nullptr;
    const bool armor = s && s->ArmorNegation > static_cast<float>(engine::Random::Range(0, 100));
    float crit = 0.0f;
    if (s && s->CritRate > 0.0f && s->CritRate > static_cast<float>(engine::Random::Range(0, 100)))
        crit = s->CritDmg;
    unit->HP(atk, para ? para->elementType : ELEMENT::NONE, s ? s->ExtraDmg : 0.0f, armor, crit, shooter,
             shooterId);
}

const engine::RaycastHit2D* LaserBeam::Strikes(const std::vector<engine::RaycastHit2D>& hits, int side,
                                               bool piercing, float& tempFireRate, float fireRate,
                                               const std::function<void(IObject*)>& strike) {
    if (piercing) {
        // One pass a frame: colliders without an opponent neither tick nor hold the beam.
        if (tempFireRate < fireRate) return nullptr;
        bool dealt = false;
        for (const engine::RaycastHit2D& hit : hits) {
            if (IObject* unit = Opponent(hit, side)) {
                strike(unit);
                dealt = true;
            }
        }
        // Reset only after a strike, so a ready piercing beam that meets nobody stays ready and
        // hits the first arrival at once.
        if (dealt) tempFireRate = 0.0f;
        return nullptr;
    }
    // Relies on the nearest-first order from CastAll: the first opponent found ends the walk, and
    // those behind it are shielded.
    for (const engine::RaycastHit2D& hit : hits) {
        IObject* unit = Opponent(hit, side);
        if (!unit) continue;
        if (tempFireRate >= fireRate) {
            // The excess is dropped, not carried over: with a rate of 0.5 s, a timer at 0.52
            // restarts from 0.
            tempFireRate = 0.0f;
            strike(unit);
        }
        // Returned even on frames without a strike, so the caller can keep ending the beam at this
        // unit. The pointer is into hits and is valid only until that vector changes.
        return &hit;
    }
    return nullptr;
}
