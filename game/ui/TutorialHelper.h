#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/TutObj.h"
#include "game/config/enums/Tutorial.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
}

// The tutorials' targets and the questions the game asks about tutorials.
// Targets register by TutObj id; the current step's targets are moved
// forward (and, except the battle-field ones, raised above the tutorial's
// dimming layer) and put back exactly as they were when the step changes.
// The early tutorials chain: DispatchAndMerge -> LevelUpAcademy ->
// DoubleTapMerge -> FirstHero -> FirstReturn, and FirstAutoPlay -> SetupName.
class TutorialHelper : public Singleton<TutorialHelper> {
  public:
    std::map<TutObj, engine::Ref<engine::GameObject>> TutObjs;
    // Keyed by the object's instance id.
    std::map<int, engine::Vector3> LastPosition;
    // Keyed by the canvas's instance id.
    std::map<int, int> LastOrder;
    std::map<int, std::string> LastLayer;
    std::vector<engine::Ref<engine::GameObject>> currentObjs;

    // The battle field's novices (code and object) in field order, from the
    // main field (unset: none); and the tutorial marker put on a novice that
    // a step points at (unset: none).
    static inline std::function<std::vector<std::pair<HERO, engine::GameObject*>>()> FieldNovices;
    static inline std::function<void(engine::GameObject* novice)> MarkNovice;

    // The tutorial popup's current tutorial; NONE when it was never made
    // (a closed popup still reports its last one).
    static Tutorial ShowingTut();
    // Its current step; -1 when never made.
    static int ShowingStep();
    // The popup exists and is active.
    static bool IsShowingTut();
    // The saved reached step is at least the tutorial's last configured
    // step; false while the profile, its record or the entry is missing.
    static bool IsDone(Tutorial tut);
    // The last configured step of the showing tutorial.
    static int CurrentMaxStep();
    // Where a tutorial resumes: the saved step + 1, or 0.
    static int GetLastStep(Tutorial tut);
    // Closes the tutorial popup when it exists.
    static void DismissTutorial();

    // Puts back the previous step's targets and raises the current step's;
    // false when a battle-field target could not be built (the caller
    // finishes the tutorial).
    bool UpdateObjects();
    void ReverseAllCurrentObj();
    // After 0.05 s, the next tutorial of the early chain.
    void CheckNextTut();
    // The first target object of that id in the loaded scenes, or nullptr.
    static engine::GameObject* TryFindTutObj(TutObj id);
    // The registered target, looked up again when gone; nullptr when none.
    engine::GameObject* Target(TutObj id);
    void Register(TutObj id, engine::GameObject* go);

  private:
    bool BuildFieldTargets(Tutorial tut, int step);
    void MoveForward(engine::GameObject* go, TutObj id);
    engine::Routine RaiseNextFrame(engine::Ref<engine::GameObject> go);
    engine::Routine RestoreNextFrame(engine::Ref<engine::GameObject> go, int order, std::string layer);
    engine::Routine ChainAfterDelay();
};
