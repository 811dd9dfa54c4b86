/*
 * Holds the parameter names of analytics events in one X-macro list and expands it into string
 * constants of a struct that cannot be created. A new name takes one row; the constant and its
 * text may differ, as dayIndex stands for "day_index".
 */
#pragma once

// The analytics parameter names, each written once: the constant and its text.
// clang-format off
#define MS_ANALYTIC_PARAMS(X) \
    X(reason, "Reason") \
    X(amount, "Amount") \
    X(currency, "Currency") \
    X(level, "level") \
    X(id_pack, "id_pack") \
    X(dayIndex, "day_index") \
    X(play_mode, "play_mode") \
    X(hero_name, "hero_name") \
    X(tut_name, "tut_name") \
    X(tut_step, "tut_step") \
    X(is_first_play, "is_first_play") \
    X(max_stage, "max_stage") \
    X(stage, "stage") \
    X(total_dps, "total_dps") \
    X(real_dps, "real_dps") \
    X(total_hp, "total_hp") \
    X(remaining_hp, "remaining_hp") \
    X(total_dam_enemy, "total_dam_enemy") \
    X(total_dam_dragon, "total_dam_dragon") \
    X(time, "time") \
    X(result, "result") \
    X(is_continue, "is_continue") \
    X(time_play, "time_play") \
    X(id_mission, "id_mission") \
    X(id_passive, "id_passive") \
    X(price, "price") \
    X(replay, "replay") \
    X(coin_reward, "coin_reward") \
    X(soul_reward, "soul_reward") \
    X(number_passive_reset, "number_passive_reset") \
    X(detail, "detail") \
    X(deviceId, "DeviceId") \
    X(packageId, "PackageId") \
    X(useType, "UseType") \
    X(version, "Version") \
    X(isWin, "isWin")
// clang-format on

struct AnalyticParam {
    AnalyticParam() = delete;
// The row X(reason, "Reason") becomes a constant named reason with the text "Reason". The helper
// macro is undefined after use so that it does not reach the including files.
#define MS_ANALYTIC_PARAM(name, text) static constexpr const char* name = text;
    MS_ANALYTIC_PARAMS(MS_ANALYTIC_PARAM)
#undef MS_ANALYTIC_PARAM
};
