/*
 * Ties the owned commanders and the one in use to their saved fields, and finds the current one by
 * its code.
 */
#include "game/data/CommanderData.h"

#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

CommanderData::CommanderData() : BaseUserData(DATA_KEY::COMMANDER_DATA, ::TypeName<CommanderData>()) {}

void CommanderData::Fields(SavedFields& f) {
    f.Records(Commanders, &Commander::CodeName, EnumValuesBeforeTotal<COMMANDER>(),
              RecordRule<Commander>::When("Level", [](const Commander& c) { return c.Level > 0; }));
    f.Field("CurrentCommander", CurrentCommander, COMMANDER::Zero);
}

Commander* CommanderData::GetCurrentCommander() {
    // The result points into the vector, so adding a commander may leave it dangling.
    for (Commander& commander : Commanders)
        if (commander.CodeName == CurrentCommander) return &commander;
    return nullptr;
}
