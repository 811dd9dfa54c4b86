#pragma once

#include "game/config/enums/EnumTraits.h"

// Every quest: dailies, achievements, the steps of chains 0..12, the weekly sets and
// the newbie quests. Each group states its first number; the rest follow on.
// clang-format off
#define MS_ENUM_QUEST(X)                                                                      \
    X(NONE, 0)                                                                                \
    X(Daily1, 1) X(Daily2) X(Daily3) X(Daily4) X(Daily5) X(Daily6) X(Daily7) X(Daily8)        \
    X(Daily9) X(Daily10) X(Daily11) X(Daily12) X(Daily13) X(Daily14) X(Daily15) X(Daily16)    \
    X(Daily17) X(Daily18) X(Daily19) X(Daily20) X(Daily21) X(Daily22) X(Daily23)              \
    X(Achievement1, 24) X(Achievement2) X(Achievement3) X(Achievement4) X(Achievement5)       \
    X(Achievement6) X(Achievement7) X(Achievement8) X(Achievement9) X(Achievement10)          \
    X(Achievement11) X(Achievement12) X(Achievement13) X(Achievement14) X(Achievement15)      \
    X(Achievement16) X(Achievement17) X(Achievement18) X(Achievement19) X(Achievement20)      \
    X(Achievement21) X(Achievement22)                                                         \
    X(ChainQuest0_Stage0, 46) X(ChainQuest0_Stage1) X(ChainQuest0_Stage2)                     \
    X(ChainQuest0_Stage3) X(ChainQuest0_Stage4) X(ChainQuest0_Stage5) X(ChainQuest0_Stage6)   \
    X(ChainQuest0_Stage7) X(ChainQuest0_Stage8) X(ChainQuest0_Stage9)                         \
    X(ChainQuest1_Stage0, 56) X(ChainQuest1_Stage1) X(ChainQuest1_Stage2)                     \
    X(ChainQuest1_Stage3) X(ChainQuest1_Stage4) X(ChainQuest1_Stage5) X(ChainQuest1_Stage6)   \
    X(ChainQuest1_Stage7) X(ChainQuest1_Stage8) X(ChainQuest1_Stage9) X(ChainQuest1_Stage10)  \
    X(ChainQuest2_Stage0, 67) X(ChainQuest2_Stage1) X(ChainQuest2_Stage2)                     \
    X(ChainQuest2_Stage3) X(ChainQuest2_Stage4) X(ChainQuest2_Stage5) X(ChainQuest2_Stage6)   \
    X(ChainQuest2_Stage7) X(ChainQuest2_Stage8) X(ChainQuest2_Stage9) X(ChainQuest2_Stage10)  \
    X(ChainQuest2_Stage11) X(ChainQuest2_Stage12) X(ChainQuest2_Stage13)                      \
    X(ChainQuest3_Stage0, 81) X(ChainQuest3_Stage1) X(ChainQuest3_Stage2)                     \
    X(ChainQuest3_Stage3) X(ChainQuest3_Stage4) X(ChainQuest3_Stage5) X(ChainQuest3_Stage6)   \
    X(ChainQuest3_Stage7) X(ChainQuest3_Stage8) X(ChainQuest3_Stage9) X(ChainQuest3_Stage10)  \
    X(ChainQuest3_Stage11) X(ChainQuest3_Stage12) X(ChainQuest3_Stage13)                      \
    X(ChainQuest4_Stage0, 95) X(ChainQuest4_Stage1) X(ChainQuest4_Stage2)                     \
    X(ChainQuest4_Stage3) X(ChainQuest4_Stage4) X(ChainQuest4_Stage5) X(ChainQuest4_Stage6)   \
    X(ChainQuest4_Stage7) X(ChainQuest4_Stage8) X(ChainQuest4_Stage9) X(ChainQuest4_Stage10)  \
    X(ChainQuest4_Stage11) X(ChainQuest4_Stage12) X(ChainQuest4_Stage13)                      \
    X(ChainQuest4_Stage14)                                                                    \
    X(ChainQuest5_Stage0, 110) X(ChainQuest5_Stage1) X(ChainQuest5_Stage2)                    \
    X(ChainQuest5_Stage3) X(ChainQuest5_Stage4) X(ChainQuest5_Stage5) X(ChainQuest5_Stage6)   \
    X(ChainQuest5_Stage7) X(ChainQuest5_Stage8) X(ChainQuest5_Stage9) X(ChainQuest5_Stage10)  \
    X(ChainQuest5_Stage11) X(ChainQuest5_Stage12) X(ChainQuest5_Stage13)                      \
    X(ChainQuest5_Stage14) X(ChainQuest5_Stage15)                                             \
    X(ChainQuest6_Stage0, 126) X(ChainQuest6_Stage1) X(ChainQuest6_Stage2)                    \
    X(ChainQuest6_Stage3) X(ChainQuest6_Stage4) X(ChainQuest6_Stage5) X(ChainQuest6_Stage6)   \
    X(ChainQuest6_Stage7) X(ChainQuest6_Stage8) X(ChainQuest6_Stage9) X(ChainQuest6_Stage10)  \
    X(ChainQuest6_Stage11) X(ChainQuest6_Stage12) X(ChainQuest6_Stage13)                      \
    X(ChainQuest6_Stage14) X(ChainQuest6_Stage15)                                             \
    X(ChainQuest7_Stage0, 142) X(ChainQuest7_Stage1) X(ChainQuest7_Stage2)                    \
    X(ChainQuest7_Stage3) X(ChainQuest7_Stage4) X(ChainQuest7_Stage5) X(ChainQuest7_Stage6)   \
    X(ChainQuest7_Stage7) X(ChainQuest7_Stage8) X(ChainQuest7_Stage9) X(ChainQuest7_Stage10)  \
    X(ChainQuest7_Stage11) X(ChainQuest7_Stage12) X(ChainQuest7_Stage13)                      \
    X(ChainQuest7_Stage14) X(ChainQuest7_Stage15)                                             \
    X(ChainQuest8_Stage0, 158) X(ChainQuest8_Stage1) X(ChainQuest8_Stage2)                    \
    X(ChainQuest8_Stage3) X(ChainQuest8_Stage4) X(ChainQuest8_Stage5) X(ChainQuest8_Stage6)   \
    X(ChainQuest8_Stage7) X(ChainQuest8_Stage8) X(ChainQuest8_Stage9) X(ChainQuest8_Stage10)  \
    X(ChainQuest8_Stage11) X(ChainQuest8_Stage12) X(ChainQuest8_Stage13)                      \
    X(ChainQuest8_Stage14) X(ChainQuest8_Stage15)                                             \
    X(ChainQuest9_Stage0, 174) X(ChainQuest9_Stage1) X(ChainQuest9_Stage2)                    \
    X(ChainQuest9_Stage3) X(ChainQuest9_Stage4) X(ChainQuest9_Stage5) X(ChainQuest9_Stage6)   \
    X(ChainQuest9_Stage7) X(ChainQuest9_Stage8) X(ChainQuest9_Stage9) X(ChainQuest9_Stage10)  \
    X(ChainQuest9_Stage11) X(ChainQuest9_Stage12) X(ChainQuest9_Stage13)                      \
    X(ChainQuest9_Stage14) X(ChainQuest9_Stage15)                                             \
    X(ChainQuest10_Stage0, 190) X(ChainQuest10_Stage1) X(ChainQuest10_Stage2)                 \
    X(ChainQuest10_Stage3) X(ChainQuest10_Stage4) X(ChainQuest10_Stage5)                      \
    X(ChainQuest10_Stage6) X(ChainQuest10_Stage7) X(ChainQuest10_Stage8)                      \
    X(ChainQuest10_Stage9) X(ChainQuest10_Stage10) X(ChainQuest10_Stage11)                    \
    X(ChainQuest10_Stage12) X(ChainQuest10_Stage13) X(ChainQuest10_Stage14)                   \
    X(ChainQuest10_Stage15)                                                                   \
    X(ChainQuest11_Stage0, 206) X(ChainQuest11_Stage1) X(ChainQuest11_Stage2)                 \
    X(ChainQuest11_Stage3) X(ChainQuest11_Stage4) X(ChainQuest11_Stage5)                      \
    X(ChainQuest11_Stage6) X(ChainQuest11_Stage7) X(ChainQuest11_Stage8)                      \
    X(ChainQuest11_Stage9) X(ChainQuest11_Stage10) X(ChainQuest11_Stage11)                    \
    X(ChainQuest11_Stage12) X(ChainQuest11_Stage13) X(ChainQuest11_Stage14)                   \
    X(ChainQuest11_Stage15)                                                                   \
    X(ChainQuest12_Stage0, 222) X(ChainQuest12_Stage1) X(ChainQuest12_Stage2)                 \
    X(ChainQuest12_Stage3) X(ChainQuest12_Stage4) X(ChainQuest12_Stage5)                      \
    X(ChainQuest12_Stage6) X(ChainQuest12_Stage7) X(ChainQuest12_Stage8)                      \
    X(ChainQuest12_Stage9) X(ChainQuest12_Stage10) X(ChainQuest12_Stage11)                    \
    X(ChainQuest12_Stage12) X(ChainQuest12_Stage13) X(ChainQuest12_Stage14)                   \
    X(ChainQuest12_Stage15)                                                                   \
    X(WeeklyDrone1, 238) X(WeeklyDrone2) X(WeeklyDrone3) X(WeeklyDrone4) X(WeeklyDrone5)      \
    X(WeeklyDrone6) X(WeeklyDrone7) X(WeeklyDrone8)                                           \
    X(WeeklyMission57_1, 246) X(WeeklyMission57_2) X(WeeklyMission57_3) X(WeeklyMission57_4)  \
    X(WeeklyMission57_5) X(WeeklyMission57_6) X(WeeklyMission57_7) X(WeeklyMission57_8)       \
    X(WeeklyDroneByLevel1, 254) X(WeeklyDroneByLevel2) X(WeeklyDroneByLevel3)                 \
    X(WeeklyDroneByLevel4) X(WeeklyDroneByLevel5) X(WeeklyDroneByLevel6)                      \
    X(WeeklyDroneByLevel7) X(WeeklyDroneByLevel8) X(WeeklyDroneByLevel9)                      \
    X(WeeklyDroneByLevel10) X(WeeklyDroneByLevel11) X(WeeklyDroneByLevel12)                   \
    X(WeeklyReturn1, 266) X(WeeklyReturn2) X(WeeklyReturn3) X(WeeklyReturn4) X(WeeklyReturn5) \
    X(WeeklyReturn6) X(WeeklyReturn7) X(WeeklyReturn8)                                        \
    X(WeeklyCombine1, 274) X(WeeklyCombine2) X(WeeklyCombine3) X(WeeklyCombine4)              \
    X(WeeklyCombine5) X(WeeklyCombine6) X(WeeklyCombine7) X(WeeklyCombine8)                   \
    X(WeeklyCollectEpic1, 282) X(WeeklyCollectEpic2) X(WeeklyCollectEpic3)                    \
    X(WeeklyCollectEpic4) X(WeeklyCollectEpic5) X(WeeklyCollectEpic6) X(WeeklyCollectEpic7)   \
    X(WeeklyCollectEpic8)                                                                     \
    X(WeeklyMission46_1, 290) X(WeeklyMission46_2) X(WeeklyMission46_3) X(WeeklyMission46_4)  \
    X(WeeklyMission46_5) X(WeeklyMission46_6) X(WeeklyMission46_7) X(WeeklyMission46_8)       \
    X(WeeklyCollectLegend1, 298) X(WeeklyCollectLegend2) X(WeeklyCollectLegend3)              \
    X(WeeklyCollectLegend4) X(WeeklyCollectLegend5) X(WeeklyCollectLegend6)                   \
    X(WeeklyCollectLegend7)                                                                   \
    X(NewbieQuest1, 305) X(NewbieQuest2) X(NewbieQuest3) X(NewbieQuest4) X(NewbieQuest5)      \
    X(NewbieQuest6) X(NewbieQuest7) X(NewbieQuest8) X(NewbieQuest9) X(NewbieQuest10)          \
    X(NewbieQuest11) X(NewbieQuest12) X(NewbieQuest13) X(NewbieQuest14) X(NewbieQuest15)      \
    X(NewbieQuest16) X(NewbieQuest17) X(NewbieQuest18) X(NewbieQuest19) X(NewbieQuest20)      \
    X(NewbieQuest21)                                                                          \
    X(TOTAL, 326)
// clang-format on
MS_DEFINE_ENUM(QUEST, MS_ENUM_QUEST)
