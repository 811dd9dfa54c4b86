#pragma once

#include <string_view>

namespace engine::ui {

// Keys the game and the text fields read. Letters and digits are in order
// so that A + n and Alpha0 + n work.
enum class KeyCode : int {
    None = 0,
    Escape,  // also the phone's back key
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

// The key's name ("Escape", "A", "Alpha1"); "None" for out-of-range values.
std::string_view KeyName(KeyCode k);

}  // namespace engine::ui
