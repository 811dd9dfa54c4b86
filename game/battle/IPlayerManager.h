#pragma once

#include <vector>

class AbsPlayerController;

// A game mode's unit lists of one side. The lists may hold dead units; a
// unit leaves its list before its object goes back to the pool.
class IPlayerManager {
  public:
    using PlayerList = std::vector<AbsPlayerController*>;

    virtual ~IPlayerManager() = default;

    virtual void Init() = 0;
    // The novices (HERO codes 1 to 11), in spawn order.
    virtual const PlayerList& GetPlayerNormal() const = 0;
    // The heroes (codes 12 and up), in spawn order.
    virtual const PlayerList& GetPlayerElite() const = 0;
    // The side is beaten.
    virtual bool IsLose() const = 0;
};
