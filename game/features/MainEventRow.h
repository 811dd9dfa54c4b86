#pragma once

namespace engine::ui {
class Builder;
}

// The main screen's row of live features below the field: check-ins, the
// battle pass, the weekly and chain quests, and the alphabet letters above it.
class MainEventRow {
  public:
    MainEventRow() = delete;
    static void Build(engine::ui::Builder& b);
};
