#pragma once

#include <memory>
#include <vector>

#include "game/battle/HeroParameter.h"
#include "game/config/enums/HERO.h"
#include "game/core/Singleton.h"

// The keeper of one stat model per configured code, in the order of the
// hero-system configuration's ListHeroes. A persistent manager: it listens
// to OnUpdateHeroParameter (one code, or TOTAL for all) and
// OnElementUpdateTeamTatic, and answers the player model's stat links.
class HeroParameterManager : public Singleton<HeroParameterManager> {
  public:
    std::vector<std::unique_ptr<HeroParameter>> listHero;

    // One model per configured row from the owned records (level 1, star 1
    // for novices or 4, no upgrades when not owned); then every channel
    // layer, once every base layer stands.
    void Init();
    // The first model of that code; null (two console lines) when id is not
    // between 1 and the number of models.
    HeroParameter* GetHeroParameterByID(int id) const;
    // The model of a code, null when there is none; logs nothing.
    HeroParameter* Find(HERO code) const;
    // TOTAL refreshes every model, another code its model; the channel
    // shares taken from the refreshed models follow; then OnUpdateHeroInfo
    // is raised once.
    void UpdateParameter(HERO id);
    // Every model's element-mode total.
    void GetParameterElementMode();

  private:
    std::vector<HeroParameter*> byCode_;  // models indexed by HERO code

  protected:
    void OnCreated() override;
    void OnDestroy() override;
};
