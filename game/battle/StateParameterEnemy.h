/*
 * Four independent flags: setting one leaves the others alone, so several can be true at once.
 * Init clears them together, which an enemy object used again needs before its next life.
 */
#pragma once

// An enemy's state-machine flags for its current life.
class StateParameterEnemy {
  public:
    bool isIdle = false;
    bool isCompletedPath = false;
    bool isAttack = false;
    bool isReturn = false;

    bool IsIdle() const { return isIdle; }
    void SetIsIdle(bool v) { isIdle = v; }
    bool IsCompletedPath() const { return isCompletedPath; }
    void SetIsCompletedPath(bool v) { isCompletedPath = v; }
    bool IsAttack() const { return isAttack; }
    void SetIsAttack(bool v) { isAttack = v; }
    bool IsReturn() const { return isReturn; }
    void SetIsReturn(bool v) { isReturn = v; }

    // Every flag false.
    void Init() { isIdle = isCompletedPath = isAttack = isReturn = false; }
};
