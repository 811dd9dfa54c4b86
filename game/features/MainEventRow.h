#pragma once

namespace engine::ui {
class Builder;
}
class BattlePassStatusBar;

// The main screen's row of live features below the field: check-ins, the
// battle pass (with its level and experience), the weekly and chain quests,
// and the alphabet letters above it.
class MainEventRow {
  public:
    MainEventRow() = delete;
    // Returns the pass button's status bar.
    static BattlePassStatusBar* Build(engine::ui::Builder& b);
};
