#pragma once

// The hero screens' panel templates, registered by panel id so the
// navigator and the popup queue can open them by id.
struct HeroPanels {
    HeroPanels() = delete;
    static void Register();
};
