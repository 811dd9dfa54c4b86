#pragma once

#include <string_view>

// Shared format texts, used as they stand by the screens. The time formats
// are duration patterns ("\:" a literal colon, "\d" a literal d); "{0}" and
// "{1}" are placeholders; "N0", "0.0" and "0.000" are number patterns.
class GameString {
  public:
    static constexpr std::string_view FORMAT_TIME = "mm\\:ss";
    static constexpr std::string_view FORMAT_TIME2 = "mm\\:ss\\.ff";
    static constexpr std::string_view FORMAT_TIME3 = "hh\\:mm\\:ss";
    static constexpr std::string_view FORMAT_TIME4 = "dd\\dhh\\:mm\\:ss";
    static constexpr std::string_view PERCENT_NUMBER = "{0}%";
    static constexpr std::string_view FORMAT_NUMBER_GAME = "N0";
    static constexpr std::string_view FLOAT1 = "0.0";
    static constexpr std::string_view FLOAT3 = "0.000";

    // Animation state names of player units.
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view MERGE = "Merge";
    static constexpr std::string_view SPAWN = "Spawn";
    static constexpr std::string_view SHOT = "Shoot";

    static constexpr std::string_view shipInfoFormat = "{0} / {1}";
    static constexpr std::string_view PercentString = "{0}/{1}";
    static constexpr std::string_view Bracket = "({0})";
    static constexpr std::string_view BoostType = "x{0}";
    static constexpr std::string_view EMPTY_TIME_FORMAT = "--:--:--";
    static constexpr std::string_view progessHire = "<color=#F6B236>{0}</color> / {1}";
    static constexpr std::string_view strProgessReturn = "{0}<color=#02EC03>/{1}%</color>";
    static constexpr std::string_view RANK_TYPE = "{0}.{1}";
};
