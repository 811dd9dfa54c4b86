#pragma once

// Where the launch answers what the main screen reads of the layers above
// it (production values, the main field, the ship).
struct ScreenLinks {
    ScreenLinks() = delete;
    // Sets those links of ProgressionLinks; each looks its manager up when called.
    static void Connect();
};
