/*
 * Builds a hero from its code, binds it to its manager, gives it the list it attacks and turns it
 * by its group; an unusable code yields null before anything is built, so callers must check.
 */
#include "game/modes/field/TeamSpawner.h"

#include <cmath>

#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerController.h"
#include "game/modes/UnitFactory.h"

AbsPlayerController* TeamSpawner::Spawn(HERO codeName, engine::Vector3 position, engine::Quaternion rotation,
                                        IPlayerManager* manager, std::shared_ptr<IObjectList> competitors,
                                        int idGroup, bool isTraining) {
    if (codeName == HERO::NONE || codeName == HERO::TOTAL) return nullptr;
    AbsPlayerController* unit = UnitFactory::Build(codeName, {position.x, position.y, 0.0f});
    engine::Transform* t = unit->transform();
    t->SetRotation(rotation);
    unit->SetTypeAppear(3);
    unit->IdGroup = idGroup;
    unit->codeName = codeName;
    UnitFactory::Bind(*unit, codeName, manager, isTraining);
    unit->Competitor = std::move(competitors);
    engine::Vector3 s = t->localScale();
    // The absolute value drops any sign the scale already has: 1.2 or -1.2 becomes -1.2 for group
    // 1.
    t->SetLocalScale({idGroup == 1 ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
    return unit;
}
