#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

class PlayerSight;
class ScriptedPlayer;

// What the scripted player does with its finger after one look.
struct PlayerGesture {
    enum class Kind { Tap, Drag, Type };
    Kind kind = Kind::Tap;
    engine::Vector2 from;
    engine::Vector2 to;  // a drag's end
    std::string text;    // typed into the field tapped at from
    static PlayerGesture Tap(engine::Vector2 at) { return {Kind::Tap, at, at, {}}; }
    static PlayerGesture Drag(engine::Vector2 from, engine::Vector2 to) { return {Kind::Drag, from, to, {}}; }
    static PlayerGesture Type(engine::Vector2 at, std::string text) {
        return {Kind::Type, at, at, std::move(text)};
    }
};

// One screen the scripted player knows: how it tells from what is drawn
// that the screen is up, and what a person would tap there. `play` returns
// nothing when the screen is not up (or the person would leave it be).
struct PlayerRound {
    std::string name;
    std::function<std::optional<PlayerGesture>(const PlayerSight&, ScriptedPlayer&)> play;
};
