#pragma once

class AbsPlayerController;

// The state flags of a player unit's state machine.
class StateParameterPlayer {
  public:
    AbsPlayerController* playerController = nullptr;

    bool IsDie() const { return isDie; }
    void SetIsDie(bool v) { isDie = v; }
    bool IsAttack() const { return isAttack; }
    void SetIsAttack(bool v) { isAttack = v; }
    bool IsReturn() const { return isReturn; }
    void SetIsReturn(bool v) { isReturn = v; }
    bool IsAppear() const { return isAppear; }
    void SetIsAppear(bool v) { isAppear = v; }

    // Keeps the unit, then InitParameterState.
    void Init(AbsPlayerController* unit);
    // Not dead, not attacking, not returning, appearing.
    void InitParameterState();

  private:
    bool isDie = false;
    bool isAttack = false;
    bool isReturn = false;
    bool isAppear = false;
};
