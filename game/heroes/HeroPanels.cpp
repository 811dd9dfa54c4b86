/*
 * Ties the hero panel classes to their UI_PANEL ids through PanelInstance, so that code can ask
 * for a panel by id, as HeroMaterialItem does for the detail screen.
 */
#include "game/heroes/HeroPanels.h"

#include "game/heroes/PopupAttackPattern.h"
#include "game/heroes/PopupEvoReward.h"
#include "game/heroes/PopupEvolve.h"
#include "game/heroes/PopupEvolveSuccess.h"
#include "game/heroes/PopupHeroFilter.h"
#include "game/heroes/PopupTeamBuffInfo.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/ui/PanelInstance.h"

// A new hero panel needs its own line here, pairing the class with the id it is requested by.
void HeroPanels::Register() {
    PanelInstance::Register<ScreenHeroDetail>(UI_PANEL::HeroDetailScreen);
    PanelInstance::Register<PopupEvolve>(UI_PANEL::PopupEvolve);
    PanelInstance::Register<PopupEvolveSuccess>(UI_PANEL::PopupEvolveSuccess);
    PanelInstance::Register<PopupEvoReward>(UI_PANEL::PopupEvoReward);
    PanelInstance::Register<PopupTeamBuffInfo>(UI_PANEL::PopupTeamBuffInfo);
    PanelInstance::Register<PopupAttackPattern>(UI_PANEL::PopupAttackPattern);
    PanelInstance::Register<PopupHeroFilter>(UI_PANEL::PopupHeroFilter);
}
