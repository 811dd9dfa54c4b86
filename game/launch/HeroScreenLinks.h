#pragma once

// Where the launch answers what the hero screens read of the layers above
// them (the stat model, the game manager's hold flag, the sale popup).
struct HeroScreenLinks {
    HeroScreenLinks() = delete;
    // Sets those links of HeroLinks.
    static void Connect();
};
