#pragma once

#include <map>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/ui/TYPE_SOUND.h"

namespace engine {
class GameObject;
}
class AbsPlayerController;
class IPlayerManager;

// What a battle scene's sound registry offers its spawners.
class IPlayerSoundManager {
  public:
    virtual ~IPlayerSoundManager() = default;
    virtual void PlaySound(AbsPlayerController* unit, TYPE_SOUND type) = 0;
};

// Per battle scene: lets only one living unit of each unit code (its owner)
// play a cue, so a squad of equal novices sounds once.
class PlayerSoundManager : public engine::Behaviour, public IPlayerSoundManager {
  public:
    // The object holding the mode's unit lists (a component implementing IPlayerManager).
    engine::Ref<engine::GameObject> goPlayerManager;
    IPlayerManager* playerManager = nullptr;
    std::map<int, engine::Ref<AbsPlayerController>> playerHoldKeySound;

    void PlaySound(AbsPlayerController* unit, TYPE_SOUND type) override;
    void OnDespawnPlayer(int id);
    void OnPlayerDie(AbsPlayerController* unit);

    // A unit on the field (active) whose hit points, once it is set up for its life, are above 0.
    static bool IsLiving(const AbsPlayerController* unit);

  protected:
    void Start() override;

  private:
    AbsPlayerController* FirstLiving(int id) const;
};
