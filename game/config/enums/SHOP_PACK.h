#pragma once

#include "game/config/enums/EnumTraits.h"

// Every shop pack, by series; each series states its first number. The follow-up of a
// level-up sale is the member named like it plus "_2".
// clang-format off
#define MS_ENUM_SHOP_PACK(X)                                                                  \
    X(NONE, 0)                                                                                \
    X(DiamondPack1, 1) X(DiamondPack2) X(DiamondPack3) X(DiamondPack4) X(DiamondPack5)        \
    X(DiamondPack6)                                                                           \
    X(GemPack1, 7) X(GemPack2)                                                                \
    X(EvolveStonePack1, 9) X(EvolveStonePack2)                                                \
    X(GoldPack1, 11) X(GoldPack2) X(GoldPack1Ruby) X(GoldPack2Ruby)                           \
    X(GoldArtifactCoinPack1, 15) X(GoldArtifactCoinPack2)                                     \
    X(HeroPack1, 17) X(HeroPack2) X(HeroPack3) X(HeroPack4) X(HeroPack5) X(HeroPack6)         \
    X(HeroPack1Ruby) X(HeroPack2Ruby)                                                         \
    X(MonthlyAutoPlayPack, 25)                                                                \
    X(PermanentAutoPlayPack, 26)                                                              \
    X(PremiumSubPack, 27)                                                                     \
    X(NoviceTradePack1, 28) X(NoviceTradePack2) X(NoviceTradePack3) X(NoviceTradePack4)       \
    X(NoviceTradePack5)                                                                       \
    X(ExpertTradePack1, 33) X(ExpertTradePack2) X(ExpertTradePack3)                           \
    X(UnionTradePack1, 36) X(UnionTradePack2) X(UnionTradePack3) X(UnionTradePack4)           \
    X(BattlePassPack1, 40) X(BattlePassPack2) X(BattlePassPack3) X(BattlePassPack4)           \
    X(BattlePassPack5)                                                                        \
    X(AcademyCoinPack1, 45) X(AcademyCoinPack2)                                               \
    X(Drone1, 47) X(Drone2) X(Drone3)                                                         \
    X(HireTicket, 50)                                                                         \
    X(MissionCard1, 51) X(MissionCard2) X(MissionCard3)                                       \
    X(BlackMarket_NovicePiece1, 54) X(BlackMarket_NovicePiece2) X(BlackMarket_NovicePiece3)   \
    X(BlackMarket_NovicePiece4) X(BlackMarket_NovicePiece5) X(BlackMarket_NovicePiece6)       \
    X(BlackMarket_ExpertPiece1, 60) X(BlackMarket_ExpertPiece2) X(BlackMarket_ExpertPiece3)   \
    X(BlackMarket_ExpertPiece4) X(BlackMarket_ExpertPiece5) X(BlackMarket_ExpertPiece6)       \
    X(BlackMarket_EvoStone1, 66) X(BlackMarket_EvoStone2) X(BlackMarket_EvoStone3)            \
    X(BlackMarket_EvoStone4) X(BlackMarket_EvoStone5) X(BlackMarket_EvoStone6)                \
    X(BlackMarket_MissionCard1, 72) X(BlackMarket_MissionCard2) X(BlackMarket_MissionCard3)   \
    X(BlackMarket_MissionCard4) X(BlackMarket_MissionCard5) X(BlackMarket_MissionCard6)       \
    X(BlackMarket_MissionCard7) X(BlackMarket_MissionCard8) X(BlackMarket_MissionCard9)       \
    X(BlackMarket_MissionCard10) X(BlackMarket_MissionCard11) X(BlackMarket_MissionCard12)    \
    X(BlackMarket_MissionCard13) X(BlackMarket_MissionCard14) X(BlackMarket_MissionCard15)    \
    X(BlackMarket_MissionCard16) X(BlackMarket_MissionCard17) X(BlackMarket_MissionCard18)    \
    X(BlackMarket_MissionCard19) X(BlackMarket_MissionCard20) X(BlackMarket_MissionCard21)    \
    X(BlackMarket_BoostTicket1, 93) X(BlackMarket_BoostTicket2) X(BlackMarket_BoostTicket3)   \
    X(BlackMarket_BoostTicket4) X(BlackMarket_BoostTicket5) X(BlackMarket_BoostTicket6)       \
    X(BlackMarket_StarPoint1, 99) X(BlackMarket_StarPoint2) X(BlackMarket_StarPoint3)         \
    X(BlackMarket_StarPoint4) X(BlackMarket_StarPoint5) X(BlackMarket_StarPoint6)             \
    X(BlackMarket_SuperStarPoint1, 105) X(BlackMarket_SuperStarPoint2)                        \
    X(BlackMarket_SuperStarPoint3) X(BlackMarket_SuperStarPoint4)                             \
    X(BlackMarket_SuperStarPoint5) X(BlackMarket_SuperStarPoint6)                             \
    X(BlackMarket_Drone1, 111) X(BlackMarket_Drone2) X(BlackMarket_Drone3)                    \
    X(BlackMarket_Drone4) X(BlackMarket_Drone5) X(BlackMarket_Drone6) X(BlackMarket_Drone7)   \
    X(BlackMarket_Drone8) X(BlackMarket_Drone9) X(BlackMarket_Drone10) X(BlackMarket_Drone11) \
    X(BlackMarket_Drone12) X(BlackMarket_Drone13) X(BlackMarket_Drone14)                      \
    X(BlackMarket_Drone15) X(BlackMarket_Drone16) X(BlackMarket_Drone17)                      \
    X(BlackMarket_Drone18) X(BlackMarket_Drone19) X(BlackMarket_Drone20)                      \
    X(BlackMarket_Drone21)                                                                    \
    X(BlackMarket_Novice10_1, 132) X(BlackMarket_Novice10_2) X(BlackMarket_Novice10_3)        \
    X(BlackMarket_Novice10_4) X(BlackMarket_Novice10_5) X(BlackMarket_Novice10_6)             \
    X(BlackMarket_Novice11_1, 138) X(BlackMarket_Novice11_2) X(BlackMarket_Novice11_3)        \
    X(BlackMarket_Novice11_4) X(BlackMarket_Novice11_5) X(BlackMarket_Novice11_6)             \
    X(BlackMarket_ExpertPiece7, 144) X(BlackMarket_ExpertPiece8) X(BlackMarket_ExpertPiece9)  \
    X(BlackMarket_ExpertPiece10) X(BlackMarket_ExpertPiece11) X(BlackMarket_ExpertPiece12)    \
    X(BlackMarket_ExpertPiece13) X(BlackMarket_ExpertPiece14) X(BlackMarket_ExpertPiece15)    \
    X(BlackMarket_ExpertPiece16) X(BlackMarket_ExpertPiece17) X(BlackMarket_ExpertPiece18)    \
    X(BlackMarket_Epic1, 156) X(BlackMarket_Epic2) X(BlackMarket_Epic3) X(BlackMarket_Epic4)  \
    X(BlackMarket_Epic5) X(BlackMarket_Epic6)                                                 \
    X(BlackMarket_Legend1, 162) X(BlackMarket_Legend2) X(BlackMarket_Legend3)                 \
    X(Daily_Pack1, 165) X(Daily_Pack2) X(Daily_Pack3) X(Daily_Pack4) X(Daily_Pack5)           \
    X(Daily_Pack6)                                                                            \
    X(Weekly_Pack1, 171) X(Weekly_Pack2) X(Weekly_Pack3) X(Weekly_Pack4) X(Weekly_Pack5)      \
    X(Weekly_Pack6)                                                                           \
    X(Monthly_Pack1, 177) X(Monthly_Pack2) X(Monthly_Pack3) X(Monthly_Pack4) X(Monthly_Pack5) \
    X(Newbie_Trade1, 182) X(Newbie_Trade2) X(Newbie_Trade3) X(Newbie_Trade4) X(Newbie_Trade5) \
    X(Newbie_Trade6) X(Newbie_Trade7) X(Newbie_Trade8)                                        \
    X(DailyBonus_Pack1, 190) X(DailyBonus_Pack2) X(DailyBonus_Pack3)                          \
    X(PowerUp_Pack1, 193) X(PowerUp_Pack2) X(PowerUp_Pack3) X(PowerUp_Pack4) X(PowerUp_Pack5) \
    X(PowerUp_Pack6) X(PowerUp_Pack7) X(PowerUp_Pack8) X(PowerUp_Pack9)                       \
    X(Newbie_Pack1, 202) X(Newbie_Pack2) X(Newbie_Pack3) X(Newbie_Pack4) X(Newbie_Pack5)      \
    X(Newbie_Pack6) X(Newbie_Pack7)                                                           \
    X(Sale_Legend1, 209) X(Sale_Legend2) X(Sale_Legend3)                                      \
    X(Sale_Levelup40, 212) X(Sale_Levelup40_2) X(Sale_Levelup60) X(Sale_Levelup60_2)          \
    X(Sale_Levelup80) X(Sale_Levelup100) X(Sale_Levelup150)                                   \
    X(Token_Pack1, 219) X(Token_Pack2) X(Token_Pack3) X(Token_Pack4)                          \
    X(TOTAL, 223)
// clang-format on
MS_DEFINE_ENUM(SHOP_PACK, MS_ENUM_SHOP_PACK)
