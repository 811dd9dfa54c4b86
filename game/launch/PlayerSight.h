#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

// What a person sees of the game at one moment, in screen pixels (origin
// lower left): the buttons (and sliders) that lie on top where they are drawn, the
// pictures on the field inside the camera's view that no panel covers
// (units and the ship, by their sprite), the novice slots, and the tip of the tutorial's arrow. Read from
// what is drawn, never from the game's model.
class PlayerSight {
  public:
    struct Seen {
        std::string name;  // a button: its path of object names from its root; a picture: its sprite
        engine::Vector2 at;
    };
    std::vector<Seen> buttons;
    std::vector<Seen> field;
    std::optional<engine::Vector2> arrowTip;
    // The path of what lies on top at the middle of the field's left half (where
    // the squad stands), "" when nothing covers it: a dimmed or blocked field.
    std::string fieldCover;
    // The main screen's novice slots: shown, and lit (a novice on the field each).
    int slotsShown = 0;
    int slotsLit = 0;

    static PlayerSight Look();

    // The first button whose path ends with suffix (a whole name or names:
    // "MainScreen/Menu"), nullptr when none shows.
    const Seen* Button(std::string_view suffix) const;
    // The first button whose path has part (a whole name) and ends with suffix.
    const Seen* ButtonIn(std::string_view part, std::string_view suffix) const;
    // Pictures on the field whose sprite starts with prefix.
    std::vector<const Seen*> Field(std::string_view prefix) const;
};
