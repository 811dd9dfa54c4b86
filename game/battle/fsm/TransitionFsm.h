#pragma once

class DecisionFsm;
class StateFsm;

// A way out of a state: where the decision leads when true and when false
// (every transition of the game leaves falseState empty).
struct TransitionFsm {
    DecisionFsm* decision = nullptr;
    StateFsm* trueState = nullptr;
    StateFsm* falseState = nullptr;
};
