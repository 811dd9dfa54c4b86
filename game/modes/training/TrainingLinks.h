#pragma once

#include <functional>
#include <string>

#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RARITY.h"

namespace engine {
class GameObject;
}

// What the training screens call in subsystems not built yet, one link each;
// each is set by the subsystem that answers it, and an unset link falls back
// as named here.
struct TrainingLinks {
    TrainingLinks() = delete;

    // HeroItem::Init (code, element, rarity, star) on the card object.
    // Unset: the stand-in card (avatar, element, stars) draws it.
    static inline std::function<bool(engine::GameObject& card, HERO, ELEMENT, RARITY, int star)> InitHeroCard;
    // PopupTeamTactic::Show (1 marks the training tactic). Unset: a logged warning.
    static inline std::function<void(int type)> ShowTeamTactic;
    // PopupTypeEffectiveInfo::Show (content, confirm action, button text).
    // Unset: a logged warning.
    static inline std::function<void(const std::string& content, std::function<void()> onConfirm,
                                     const std::string& button)>
        ShowTypeEffectiveInfo;
    // AnalyticManager::LogPlayMode with the analytics play mode (Training 1). Unset: nothing.
    static inline std::function<void(int playMode)> LogPlayMode;

    // Logs that what is named is not there yet.
    static void Warn(const char* what);
    // Unsets every link (tests).
    static void Reset();
};
