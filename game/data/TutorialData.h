#pragma once

#include <map>

#include "game/config/enums/Tutorial.h"
#include "game/data/BaseUserData.h"

// The highest step reached per tutorial (0 = not started). Keys
// "TutorialData_<tutorial>".
class TutorialData : public BaseUserData {
  public:
    // After loading: the tutorials DispatchAndMerge .. AlphabetTut.
    std::map<::Tutorial, int> Data;

    TutorialData();

    // The tutorial's entry becomes its last configured step (0 without
    // steps); saves with upload.
    void FinishTut(::Tutorial tut);
    // Raises the tutorial's entry to `step` and saves with upload; progress
    // never goes down (nothing happens when it already holds step or more).
    void CheckpointTut(::Tutorial tut, int step);

  protected:
    void Fields(SavedFields& f) override;
};
