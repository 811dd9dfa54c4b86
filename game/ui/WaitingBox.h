#pragma once

// A placeholder the run state's waiting-box accessor passes on: there is no
// waiting box in this game; PopupLoading is the wait overlay.
class WaitingBox {
  public:
    // Logs "waiting box setup" and gives no box.
    static WaitingBox* Setup();
};
