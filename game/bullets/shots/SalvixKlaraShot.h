#pragma once

#include <vector>

#include "game/bullets/shots/SalvixAgentKShot.h"

class SalvixBulletKlara;

// KLARA's volley: AGENT_K's fan of SalvixBulletKlara links, each bouncing
// on to the nearest unit its chain has not aimed at, boucing times after
// the first strike (requires isHomming and NEAREST).
class SalvixKlaraShot : public SalvixAgentKShot {
  public:
    int boucing = 2;

    void SpawnBulletAndShoot(int count) override;
    // A bounce from a strike at position: the next link of that chain.
    void ContinueShot(engine::Vector3 position, int bouncesLeft, const std::vector<int>& except);

  private:
    void Subscribe(SalvixBulletKlara& link, int bounces);
};
