#pragma once

// How a player action that writes several saved parts ended.
enum class ActionResult {
    // Applied and stored, every part together.
    Done,
    // Checked and not allowed: nothing changed, nothing written.
    Refused,
    // Applied in memory, but the store took none of it (logged): each part
    // it changed writes it at its next save.
    NotStored,
};

// The action took place (stored now, or at the parts' next save).
inline bool Applied(ActionResult r) {
    return r != ActionResult::Refused;
}
