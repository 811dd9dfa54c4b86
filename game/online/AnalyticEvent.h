/*
 * Keeps the event names in one X-macro list and turns each entry into a string constant of
 * AnalyticEvent. The list takes the macro to apply as its argument X, so the same entries can be
 * expanded in another form without being written again. Callers pass the constants to
 * AnalyticManager::LogEvent, and the text is what reaches the service. Renaming a constant
 * therefore touches code only, while changing its text starts a separate event there. Every entry
 * but the last ends in a backslash, which keeps the list one macro.
 */
#pragma once

// The analytics event names, each written once: the constant and the text
// the service receives. Most are the constant in lower case; a few keep the
// spelling the dashboards already count under.
// clang-format off
#define MS_ANALYTIC_EVENTS(X) \
    X(SPENT_CURRENCY, "spent_currency") \
    X(EARN_CURRENCY, "earn_currency") \
    X(REVENUE_FROM_IAP, "revenue_from_iap") \
    X(FIRST_IAP, "first_iap") \
    X(WATCH_ADS, "watch_ads") \
    X(LEVEL_BY_DAY, "level_by_day") \
    X(PLAY_MODE, "play_mode") \
    X(USE_HERO, "use_hero") \
    X(COMPLETE_TUT, "complete_tut") \
    X(DEVICE_SHARE, "device_share") \
    X(SOCIAL_SHARE, "social_share") \
    X(TEST, "test") \
    X(PLAY_LEVEL, "play_level") \
    X(CLICK_BOSS, "click_boss") \
    X(CLICK_ARENA, "click_arena") \
    X(CLICK_BATTLE_ARENA, "click_battle_arena") \
    X(PLAY_LEVEL_BOSS, "play_level_boss") \
    X(REPLAY_BOSS, "replay_boss") \
    X(DOUBLE_REWARD_BOSS, "double_reward_boss") \
    X(COLLECT_DRAGON, "collect_dragon") \
    X(SPENT_BATTLE_POINT, "spent_battle_point") \
    X(EARN_BATTLE_POINT, "earn_battle_point") \
    X(FAILED_VIDEO, "failed_video") \
    X(NO_VIDEO, "no_video") \
    X(NO_INTERNET_VIDEO, "no_internet_video") \
    X(INTERSTITIAL_VIDEO, "interstitial_video") \
    X(UPGRADE_DRAGON, "upgrade_dragon") \
    X(CLAIM_DAILY_REWARD, "claim_daily_reward") \
    X(CLAIM_DAILY_REWARD_X2, "claim_daily_reward_x2") \
    X(RETURN, "return") \
    X(USING_AUTO, "using_auto") \
    X(CLAIM_ONLINE_REWARD, "claim_online_reward") \
    X(CLAIM_ONLINE_REWARD_X2, "claim_online_reward_x2") \
    X(SHOW_INTRO, "show_intro") \
    X(COMPLETE_INTRO, "complete_intro") \
    X(SKIP_INTRO, "skip_intro") \
    X(COMPLETE_QUEST, "complete_quest") \
    X(GEM_REVIVAL, "gem_revival") \
    X(COMPLETE_MISSION, "complete_mision_1") \
    X(CLAIM_MISSION, "claim_mission_1") \
    X(BREAK_EGG_1, "break_egg_1") \
    X(BREAK_EGG_2, "break_egg_2") \
    X(BREAK_EGG_10, "break_egg_10") \
    X(MERGE_DRAGON_FIRST_TIME, "merge_dragon_first_time") \
    X(NOT_ENOUGH_GOLD, "not_enough_gold") \
    X(NOT_ENOUGH_GEM, "not_enough_gem") \
    X(NOT_ENOUGH_SOUL, "not_enough_soul") \
    X(LEVEL_UP_PASSIVE, "level_up_passive") \
    X(RESET_PASSIVE, "reset_passive") \
    X(RUSH_COMPLETED, "rush_completed") \
    X(CLICK_RUSH, "rush_click") \
    X(CLICK_X2_RETURN, "x2return_click") \
    X(SPIN_GEM, "spin_gem") \
    X(SPIN_AD, "spin_ad") \
    X(CLICK_VIDEO, "click_video") \
    X(COMPLETED_VIDEO, "completed_video") \
    X(MONETIZE_REWARD_CLICK, "monetize_reward_click") \
    X(MONETIZE_NO_REWARD, "monetize_no_reward") \
    X(MONETIZE_NO_INTERSTITIAL, "monetize_no_interstitial") \
    X(MONETIZE_REWARD_FAILED, "monetize_reward_failed") \
    X(MONETIZE_REWARD_SKIPPED, "monetize_reward_skipped") \
    X(MONETIZE_INTERSTITIAL_FAILED, "monetize_interstitial_failed") \
    X(MONETIZE_REWARD_SHOW, "monetize_reward_show") \
    X(MONETIZE_REWARD_SUCCESS, "monetize_reward_success") \
    X(MONETIZE_INTERSTITIAL_SUCCESS, "monetize_interstitial_success") \
    X(MONETIZE_REWARD_NO_INTERNET, "monetize_reward_no_internet") \
    X(MONETIZE_INTERSTITIAL_NO_INTERNET, "monetize_interstitial_no_internet") \
    X(MONETIZE_NO_REWARD_NO_INTERSTITIAL, "monetize_no_reward_no_interstitial") \
    X(MONETIZE_REWARD_CAPPED, "monetize_reward_capped") \
    X(MONETIZE_INTERSTITIAL_CAPPED, "monetize_interstitial_capped") \
    X(FIX_LAB, "fix_lab") \
    X(REFUND, "refund_success") \
    X(CONVERT, "convert_success") \
    X(LEVEL_UP_GEM, "level_up_gem") \
    X(UPGRADE_ELEMENT, "upgrade_element")
// clang-format on

struct AnalyticEvent {
    // The struct only gives the constants a scope, as in AnalyticEvent::PLAY_MODE, so there is
    // nothing to construct.
    AnalyticEvent() = delete;
// X(CLICK_RUSH, "rush_click") becomes a constant CLICK_RUSH pointing to "rush_click". The literals
// live as long as the program, so the pointers can be kept without copying. Comparing two of them
// with == compares addresses, not text.
#define MS_ANALYTIC_EVENT(name, text) static constexpr const char* name = text;
    // Declares one constant per entry. Using a constant name twice fails to compile, but two
    // entries with the same text do compile and would be reported as one event. The helper macro
    // is undefined right after, so it does not leak into the files that include this one.
    MS_ANALYTIC_EVENTS(MS_ANALYTIC_EVENT)
#undef MS_ANALYTIC_EVENT
};
