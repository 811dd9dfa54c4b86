/*
 * Maps a key code to its printable name by using the enum value as an index into a fixed table.
 */
#include "engine/ui/KeyCode.h"

#include <array>

namespace engine::ui {

namespace {
// Entries must stay in the enum's order, since position is the only link between them. The size
// comes from KeyCode::Count, so surplus names fail to compile, while a missing one leaves an empty
// name at the end.
constexpr std::array<std::string_view, static_cast<int>(KeyCode::Count)> kNames = {
    "None",
    "Escape",
    "Return",
    "Backspace",
    "Delete",
    "Tab",
    "Space",
    "LeftArrow",
    "RightArrow",
    "UpArrow",
    "DownArrow",
    "Home",
    "End",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
};
}  // namespace

std::string_view KeyName(KeyCode k) {
    // The range check rejects Count and cast-in values before they index the table.
    const int i = static_cast<int>(k);
    if (i < 0 || i >= static_cast<int>(kNames.size())) return "None";
    return kNames[static_cast<std::size_t>(i)];
}

}  // namespace engine::ui
