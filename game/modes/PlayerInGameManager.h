#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/battle/IPlayerManager.h"
#include "game/config/enums/HERO.h"
#include "game/core/SingletonDestroy.h"

class AbsPlayerController;

// The units on the main field: its novices and heroes in spawn order. A
// per-scene manager. Until the main field lands it places bare units; their
// bodies come with the battle units.
class PlayerInGameManager : public SingletonDestroy<PlayerInGameManager>, public IPlayerManager {
  public:
    static PlayerInGameManager* Peek() { return instance.get(); }

    bool IsRush = false;  // the main field is in a rush

    std::vector<AbsPlayerController*> ListNovices;
    std::vector<AbsPlayerController*> ListHeroes;

    void Init() override {}
    const PlayerList& GetPlayerNormal() const override { return ListNovices; }
    const PlayerList& GetPlayerElite() const override { return ListHeroes; }
    // Every novice and hero here is dead (also when there are none).
    bool IsLose() const override;

    // A unit of the code at the position, built from the hero's template
    // and set up to enter by the flags (newly obtained, dropped by the ship,
    // or restored), appended to its list; with
    // isAddToData the campaign formation records it and is saved with
    // upload. Null for NONE, TOTAL or a hero that already stands here.
    AbsPlayerController* Spawn(HERO codeName, engine::Vector3 position, bool isAddToData, bool isNew);
    // The unit of that hero on the field, or null.
    AbsPlayerController* FindHero(HERO codeName) const;

  private:
    AbsPlayerController* MakeUnit(HERO codeName, engine::Vector3 position);

  protected:
    // Answers the player model's field links, and serves its unit lists to
    // the targeting, while this scene's field stands.
    void OnCreated() override;
    void OnDestroy() override;
};
