#pragma once

#include <optional>

#include "engine/objects/Ref.h"
#include "game/config/TeamTactic.h"
#include "game/heroes/HeroPopup.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class RecyclingList;
}  // namespace engine::ui

// Every configured team tactic, the one active for the formation the player
// came from marked (0 campaign, 1 training, other: element mode).
class PopupTeamTactic : public HeroPopup {
  public:
    static constexpr float kRowHeight = 50.0f;

    engine::Ref<engine::ui::RecyclingList> TacticsContainer;
    int typeTeamtatic = 0;

    static PopupTeamTactic* Show(int type);
    // The position of a tactic in the table, by its content (the aggregator
    // holds copies); -1 for none or one not configured.
    static int TableIndex(const std::optional<TeamTactic>& tactic);

    UI_PANEL GetID() const override { return UI_PANEL::PopupTeamTactic; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(int type);
    void Init();
    int GetNumberOfCells() const;
    // The index of the current tactic of the popup's type; -1 none.
    int CurrentIndex() const;

  private:
    void BindRow(int index, engine::GameObject& row);
};
