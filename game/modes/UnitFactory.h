#pragma once

#include "engine/math/Vector3.h"
#include "game/config/enums/HERO.h"

class AbsPlayerController;
class IPlayerManager;

// Builds the player's units from their heroes' authored templates, for
// whichever field holds them: the campaign's main field, a training duel, an
// element fight. The caller owns where the unit is listed and pooled.
class UnitFactory {
  public:
    UnitFactory() = delete;
    // A new unit of the code at the position from its template (a bare unit
    // without one), not yet bound to a field.
    static AbsPlayerController* Build(HERO codeName, engine::Vector3 position);
    // Binds the unit to the field's unit lists, the first time its parts by
    // the code first; a bare unit is left as it is.
    static void Bind(AbsPlayerController& unit, HERO codeName, IPlayerManager* owner,
                     bool isTraining = false);
};
