#pragma once

// The analytics user-property names; only UserID is set by the game.
struct UserProperties {
    UserProperties() = delete;
    static constexpr const char* VERSION_INSTALL = "version_install";
    static constexpr const char* GEM = "gem";
    static constexpr const char* TIME_PLAY = "time_play";
    static constexpr const char* DAY_PLAY = "day_play";
    static constexpr const char* UserID = "user_profile_id";
};
