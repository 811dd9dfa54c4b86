#include "game/data/TrainingTeamData.h"

#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

TrainingTeamData::TrainingTeamData()
    : BaseUserData(DATA_KEY::TRAINING_TEAM_DATA, ::TypeName<TrainingTeamData>()) {}

void TrainingTeamData::Fields(SavedFields& f) {
    // The team is compared by its stored text, so a unit moved in place is
    // saved and an unchanged team is not written again.
    f.Field("TrainingFormation", TrainingFormation, {});
    f.Field("Speed", Speed, 1);
    f.Field("Floor", Floor, 0);
}
