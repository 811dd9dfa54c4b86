/*
 * Binds the flags to their unit and sets the starting state, where only isAppear is true.
 */
#include "game/battle/StateParameterPlayer.h"

void StateParameterPlayer::Init(AbsPlayerController* unit) {
    playerController = unit;
    InitParameterState();
}

void StateParameterPlayer::InitParameterState() {
    isDie = false;
    isAttack = false;
    isReturn = false;
    isAppear = true;
}
