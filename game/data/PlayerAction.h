#pragma once

#include <functional>
#include <string_view>

#include "engine/storage/PrefsTransaction.h"
#include "game/data/ActionResult.h"

// The shape of every player action that writes more than one saved part (a
// merge, a claim, a purchase, a payout): check everything first, apply it
// inside one store transaction, return how it ended, and only then let the
// caller show it. A kill or a failed write then leaves the whole action
// stored or none of it; a nested action joins the caller's transaction.
//
//   ActionResult r = PlayerAction::Run("claim", [&] {
//       if (!profile.CanGetReward(reward)) return false;  // refused: nothing changed yet
//       part.Counter += 1;
//       part.Save(true);
//       profile.AddReward(reward, reason);
//       return true;
//   });
//   if (Applied(r)) ShowTheReward();
class PlayerAction {
  public:
    PlayerAction() = delete;
    // apply returns false only for a refusal found before it changed
    // anything; the transaction is then rolled back.
    template <typename Apply>
    static ActionResult Run(std::string_view name, Apply&& apply) {
        Enter();
        engine::PrefsTransaction tx;
        if (!apply()) {
            tx.Rollback();
            Leave(false);
            return ActionResult::Refused;
        }
        const bool stored = tx.Commit();
        if (!stored) NotStored(name);
        Leave(true);
        return stored ? ActionResult::Done : ActionResult::NotStored;
    }

    // What the player is told of an action's effects (notices, redraws): at
    // once outside an action; inside one, after its outermost commit, and
    // not at all when it was refused.
    static void AfterCommit(std::function<void()> show);
    // An action is being applied.
    static bool Running();

  private:
    static void Enter();
    static void Leave(bool applied);
    static void NotStored(std::string_view name);
};
