#pragma once

#include <string>

#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IObject.h"
#include "game/battle/PlayerParameter.h"
#include "game/battle/SalvixBaseShot.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/battle/UnitTemplate.h"
#include "game/battle/UnitTemplates.h"

// The stage tests' stand-in for the shot patterns: each volley hits the
// nearest live enemy on the field at once through its damage entry, with
// the damage the attack controller gave the pattern. This is the one seam
// the real shot patterns replace: it registers only the ids the pattern
// catalog does not know yet, so once the shots are in, they fire instead.
class DirectHitShot : public SalvixBaseShot {
  public:
    int hits = 0;

    void Shoot() override {
        ScenePlayController* scene = ScenePlayController::Instance();
        if (!scene || !character) return;
        IObject* target = nullptr;
        float best = 1e9f;
        const engine::Vector3 from = character->transform()->position();
        for (IObject* e : scene->listEnemyController) {
            if (!e || !e->isInit || e->IsDie()) continue;
            const engine::Vector3 at = e->transform()->position();
            if (at.x <= scene->boundDamageL || at.x >= scene->boundDamageR || at.y <= scene->boundDamageD ||
                at.y >= scene->boundDamageT)
                continue;
            const float d = engine::Vector3::Distance(from, at);
            if (d < best) best = d, target = e;
        }
        if (!target) return;
        auto* unit = dynamic_cast<AbsPlayerController*>(character);
        const ELEMENT element =
            unit && unit->playerParameter ? unit->playerParameter->elementType : ELEMENT::NONE;
        target->HP(m_Damage, element, 0.0f, false, 0.0f, unit ? unit->codeName : HERO::NONE, character->ID());
        ++hits;
    }

    // Registers the stand-in under every pattern id of the named unit
    // templates that has no pattern yet.
    static void RegisterFor(std::initializer_list<const char*> templates) {
        for (const char* name : templates)
            if (const UnitTemplate* t = UnitTemplates::Get(name))
                for (const std::string& id : t->PatternIds())
                    if (!ShotPatternCatalog::Has(id))
                        ShotPatternCatalog::Register(id, [](engine::GameObject& go) -> SalvixBaseShot* {
                            return go.AddComponent<DirectHitShot>();
                        });
    }
};
