#pragma once

#include <map>
#include <vector>

#include "game/config/enums/ShortcutType.h"
#include "game/core/Singleton.h"
#include "game/ui/NotiType.h"

// The badge model: every feature's badge state, recomputed by its rule on
// request and on timers, the menu features rolled up into the MainMenu
// badge, every change announced on OnUpdateLocalNotification. Badges are not
// saved; they follow the saved model. A feature that is not open for the
// player has no badge.
//
//   LocalNotification::Instance()->Refresh(ShortcutType::Mail);
class LocalNotification : public Singleton<LocalNotification> {
  public:
    std::map<ShortcutType, NotiType> Data;
    // The features whose badges roll up into MainMenu, in roll-up order.
    static const std::vector<ShortcutType> MenuShortcuts;
    int localTimerPerSec = 0;
    int localTimerMail = 300;

    // Recomputes type's badge (TOTAL: every feature), then MainMenu, then
    // announces type; a TOTAL refresh also announces every type it recomputed.
    void Refresh(ShortcutType type);
    // The stored badge; NONE when never computed.
    NotiType GetNotification(ShortcutType type) const;
    // The badge a feature's rule gives now (NONE when not open).
    NotiType Compute(ShortcutType type) const;

    // Refresh on the live model; does nothing before it exists.
    static void RefreshBadge(ShortcutType type);

  protected:
    void OnCreated() override;
    void OnDestroy() override;

  private:
    void UpdateOne(ShortcutType type);
    void OnTimePerSecond();
    void OnUpdateQuest();
    void OnUpdateHeroInfo();
};
